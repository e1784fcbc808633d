// The virtual-key codes of the keys the game answers to, as the platform's
// input mapping hands them to the keyboard controls.
#pragma once

#include <cstdint>

namespace quorvil::vk {

inline constexpr uint16_t Escape = 27;
inline constexpr uint16_t Space = 32;
inline constexpr uint16_t Left = 37;
inline constexpr uint16_t Up = 38;
inline constexpr uint16_t Right = 39;
inline constexpr uint16_t Down = 40;
inline constexpr uint16_t S = 83;
inline constexpr uint16_t F1 = 112;

}  // namespace quorvil::vk

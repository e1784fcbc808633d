// Which sound each game event asks for, and the start-up clicks. The request
// is recorded in the state with the sound already chosen; the window's
// handlers hand it to the sound player afterwards.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/game_state.h"

namespace quorvil {

enum Effect : int32_t { EffectBallHit = 0, EffectCushion = 1, EffectPocket = 3 };

// Records the effect's sound requests, unless the sound is switched off.
void PlayEffect(GameState& state, int32_t effect);

// The ball hit's four levels, quietest first.
inline constexpr std::array<std::string_view, 4> kHitSounds = {"ID_WAVE1", "ID_WAVE2", "ID_WAVE3",
                                                               "ID_WAVE4"};

// The start-up clicks are the four hit sounds, rising, each after this wait,
// whether the sound is on or not. The window's creation plays them straight
// to the sound player: the waits are the player's.
inline constexpr int kStartupClickWaitMs = 100;

}  // namespace quorvil

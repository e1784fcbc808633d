// Which sound the player hears for each event the game records, and the
// start-up clicks. The handlers choose the sound here as they deliver what
// an operation recorded.
#pragma once

#include <array>
#include <string_view>

#include "model/outside_requests.h"
#include "ports/sound_sink.h"

namespace quorvil {

// Asks the sound player for the effect's sounds. Only while the sound is
// switched on: a sound switched off is not asked for at all.
void PlayEffect(SoundSink& sound, const SoundEffect& effect);

// The ball hit's four levels, quietest first.
inline constexpr std::array<std::string_view, 4> kHitSounds = {"ID_WAVE1", "ID_WAVE2", "ID_WAVE3",
                                                               "ID_WAVE4"};

// The start-up clicks are the four hit sounds, rising, each after this wait,
// whether the sound is on or not. The window's creation plays them straight
// to the sound player: the waits are the player's.
inline constexpr int kStartupClickWaitMs = 100;

}  // namespace quorvil

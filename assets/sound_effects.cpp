#include "assets/sound_effects.h"

#include <cmath>

namespace quorvil {

namespace {

// The hit sound's level grows by one for every 5 units of contact strength;
// the offset puts the first step at 4.5.
constexpr double kLevelsPerStrength = 0.2;
constexpr double kLevelOffset = 1.1;
constexpr int kLoudestLevel = 4;

void Request(GameState& state, SoundRequest::Source source, std::string_view name) {
  state.requests.sounds.push_back(SoundRequest{source, name});
}

// The harder the last contact, the louder the click: four levels.
void RequestHitSound(GameState& state) {
  int level = static_cast<int>(std::trunc(double(state.impactStrength) * kLevelsPerStrength + kLevelOffset));
  if (level > kLoudestLevel) level = kLoudestLevel;
  // A negative strength would give no level at all, and no sound.
  if (level < 1) return;
  Request(state, SoundRequest::Resource, kHitSounds[level - 1]);
}

}  // namespace

void PlayEffect(GameState& state, int32_t effect) {
  if (!state.soundOn) return;
  switch (effect) {
    case EffectBallHit:
      RequestHitSound(state);
      break;
    case EffectCushion:
      Request(state, SoundRequest::Resource, "ID_WAVEplop");
      break;
    case EffectPocket:
      // A sound file beside the game may stand in for the pocket sound for
      // an instant; the resource request that follows cuts it.
      Request(state, SoundRequest::File, "poolshot.wav");
      Request(state, SoundRequest::Resource, "ID_WAVEpoolshot");
      break;
    default:
      break;
  }
}

}  // namespace quorvil

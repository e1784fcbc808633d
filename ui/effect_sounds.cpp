#include "ui/effect_sounds.h"

#include <cmath>

namespace quorvil {

namespace {

// The hit sound's level grows by one for every 5 units of contact strength;
// the offset puts the first step at 4.5.
constexpr double kLevelsPerStrength = 0.2;
constexpr double kLevelOffset = 1.1;
constexpr int kLoudestLevel = 4;

// The harder the last contact, the louder the click: four levels.
void PlayHitSound(SoundSink& sound, float strength) {
  int level = static_cast<int>(std::trunc(double(strength) * kLevelsPerStrength + kLevelOffset));
  if (level > kLoudestLevel) level = kLoudestLevel;
  // A negative strength would give no level at all, and no sound.
  if (level < 1) return;
  sound.PlayResource(kHitSounds[level - 1]);
}

}  // namespace

void PlayEffect(SoundSink& sound, const SoundEffect& effect) {
  switch (effect.effect) {
    case EffectBallHit:
      PlayHitSound(sound, effect.strength);
      break;
    case EffectCushion:
      sound.PlayResource("ID_WAVEplop");
      break;
    case EffectPocket:
      // A sound file beside the game may stand in for the pocket sound for
      // an instant; the resource request that follows cuts it.
      sound.PlayFile("poolshot.wav");
      sound.PlayResource("ID_WAVEpoolshot");
      break;
    default:
      break;
  }
}

}  // namespace quorvil

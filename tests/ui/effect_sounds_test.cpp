/*
 * Checks which named sounds PlayEffect asks for. SoundsOf plays its effects in order into a
 * RecordingSound and returns the request list, so each expectation reads the names in the order
 * they were asked for. The last test checks that FormCreate plays the start-up clicks even with
 * the sound off.
 */
#include "ui/effect_sounds.h"

#include <gtest/gtest.h>

#include "ports/recording_sound.h"
#include "support/test_game.h"
#include "ui/form_lifecycle.h"

namespace quorvil {
namespace {

std::vector<std::string> SoundsOf(std::initializer_list<SoundEffect> effects) {
  RecordingSound sound;
  for (const SoundEffect& effect : effects) PlayEffect(sound, effect);
  return sound.requests;
}

TEST(PlayEffect, GradesTheHitByItsStrength) {
  // Each pair pins a grade's edge: below 4.5 gives the first sound, and from 4.5, 9.5 and 14.5 the
  // next, with no upper limit.
  const std::pair<float, const char*> cases[] = {
      {0.0f, "ID_WAVE1"}, {4.4999995f, "ID_WAVE1"},  {4.5f, "ID_WAVE2"},  {9.4999990f, "ID_WAVE2"},
      {9.5f, "ID_WAVE3"}, {14.4999990f, "ID_WAVE3"}, {14.5f, "ID_WAVE4"}, {1000.0f, "ID_WAVE4"},
  };
  for (const auto& [strength, name] : cases) {
    EXPECT_EQ(SoundsOf({{EffectBallHit, strength}}), std::vector<std::string>{name}) << strength;
  }
  // A negative strength has no level: no sound.
  EXPECT_TRUE(SoundsOf({{EffectBallHit, -10.0f}}).empty());
}

TEST(PlayEffect, CushionPocketAndUnknownEffects) {
  // The pocket asks for two sounds, the file and then the resource, and the two out-of-range
  // effects ask for none.
  EXPECT_EQ(SoundsOf({{EffectCushion, 3.0f}, {EffectPocket, 3.0f}, {Effect(2), 3.0f}, {Effect(-7), 3.0f}}),
            (std::vector<std::string>{"ID_WAVEplop", "poolshot.wav", "ID_WAVEpoolshot"}));
}

TEST(StartupClicks, SoundEvenWithTheSoundOffEachAfterItsWait) {
  auto t = std::make_unique<testing::TestGame>();
  t->state().soundOn = false;
  FormCreate(t->host, Seeding::KeepGenerator);
  EXPECT_EQ(t->sound.requests,
            (std::vector<std::string>{"ID_WAVE1", "ID_WAVE2", "ID_WAVE3", "ID_WAVE4"}));
  EXPECT_EQ(t->sound.waitedMs, 400);
}

}  // namespace
}  // namespace quorvil

/*
 * Checks which sound names PlayEffect asks for, given the effect and the last impact strength, and
 * that startup plays the four hit clicks whatever the sound setting.
 */
#include "assets/sound_effects.h"

#include <gtest/gtest.h>

#include "support/test_game.h"
#include "ui/form_lifecycle.h"

namespace quorvil {
namespace {

TEST(PlayEffect, GradesTheHitByTheLastImpact) {
  // Each threshold is paired with the float just below it, so the hit level steps up at 4.5, 9.5
  // and 14.5 and stays at the top from 14.5 on.
  const std::pair<float, const char*> cases[] = {
      {0.0f, "ID_WAVE1"}, {4.4999995f, "ID_WAVE1"},  {4.5f, "ID_WAVE2"},  {9.4999990f, "ID_WAVE2"},
      {9.5f, "ID_WAVE3"}, {14.4999990f, "ID_WAVE3"}, {14.5f, "ID_WAVE4"}, {1000.0f, "ID_WAVE4"},
  };
  for (const auto& [strength, name] : cases) {
    // A fresh game per case keeps earlier requests out of the recorded list, which must hold
    // exactly one name.
    auto t = std::make_unique<testing::TestGame>();
    t->state().impactStrength = strength;
    PlayEffect(t->state(), EffectBallHit);
    EXPECT_EQ(t->recordedSounds(), std::vector<std::string>{name}) << strength;
  }
}

TEST(PlayEffect, CushionPocketOthersAndSilence) {
  auto t = std::make_unique<testing::TestGame>();
  PlayEffect(t->state(), EffectCushion);
  PlayEffect(t->state(), EffectPocket);
  PlayEffect(t->state(), 2);
  PlayEffect(t->state(), -7);
  EXPECT_EQ(t->recordedSounds(),
            (std::vector<std::string>{"ID_WAVEplop", "poolshot.wav", "ID_WAVEpoolshot"}));

  // Emptied so that the calls below are judged alone: with soundOn false, neither a hit nor a
  // pocket adds any name.
  t->state().requests.sounds.clear();
  t->state().soundOn = false;
  PlayEffect(t->state(), EffectBallHit);
  PlayEffect(t->state(), EffectPocket);
  EXPECT_TRUE(t->recordedSounds().empty());
}

TEST(StartupClicks, SoundEvenWithTheSoundOffEachAfterItsWait) {
  auto t = std::make_unique<testing::TestGame>();
  t->state().soundOn = false;
  FormCreate(t->host, Seeding::KeepGenerator);
  EXPECT_EQ(t->sound.requests,
            (std::vector<std::string>{"ID_WAVE1", "ID_WAVE2", "ID_WAVE3", "ID_WAVE4"}));
  // The sound port reports 400 ms waited in all, even though the game's own sound setting is off.
  EXPECT_EQ(t->sound.waitedMs, 400);
}

}  // namespace
}  // namespace quorvil

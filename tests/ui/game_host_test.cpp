#include "ui/game_host.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace quorvil {
namespace {

using testing::ClearTable;
using testing::PlaceBall;
using testing::TestGame;

TEST(DeliverRequests, HandsOnEverySoundInOrderAndEachRepaintThenForgetsThem) {
  auto t = std::make_unique<TestGame>();
  OutsideRequests& requests = t->requests();
  // Each hit sounds as hard as it was when it was recorded, whatever the
  // strength is by the time the sounds are delivered.
  requests.sounds = {{EffectBallHit, 5.0f}, {EffectPocket, 20.0f}, {EffectBallHit, 5.0f}};
  t->state().impactStrength = 100.0f;
  requests.repaints = 3;
  DeliverRequests(t->host);
  EXPECT_EQ(t->sound.requests,
            (std::vector<std::string>{"ID_WAVE2", "poolshot.wav", "ID_WAVEpoolshot", "ID_WAVE2"}));
  EXPECT_EQ(t->form.repaints(), 3u);
  EXPECT_TRUE(requests.sounds.empty());
  EXPECT_EQ(requests.repaints, 0);

  DeliverRequests(t->host);  // nothing twice
  EXPECT_EQ(t->sound.requests.size(), 4u);
  EXPECT_EQ(t->form.repaints(), 3u);
}

TEST(DeliverRequests, WithTheSoundOffAsksForNoSoundButStillRepaints) {
  auto t = std::make_unique<TestGame>();
  t->state().soundOn = false;
  t->requests().sounds = {{EffectBallHit, 5.0f}, {EffectPocket, 5.0f}, {EffectCushion, 5.0f}};
  t->requests().repaints = 1;
  DeliverRequests(t->host);
  EXPECT_TRUE(t->sound.requests.empty());
  EXPECT_EQ(t->form.repaints(), 1u);
  EXPECT_TRUE(t->requests().sounds.empty());
}

// A tick in which one ball drops and another hits the cushion: the sounds
// reach the player in the order the tick made them, and one repaint.
TEST(TimerEvent, DeliversTheTicksSoundsInTheirOrder) {
  auto t = std::make_unique<TestGame>();
  ClearTable(t->state());
  t->state().waitingForShot = false;
  PlaceBall(t->state(), 2, 570.0f, -1155.0f, 5.0f, -5.0f);  // into pocket 1
  PlaceBall(t->state(), 3, 550.0f, 500.0f, 10.0f, 0.0f);    // against the long cushion
  TimerEvent(t->host);
  EXPECT_EQ(t->sound.requests,
            (std::vector<std::string>{"poolshot.wav", "ID_WAVEpoolshot", "ID_WAVEplop"}));
  EXPECT_EQ(t->form.repaints(), 1u);
  EXPECT_TRUE(t->requests().sounds.empty());
}

}  // namespace
}  // namespace quorvil

/*
 * Drives single ticks of TimerTimer on a cleared table and checks movement, friction, cushion
 * bounces, pocket capture, the cue ball's respot and ball-to-ball contacts in slot order. Each
 * test builds its own game, places balls by slot, runs one or two ticks and reads positions,
 * velocities, flags and the recorded sounds and repaints.
 */
#include "physics/tick.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace quorvil {
namespace {

using testing::ClearTable;
using testing::PlaceBall;
using testing::TestGame;

// A running table with only the balls a test places on it.
std::unique_ptr<TestGame> EmptyRunningTable() {
  auto t = std::make_unique<TestGame>();
  ClearTable(t->state());
  // Cleared but still waiting for the shot, a tick would change nothing, as the first test shows.
  t->state().waitingForShot = false;
  return t;
}

// Multiplies in double and rounds once to float, so the expected velocities can be compared
// exactly with EXPECT_EQ.
float Scaled(float v, float k) { return static_cast<float>(double(v) * double(k)); }

TEST(TimerTimer, DoesNothingWhileWaitingForTheFirstShot) {
  auto t = EmptyRunningTable();
  t->state().waitingForShot = true;
  PlaceBall(t->state(), 3, 0, 0, 5, 5);
  t->ball(0).pocketed = true;
  TimerTimer(t->state(), t->requests());
  EXPECT_EQ(t->ball(3).pos.x, 0.0f);
  EXPECT_TRUE(t->ball(0).pocketed) << "not even the respot";
  EXPECT_EQ(t->recordedRepaints(), 0);
}

struct SingleBallCase {
  const char* name;
  Vec2 pos, vel;
  Vec2 expectPos, expectVel;
  bool expectMoving;
  int cushionSounds;
};

// One ball alone on the table, one tick.
const SingleBallCase kSingleBall[] = {
    {"rolls and slows", {0, 0}, {3, -4}, {3, -4}, {Scaled(3, 0.99f), Scaled(-4, 0.99f)}, true, 0},
    {"at rest stays", {10, 20}, {0, 0}, {10, 20}, {0, 0}, false, 0},
    {"exactly 0.5 is rest", {0, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, false, 0},
    {"a centre on the limit takes no bounce", {556, 300}, {0.5f, 0}, {556.5f, 300}, {0, 0}, false, 0},
    {"bounces off a long side", {550, 300}, {10, 3}, {540, 303},
     {Scaled(Scaled(-10, 0.8f), 0.99f), Scaled(Scaled(3, 0.8f), 0.99f)}, true, 1},
    {"bounces off a short side", {100, 1135}, {2, 10}, {102, 1125},
     {Scaled(Scaled(2, 0.8f), 0.99f), Scaled(Scaled(-10, 0.8f), 0.99f)}, true, 1},
    {"beyond both limits bounces across only", {700, 1300}, {0, 0}, {700, 1300}, {0, 0}, false, 1},
};

// Friction takes velocity to 0.99 of itself each tick; a speed of exactly 0.5 still moves the ball
// by 0.5 and then leaves it at rest. Long side: 550 + 10 passes the limit, the ball ends at 540, x
// velocity becomes −10 × 0.8 × 0.99 and y 3 × 0.8 × 0.99. Each case expects exactly one repaint,
// and the ball beyond both limits gets one cushion sound, not two.
TEST(TimerTimer, MovesBouncesAndSlowsOneBall) {
  for (const SingleBallCase& c : kSingleBall) {
    SCOPED_TRACE(c.name);
    auto t = EmptyRunningTable();
    PlaceBall(t->state(), 4, c.pos.x, c.pos.y, c.vel.x, c.vel.y);
    TimerTimer(t->state(), t->requests());
    const Ball& ball = t->ball(4);
    EXPECT_EQ(ball.pos.x, c.expectPos.x);
    EXPECT_EQ(ball.pos.y, c.expectPos.y);
    EXPECT_EQ(ball.vel.x, c.expectVel.x);
    EXPECT_EQ(ball.vel.y, c.expectVel.y);
    EXPECT_EQ(ball.prevPos.x, c.pos.x);
    EXPECT_EQ(t->state().ballsMoving, c.expectMoving);
    EXPECT_EQ(t->recordedSounds().size(), size_t(c.cushionSounds));
    EXPECT_EQ(t->recordedRepaints(), 1);
  }
}

TEST(TimerTimer, CapturesBeforeBouncing) {
  auto t = EmptyRunningTable();
  // It would end at (574, −1160), past the short side, yet it is captured, so there is no bounce
  // and no cushion sound, only the two pocket names.
  PlaceBall(t->state(), 7, 570, -1140, 4, -20);  // ends beyond the short side, inside pocket 1
  TimerTimer(t->state(), t->requests());
  EXPECT_TRUE(t->ball(7).pocketed);
  EXPECT_EQ(t->ball(7).pos.x, 927.75f);
  EXPECT_EQ(t->ball(7).pos.y, -500.0f);
  EXPECT_EQ(t->state().lastPocket, 1);
  EXPECT_FALSE(t->state().ballsMoving) << "a captured ball does not count as moving";
  EXPECT_EQ(t->recordedSounds(), (std::vector<std::string>{"poolshot.wav", "ID_WAVEpoolshot"}));
}

TEST(TimerTimer, SidePocketsCaptureCloserThan57) {
  auto t = EmptyRunningTable();
  PlaceBall(t->state(), 2, -528.1f, 0, 0, 0);  // 56.9 from pocket 3
  PlaceBall(t->state(), 4, 527.9f, 0, 0, 0);   // 57.1 from pocket 6
  TimerTimer(t->state(), t->requests());
  EXPECT_TRUE(t->ball(2).pocketed);
  EXPECT_EQ(t->state().lastPocket, 3);
  EXPECT_FALSE(t->ball(4).pocketed);
}

TEST(TimerTimer, PutsAParkedCueBallBackAfterATickAtRest) {
  auto t = EmptyRunningTable();
  Ball& cue = t->ball(0);
  cue.pocketed = true;
  cue.pos = table::kParkingPoint;
  cue.vel = Vec2{7, 7};
  cue.prevPos = Vec2{3, 3};
  t->state().ballsMoving = true;
  // The first tick starts with ballsMoving still set from before, so the respot has to wait for
  // the second.
  TimerTimer(t->state(), t->requests());
  EXPECT_TRUE(cue.pocketed) << "the last tick still saw balls moving";
  TimerTimer(t->state(), t->requests());
  EXPECT_FALSE(cue.pocketed);
  EXPECT_EQ(cue.pos.y, -585.0f);
  EXPECT_EQ(cue.vel.x, 0.0f);
  EXPECT_EQ(cue.prevPos.y, -585.0f) << "it then takes its own update from the spot";
}

TEST(TimerTimer, FindsContactsAgainstHigherSlotsNotYetMoved) {
  auto t = EmptyRunningTable();
  // Slot 1 moves to 57.5 below slot 2's old place; slot 2 moves away later
  // in the tick, so the pair touches only because slot 2 has not moved yet.
  PlaceBall(t->state(), 1, 0, 0, 0, 10);
  PlaceBall(t->state(), 2, 0, 67, 0, 20);
  TimerTimer(t->state(), t->requests());
  EXPECT_TRUE(t->recordedSounds().empty()) << "57 apart is no contact";

  auto u = EmptyRunningTable();
  PlaceBall(u->state(), 1, 0, 0, 0, 10);
  PlaceBall(u->state(), 2, 0, 66.9f, 0, 0);
  TimerTimer(u->state(), u->requests());
  // The strength before this contact was 0, so the quietest click plays.
  ASSERT_EQ(u->recordedSounds(), std::vector<std::string>{"ID_WAVE1"});
  // Straight hit: slot 1 stops, slot 2 moves on with 10 in the same tick.
  EXPECT_NEAR(u->ball(1).vel.y, 0.0f, 1e-5);
  // Slot 2 took 10 from the contact and then had its own update in the same tick: 10 × 0.99 = 9.9,
  // and it moved by 10, so the gap is the 58.14 separation plus 10.
  EXPECT_NEAR(u->ball(2).vel.y, 9.9f, 1e-5);
  EXPECT_NEAR(u->ball(2).pos.y - u->ball(1).pos.y, 58.14f + 10.0f, 1e-3);
}

TEST(TimerTimer, LowerSlotDropsFirstInOneTick) {
  auto t = EmptyRunningTable();
  // Player 1 shoots, so the kind of the first ball pocketed, a solid, becomes that player's group
  // and the other player gets stripes.
  t->state().currentPlayer = 1;
  PlaceBall(t->state(), 9, 585, -1170);  // stripe in pocket 1
  PlaceBall(t->state(), 6, -585, 1170);  // solid in pocket 4
  TimerTimer(t->state(), t->requests());
  EXPECT_EQ(t->ball(6).pos.y, -500.0f);
  EXPECT_EQ(t->ball(9).pos.y, -414.5f);
  // Slot 6 is handled before slot 9 although both drop in the same tick; lastPocket is the pocket
  // of the later one, 1.
  EXPECT_EQ(t->state().firstPocketed, 6);
  EXPECT_EQ(t->state().players[1].group, Solid);
  EXPECT_EQ(t->state().players[0].group, Stripe);
  EXPECT_EQ(t->state().lastPocket, 1);
  ASSERT_EQ(t->state().shotPocketedCount, 2);
  EXPECT_EQ(t->state().shotPocketed[0], 6);
  EXPECT_EQ(t->state().shotPocketed[1], 9);
}

}  // namespace
}  // namespace quorvil

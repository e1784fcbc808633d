/*
 * Checks how a game is set up: where the rack puts each ball and of what kind, the reset aim and
 * score line, the random turn added to each object ball's orientation, how a missing ball image
 * stops the set-up part-way, which pictures are reloaded with new versions, and what RestartGame
 * clears. Each test builds its own game, through StartedGame or a bare TestGame, so none depends
 * on another's state.
 */
#include "rules/new_game.h"

#include <gtest/gtest.h>

#include <cmath>

#include "assets/resource_error.h"
#include "support/test_game.h"
#include "ui/form_lifecycle.h"
#include "ui/keyboard.h"

namespace quorvil {
namespace {

using testing::StartedGame;

// One expected place in the rack: a ball slot and its table coordinates.
struct RackPlace {
  int slot;
  double x;
  double y;
};

// The triangle at the foot spot, row by row.
const RackPlace kRack[] = {
    {1, 0, 585},
    {2, -28.785, 634.857}, {3, 28.785, 634.857},
    {4, -57.57, 684.714}, {5, 0, 684.714}, {6, 57.57, 684.714},
    {7, -86.355, 734.571}, {8, -28.785, 734.571}, {9, 28.785, 734.571}, {10, 86.355, 734.571},
    {11, -115.14, 784.428}, {12, -57.57, 784.428}, {13, 0, 784.428}, {14, 57.57, 784.428},
    {15, 115.14, 784.428},
};

TEST(NewGame, RacksTheBallsAndResetsTheAim) {
  auto t = StartedGame();
  for (const RackPlace& place : kRack) {
    SCOPED_TRACE(place.slot);
    const Ball& ball = t->ball(place.slot);
    // Positions are floats and the table gives three decimals, hence the 5e-4 tolerance.
    EXPECT_NEAR(ball.pos.x, place.x, 5e-4);
    EXPECT_NEAR(ball.pos.y, place.y, 5e-4);
    EXPECT_EQ(ball.vel.x, 0.0f);
    EXPECT_FALSE(ball.pocketed);
    EXPECT_TRUE(t->pictures[place.slot].loaded);
  }
  // The black, centre of the third row, must sit on the centre line far more tightly than the
  // general tolerance.
  EXPECT_NEAR(t->ball(5).pos.x, 0.0f, 1e-5);
  // The cue ball waits on the head spot, the mirror of the apex ball's 585.
  EXPECT_EQ(t->ball(0).pos.x, 0.0f);
  EXPECT_EQ(t->ball(0).pos.y, -585.0f);
  EXPECT_EQ(t->state().cueAim.angle, 0.0f);
  EXPECT_EQ(t->state().cueAim.pull, 50.0f);
  EXPECT_EQ(t->state().scoreLine,
            "                     >>>Spieler 1     0 Punkte                       "
            "                  Spieler 2     0 Punkte");

  // Odd slots are solids and even slots stripes, except 5 (the black) and 0 (the cue ball).
  const BallKind kinds[16] = {CueBall, Solid, Stripe, Solid, Stripe, Black, Solid, Stripe,
                              Solid, Stripe, Solid, Stripe, Solid, Stripe, Solid, Stripe};
  for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(t->ball(slot).kind, kinds[slot]) << slot;
}

TEST(NewGame, NeighbouringRackBallsDoNotTouch) {
  auto t = StartedGame();
  // Within a row balls are 57.57 apart (twice 28.785), and rows are 49.857 apart, 57.57 times
  // sqrt(3)/2, so diagonal neighbours are 57.57 apart too; 57.56 leaves room for float rounding.
  for (int i = 1; i < 16; ++i)
    for (int j = i + 1; j < 16; ++j)
      EXPECT_GE(VecDistance(t->ball(i).pos, t->ball(j).pos), 57.56) << i << "," << j;
}

// The orientation stays a rotation, and each game turns it again on top of
// the last one, drawing angle then axis, slot by slot.
TEST(NewGame, TurnsEveryObjectBallAgainFromWhereItWas) {
  auto t = StartedGame(7);
  double first[16];
  // The orientation is copied because NewGame overwrites it in place.
  std::copy(std::begin(t->ball(3).orientation), std::end(t->ball(3).orientation), first);
  EXPECT_EQ(t->ball(0).orientation[0], 1.0);  // the cue ball is never turned

  // Reseeding with the seed StartedGame was given repeats the same draws, so an orientation that
  // still changes shows each new turn is applied on top of the old one.
  std::srand(7);
  NewGame(t->state(), t->pictures, t->resources);
  const double* second = t->ball(3).orientation;
  bool changed = false;
  for (int i = 0; i < 16; ++i) changed |= std::fabs(second[i] - first[i]) > 1e-9;
  EXPECT_TRUE(changed) << "the same draws turn the ball again, not back to the same place";

  // Columns of a rotation stay unit length.
  for (int c = 0; c < 3; ++c) {
    double length = 0;
    // In the column-major 4x4, column c's entries sit at 4*c + r; their squares must sum to 1.
    for (int r = 0; r < 3; ++r) length += second[4 * c + r] * second[4 * c + r];
    EXPECT_NEAR(length, 1.0, 1e-9);
  }
}

TEST(NewGame, AMissingBallImageStopsTheGameAtThatSlot) {
  auto t = StartedGame();
  // Restarting first puts ball 9 and the points in a known racked state before they are altered.
  RestartGame(t->state(), t->pictures, t->requests(), t->resources);  // from a known racked state
  // Hiding the resource makes its lookup fail, and the error must name it.
  t->resources.hidden.insert("ID_BITMAP7");
  // Ball 9 and player 0's points get values a full set-up would overwrite, so finding them intact
  // shows where NewGame stopped.
  t->ball(9).pos = Vec2{1.0f, 2.0f};
  t->state().players[0].points = 3;
  try {
    NewGame(t->state(), t->pictures, t->resources);
    FAIL() << "expected the missing image to be reported";
  } catch (const ResourceError& error) {
    EXPECT_NE(std::string(error.what()).find("ID_BITMAP7"), std::string::npos);
  }
  EXPECT_EQ(t->ball(9).pos.x, 1.0f) << "slots after the failing one are not racked";
  EXPECT_EQ(t->state().players[0].points, 3) << "the rest of the set-up is skipped";
}

// The first game loads each ball's picture; every later one loads the same
// pictures again, and a picture that comes out the same keeps its version,
// so the drawing uploads nothing anew.
TEST(NewGame, LoadsTheBallPicturesAndKeepsTheVersionsOfPicturesThatStayTheSame) {
  // A bare TestGame has not loaded anything yet, so these refs are the versions before any game.
  testing::TestGame t;
  const PictureRefs before = t.pictures.refs();
  std::srand(1);
  // The start-up path runs with the generator seeded just above kept as it is.
  ConstructForm(t.host);
  FormCreate(t.host, Seeding::KeepGenerator);
  const PictureRefs first = t.pictures.refs();
  // The cue slot's version stays as it was before the first game.
  EXPECT_EQ(first[kCueSlot].version, before[kCueSlot].version) << "the cue ball has no picture of its own";
  for (int id = 1; id < kPictureCount; ++id) {
    EXPECT_NE(first[id].version, before[id].version) << id;
    EXPECT_TRUE(t.pictures[id].loaded) << id;
  }
  NewGame(t.state(), t.pictures, t.resources);
  for (int id = 0; id < kPictureCount; ++id) {
    // Same version and same image after the reload mean nothing is uploaded again.
    EXPECT_EQ(t.pictures.refs()[id].version, first[id].version) << id;
    EXPECT_EQ(t.pictures.refs()[id].image, first[id].image) << id;
  }
}

TEST(RestartGame, ClearsCountersAndBlackStateAndHaltsTheSimulation) {
  auto t = StartedGame();
  GameState& s = t->state();
  // Each field is moved away from what a new game gives, so every expectation below shows a reset.
  s.trayCount = 4;
  s.shotPocketedCount = 2;
  s.waitingForShot = false;
  s.ballsMoving = true;
  s.players[1].blackPotted = true;
  s.players[1].blackPocket = 4;
  s.players[0].points = 5;
  s.cueAim = CueAim{33.0f, 2.0f};
  s.currentPlayer = 1;
  RestartGame(t->state(), t->pictures, t->requests(), t->resources);
  EXPECT_EQ(s.trayCount, 0);
  EXPECT_EQ(s.shotPocketedCount, 0);
  EXPECT_TRUE(s.waitingForShot);
  EXPECT_FALSE(s.ballsMoving);
  EXPECT_FALSE(s.players[1].blackPotted);
  EXPECT_EQ(s.players[1].blackPocket, 0);
  EXPECT_EQ(s.players[0].points, 0);
  EXPECT_EQ(s.currentPlayer, 1) << "the player at the table opens the new game";
  EXPECT_EQ(s.cueAim.angle, 0.0f);
  EXPECT_EQ(s.cueAim.pull, 50.0f);
  // RestartGame asks for exactly one repaint.
  EXPECT_EQ(t->recordedRepaints(), 1);
  // The line was built before the black state was cleared.
  EXPECT_NE(t->state().scoreLine.find(" + Schwarze"), std::string::npos);
}

}  // namespace
}  // namespace quorvil

/*
 * Checks EvaluateShot, which hands the table over unless the shot dropped only balls of the
 * shooter's group, and judges only on the frame where the balls go from moving to rest.
 */
#include "rules/turn_rule.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_game.h"

namespace quorvil {
namespace {

struct JudgementCase {
  const char* name;
  std::vector<int> pocketed;  // slots, in the order they dropped
  bool handsOver;
};

// Player 1 (index 0) shoots and plays solids (odd slots but 5).
const JudgementCase kJudgements[] = {
    {"nothing pocketed", {}, true},
    {"one of his own", {3}, false},
    {"several of his own", {1, 3, 14}, false},
    {"one of the other group", {2}, true},
    {"own balls then the other group", {1, 3, 2}, true},
    {"the other group first", {2, 1}, true},
    {"the black", {5}, true},
    {"own balls and the black", {1, 5}, true},
};

TEST(EvaluateShot, KeepsTheTableOnlyForOwnBalls) {
  for (const JudgementCase& c : kJudgements) {
    SCOPED_TRACE(c.name);
    auto t = testing::StartedGame();
    GameState& s = t->state();
    // A nonzero firstPocketed makes the groups count as decided.
    s.firstPocketed = 1;
    s.players[0].group = Solid;
    s.players[1].group = Stripe;
    // The slots are recorded in drop order, as a shot would record them.
    for (int slot : c.pocketed) s.shotPocketed[s.shotPocketedCount++] = slot;
    // wasMoving true with ballsMoving false is the moving-to-rest edge that triggers a judgement.
    s.wasMoving = true;
    s.ballsMoving = false;
    const std::string lineBefore = t->state().scoreLine;

    EvaluateShot(t->state());
    EXPECT_EQ(s.currentPlayer, c.handsOver ? 1 : 0);
    // The shot's record is cleared after judging.
    EXPECT_EQ(s.shotPocketedCount, 0);
    EXPECT_FALSE(s.wasMoving);
    EXPECT_EQ(t->state().scoreLine != lineBefore, c.handsOver) << "rebuilt only on a hand-over";
  }
}

TEST(EvaluateShot, JudgesOnlyTheEdgeFromMovingToRest) {
  auto t = testing::StartedGame();
  GameState& s = t->state();
  s.shotPocketed[0] = 2;
  s.shotPocketedCount = 1;

  s.ballsMoving = false;
  EvaluateShot(t->state());  // the first frame after start-up judges nothing
  EXPECT_EQ(s.currentPlayer, 0);
  EXPECT_EQ(s.shotPocketedCount, 1);

  // While the balls move, the pocketed record is kept for the coming judgement.
  s.ballsMoving = true;
  EvaluateShot(t->state());
  EXPECT_TRUE(s.wasMoving);
  EXPECT_EQ(s.shotPocketedCount, 1);

  s.ballsMoving = false;
  EvaluateShot(t->state());
  EXPECT_EQ(s.currentPlayer, 1);
  // The judgement cleared wasMoving, so a second frame at rest judges nothing.
  EvaluateShot(t->state());
  EXPECT_EQ(s.currentPlayer, 1) << "judged once";
}

}  // namespace
}  // namespace quorvil

/*
 * Sets up the game's start values: the kind each slot holds, a ball's neutral values, and the
 * whole state with every ball reset and the aim put back to kStartingAim.
 */
#include "model/game_state.h"

namespace quorvil {

BallKind SlotKind(int slot) {
  // Indexed directly, so slot must lie in 0..15. Slot 0 is the cue ball and slot 5 the black,
  // matching kCueSlot and kBlackSlot; the other fourteen slots hold seven solids and seven
  // stripes.
  static constexpr BallKind kKinds[kBallCount] = {
      CueBall, Solid, Stripe, Solid, Stripe, Black, Solid, Stripe,
      Solid, Stripe, Solid, Stripe, Solid, Stripe, Solid, Stripe,
  };
  return kKinds[slot];
}

void ResetBall(Ball& ball) {
  ball.pos = Vec2{};
  ball.prevPos = Vec2{};
  ball.vel = Vec2{};
  ball.pocketed = false;
  for (float& c : ball.colour) c = 1.0f;
  for (double& e : ball.orientation) e = 0.0;
  // With column-major index 4c + r, indices 0, 5, 10 and 15 are the diagonal, so the orientation
  // becomes the identity matrix.
  ball.orientation[0] = ball.orientation[5] = ball.orientation[10] = ball.orientation[15] = 1.0;
}

void InitGameState(GameState& state) {
  for (Ball& ball : state.balls) ball.kind = Solid;
  for (Player& player : state.players) player = Player{0, Solid, 0, false};
  state.currentPlayer = 0;
  state.ballsMoving = false;
  state.wasMoving = false;
  state.waitingForShot = true;
  state.soundOn = true;
  state.impactStrength = 0.0f;
  state.lastPocket = 0;
  state.firstPocketed = -1;
  state.trayCount = 0;
  for (int32_t& slot : state.shotPocketed) slot = 0;
  state.shotPocketedCount = 0;

  // ResetBall leaves kind alone, so each ball keeps the kind set at the top of this function.
  for (Ball& ball : state.balls) ResetBall(ball);
  state.cueAim = kStartingAim;
  state.scoreLine.clear();
}

}  // namespace quorvil

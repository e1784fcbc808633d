/*
 * Runs the per-repaint state steps, rolling before shot judgement, and pairs them with one
 * simulation tick first.
 */
#include "physics/frame_steps.h"

#include "physics/ball_rolling.h"
#include "physics/tick.h"
#include "rules/turn_rule.h"

namespace quorvil {

void FrameStateSteps(GameState& state) {
  RollBalls(state);
  EvaluateShot(state);
}

void TickThenFrameSteps(GameState& state, OutsideRequests& out) {
  TimerTimer(state, out);
  FrameStateSteps(state);
}

}  // namespace quorvil

// The state steps every repaint runs before it draws, beside the ball rolling
// they start with: the balls turned by their speed, then the end-of-shot
// judgement. And the timer's tick followed by those steps, the way the game
// runs when every tick gets its frame (quorvil-sim's `step`, the whole-game
// planner).
#pragma once

#include "model/game_state.h"
#include "model/outside_requests.h"

namespace quorvil {

void FrameStateSteps(GameState& state);

// TimerTimer, then FrameStateSteps.
void TickThenFrameSteps(GameState& state, OutsideRequests& out);

}  // namespace quorvil

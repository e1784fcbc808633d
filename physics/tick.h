// One 10 ms step of the ball simulation.
#pragma once

#include "model/game_state.h"
#include "model/outside_requests.h"

namespace quorvil {

// Moves every ball on the table by one tick and asks for a repaint; the
// sounds its events make are recorded in `out`.
void TimerTimer(GameState& state, OutsideRequests& out);

}  // namespace quorvil

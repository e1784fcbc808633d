// One 10 ms step of the ball simulation.
#pragma once

#include "model/game_state.h"

namespace quorvil {

// Moves every ball on the table by one tick and asks for a repaint; the
// sounds and the score line it makes are recorded in the state.
void TimerTimer(GameState& state);

}  // namespace quorvil

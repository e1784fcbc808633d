// The end-of-shot judgement, run at the start of every frame: the shooter
// keeps the table only if the shot pocketed balls of his group alone.
#pragma once

#include "model/game_state.h"

namespace quorvil {

void EvaluateShot(GameState& state);

}  // namespace quorvil

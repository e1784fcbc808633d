// The German score line, and the bookkeeping it does on the way: a point for
// the ball just pocketed, the black noted, the black's pocket designated.
#pragma once

#include <string>

#include "model/game_state.h"

namespace quorvil {

// The pocket mirrored through the table centre; 0 for no pocket.
int32_t OppositePocket(int32_t pocket);

// The line's text for the state as it is, without any bookkeeping.
std::string ScoreLineText(const GameState& state);

// Does the bookkeeping and writes the line into the state's scoreLine.
// slot: the ball just pocketed, or 0 when none is to be counted.
void UpdateScoreLine(GameState& state, int slot);

}  // namespace quorvil

// The marker beside the pocket each player has to play the black into
// (stage 2 of the frame): a square on the rim showing the player's number,
// taken from the ball pictures of the 1 (player 0) and the 2 (player 1).
#pragma once

#include "model/game_state.h"
#include "model/table_pictures.h"

namespace quorvil {

class TextureBinder;

// Stage 2: player 0's marker, then player 1's, for each player with a
// designated black-ball pocket.
void DrawPocketMarkers(const GameState& state, const PictureRefs& pictures, TextureBinder& textures);

}  // namespace quorvil

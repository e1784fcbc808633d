// One running game: the state, and the main window's view of the table with
// the last pointer position the mouse controls turn it by.
#pragma once

#include "model/game_state.h"

namespace quorvil {

struct ViewFields {
  float viewTilt = 0.0f;  // degrees, turn about x
  float viewSpin = 0.0f;  // degrees, turn about z
  float panX = 0.0f;
  float panY = 0.0f;
  float viewDistance = 0.0f;
};

struct Game {
  Game() { InitGameState(state); }

  GameState state;
  ViewFields view;    // 0 until the window is constructed
  float lastMouseX = 0.0f;
  float lastMouseY = 0.0f;
};

}  // namespace quorvil

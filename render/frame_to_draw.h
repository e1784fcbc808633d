// What one picture on the screen shows, as the drawing takes it: the small
// game state (places, orientations, aim, the score line), the view, the
// window's size and help panel, and the table's pictures by id and version.
// A few KB: the window's game thread copies one for every frame its drawing
// thread draws, and the pictures' pixels are never copied with it.
#pragma once

#include "model/game.h"
#include "model/table_pictures.h"

namespace quorvil {

struct RepaintView {
  int width = 0;  // the client area in pixels
  int height = 0;
  bool helpVisible = false;
  double desktopScale = 1.0;
};

struct FrameToDraw {
  GameState state;
  ViewFields view;
  RepaintView window;
  PictureRefs pictures;
};

inline FrameToDraw FrameOf(const Game& game, const TablePictures& pictures, const RepaintView& window) {
  return {game.state, game.view, window, pictures.refs()};
}

}  // namespace quorvil

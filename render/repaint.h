// One whole repaint, as the window, quorvil-sim's `snap` and the frame
// benchmark all draw it: the frame's state steps, the 3D picture, then the
// score line and, while shown, the help panel over it. The caller has made a
// GL context current and presents the picture afterwards. The window runs
// the two halves on two threads: the state steps on the game's, the drawing
// of a copy on the drawing thread.
#pragma once

#include <optional>
#include <string>

#include "model/game.h"
#include "render/overlays.h"
#include "render/render_context.h"

namespace quorvil {

struct RepaintView {
  int width = 0;  // the client area in pixels
  int height = 0;
  bool helpVisible = false;
  double desktopScale = 1.0;
};

// Returns why the overlays' text is missing when it is; the frame stands all
// the same. A client area with no width or height draws nothing, but the
// state steps run.
std::optional<std::string> PaintFrame(Game& game, const RepaintView& view, RenderContext& render,
                                      Overlays& overlays);

// The drawing half: the 3D picture and the overlays of a game whose frame
// state steps have run. Reads the game and never writes it.
std::optional<std::string> DrawPicture(const Game& game, const RepaintView& view, RenderContext& render,
                                       Overlays& overlays);

}  // namespace quorvil

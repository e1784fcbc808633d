// One whole repaint, as the window, quorvil-sim's `snap` and the frame
// benchmark all draw it: the frame's state steps, the 3D picture, then the
// score line and, while shown, the help panel over it. The caller has made a
// GL context current and presents the picture afterwards.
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

}  // namespace quorvil

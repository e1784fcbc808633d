// One whole picture, as the window, quorvil-sim's `snap` and the frame
// benchmark all draw it: the 3D picture, then the score line and, while
// shown, the help panel over it. The caller has run the frame's state steps
// (FrameStateSteps) on the game the frame was taken from, has made a GL
// context current and presents the picture afterwards.
#pragma once

#include <optional>
#include <string>

#include "render/frame_to_draw.h"
#include "render/overlays.h"
#include "render/render_context.h"

namespace quorvil {

// Returns why the overlays' text is missing when it is; the frame stands all
// the same. A client area with no width or height draws nothing.
std::optional<std::string> DrawPicture(const FrameToDraw& frame, RenderContext& render, Overlays& overlays);

}  // namespace quorvil

/*
 * Draws the 3D frame first, then the score line and help panel over it, sized by the window, and
 * returns the overlays' text failure.
 */
#include "render/repaint.h"

#include "render/frame.h"
#include "render/help_text.h"

namespace quorvil {

std::optional<std::string> DrawPicture(const FrameToDraw& frame, RenderContext& render, Overlays& overlays) {
  DrawFrame(frame, render);
  const RepaintView& window = frame.window;
  return overlays.Draw({frame.state.scoreLine, window.helpVisible, kHelpLines}, window.width, window.height,
                       window.desktopScale);
}

}  // namespace quorvil

#include "render/repaint.h"

#include "physics/frame_steps.h"
#include "render/frame.h"
#include "render/help_text.h"

namespace quorvil {

std::optional<std::string> PaintFrame(Game& game, const RepaintView& view, RenderContext& render,
                                      Overlays& overlays) {
  FrameStateSteps(game.state);
  return DrawPicture(game, view, render, overlays);
}

std::optional<std::string> DrawPicture(const Game& game, const RepaintView& view, RenderContext& render,
                                       Overlays& overlays) {
  DrawFrame(game, view.width, view.height, render);
  return overlays.Draw({game.state.scoreLine, view.helpVisible, kHelpLines}, view.width, view.height,
                       view.desktopScale);
}

}  // namespace quorvil

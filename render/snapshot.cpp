#include "render/snapshot.h"

#include "render/offscreen_context.h"
#include "render/overlays.h"
#include "render/png_writer.h"
#include "render/render_context.h"
#include "render/repaint.h"

namespace quorvil {

std::vector<uint8_t> RenderSnapshot(Game& game, int width, int height, bool helpVisible,
                                    TextRasterizer& text, double desktopScale) {
  // The context first: a refused size must not count as a repaint.
  OffscreenContext offscreen(width, height);
  RenderContext render;
  Overlays overlays(text);
  PaintFrame(game, {width, height, helpVisible, desktopScale}, render, overlays);
  return offscreen.ReadPixels();
}

void WriteSnapshot(Game& game, int width, int height, const std::string& path, bool helpVisible,
                   TextRasterizer& text) {
  const std::vector<uint8_t> rgba = RenderSnapshot(game, width, height, helpVisible, text);
  WritePngRgba(path, width, height, rgba.data());
}

}  // namespace quorvil

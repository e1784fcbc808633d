/*
 * Each call builds its own offscreen context, renderer state and overlays, draws one picture, and
 * reads the pixels back for the PNG.
 */
#include "render/snapshot.h"

#include "render/offscreen_context.h"
#include "render/overlays.h"
#include "render/png_writer.h"
#include "render/render_context.h"
#include "render/repaint.h"

namespace quorvil {

std::vector<uint8_t> RenderSnapshot(const FrameToDraw& frame, TextRasterizer& text) {
  OffscreenContext offscreen(frame.window.width, frame.window.height);
  // Made after offscreen, so it is destroyed before it, while that context still exists.
  RenderContext render;
  Overlays overlays(text);
  DrawPicture(frame, render, overlays);
  return offscreen.ReadPixels();
}

void WriteSnapshot(const FrameToDraw& frame, const std::string& path, TextRasterizer& text) {
  const std::vector<uint8_t> rgba = RenderSnapshot(frame, text);
  WritePngRgba(path, frame.window.width, frame.window.height, rgba.data());
}

}  // namespace quorvil

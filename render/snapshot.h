// One whole picture into an offscreen picture of Mesa's software renderer:
// the 3D picture, the score line and, while shown, the help panel; written as
// a PNG, top row first. The caller runs the frame's state steps on the game
// before it takes the frame, as a repaint does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ports/text_rasterizer.h"
#include "render/frame_to_draw.h"

namespace quorvil {

// The picture as RGBA bytes, rows top first, at the frame's window size,
// whose sides must lie from 1 to 8192: throws std::invalid_argument outside
// that, std::runtime_error when Mesa fails. The overlays are drawn as on a
// desktop of the frame's scale (1.0 at 96 dpi).
std::vector<uint8_t> RenderSnapshot(const FrameToDraw& frame, TextRasterizer& text);

// RenderSnapshot, then the PNG; throws std::runtime_error when the file
// cannot be written.
void WriteSnapshot(const FrameToDraw& frame, const std::string& path, TextRasterizer& text);

}  // namespace quorvil

// One full repaint into an offscreen picture of Mesa's software renderer:
// the frame's state steps (ball rolling, the end-of-shot judgement), the 3D
// picture, the score line and, while shown, the help panel; written as a
// PNG, top row first. It counts as one repaint of the state steps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/game.h"
#include "ports/text_rasterizer.h"

namespace quorvil {

// The picture as RGBA bytes, rows top first. width and height from 1 to
// 8192; throws std::invalid_argument outside that, std::runtime_error when
// Mesa fails. A size that is refused leaves the game untouched. The
// overlays are drawn as on a desktop of the given scale (1.0 at 96 dpi).
std::vector<uint8_t> RenderSnapshot(Game& game, int width, int height, bool helpVisible,
                                    TextRasterizer& text, double desktopScale = 1.0);

// RenderSnapshot, then the PNG; throws std::runtime_error when the file
// cannot be written.
void WriteSnapshot(Game& game, int width, int height, const std::string& path, bool helpVisible,
                   TextRasterizer& text);

}  // namespace quorvil

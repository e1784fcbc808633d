// The status line and the help panel as pictures: their backgrounds, their
// text laid out and blended on, ready to be put over the 3D view.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ports/text_rasterizer.h"
#include "render/overlay_layout.h"

namespace quorvil {

struct Rgb {
  uint8_t r, g, b;
};

// RGB, rows top first, no gap between rows.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  Rgb At(int x, int y) const;
};

// The overlays' colours; their places and sizes are in overlay_layout.h.
namespace status_line {
inline constexpr Rgb kButtonFace{240, 240, 240};
inline constexpr Rgb kButtonText{0, 0, 0};
}  // namespace status_line

namespace help_panel {
inline constexpr Rgb kNavy{0, 0, 128};
inline constexpr Rgb kWhite{255, 255, 255};
}  // namespace help_panel

// A picture and, when its text could not be set, why: the picture then
// holds the background alone.
struct ComposedImage {
  RgbImage image;
  std::optional<std::string> textFailure;
};

// The status line at the given width: button-face background, the text
// left-aligned and centred in height. A text wider than the line from its
// margin is set in the largest cell height that fits; only a line too
// narrow for the smallest size is cut at the right edge.
ComposedImage ComposeStatusLine(std::string_view text, int width, double scale,
                                TextRasterizer& rasterizer);

// The help panel's text laid out: the font chosen and the pieces of its
// lines, each wrapped at the panel's text width, with their tops.
struct HelpLayout {
  struct Piece {
    std::string text;
    int top;
  };
  FontSpec font;
  int lineHeight = 0;
  std::vector<Piece> pieces;
};

// The largest character height, at most the panel's own, at which all the
// wrapped lines fit inside the panel; a face wider than the one the panel
// was made for is set smaller rather than losing its last lines. When not
// even the smallest size fits, what falls below the bottom edge is left out.
HelpLayout LayOutHelpPanel(std::span<const std::string_view> lines, double scale,
                           TextRasterizer& rasterizer);

// The help panel: navy, its lines in white as LayOutHelpPanel sets them.
ComposedImage ComposeHelpPanel(std::span<const std::string_view> lines, double scale,
                               TextRasterizer& rasterizer);

}  // namespace quorvil

// Text without glyphs for the tests: every text is an empty image one line
// high, so the overlays keep their backgrounds and places.
#pragma once

#include <string_view>

#include "ports/text_rasterizer.h"

namespace quorvil {

struct BlankText : TextRasterizer {
  TextImage Render(std::string_view, const FontSpec& font) override { return {0, LineHeight(font), {}}; }
  int Width(std::string_view, const FontSpec&) override { return 0; }
  int LineHeight(const FontSpec& font) override { return font.height; }
};

}  // namespace quorvil

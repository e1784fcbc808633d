/*
 * Builds the overlay pictures in memory. Filled makes a plain background, and BlendText mixes the
 * rasterizer's coverage onto it in one colour. The status line steps its font down until the text
 * fits the width. The help panel lays out its wrapped lines, trying smaller character heights
 * until all of them fit. When the rasterizer throws TextUnavailable, the picture goes back to its
 * plain background and the message is kept in textFailure.
 */
#include "render/overlay_images.h"

#include <algorithm>
#include <utility>

#include "render/word_wrap.h"

namespace quorvil {

namespace {

RgbImage Filled(int width, int height, Rgb colour) {
  RgbImage image;
  // A negative size becomes 0, which leaves an empty pixel vector.
  image.width = std::max(width, 0);
  image.height = std::max(height, 0);
  image.pixels.resize(size_t(image.width) * size_t(image.height) * 3);
  for (size_t i = 0; i < image.pixels.size(); i += 3) {
    image.pixels[i] = colour.r;
    image.pixels[i + 1] = colour.g;
    image.pixels[i + 2] = colour.b;
  }
  return image;
}

uint8_t Mix(uint8_t background, uint8_t foreground, uint8_t coverage) {
  // Coverage weights the foreground out of 255, rounded to nearest: background 0, foreground 255
  // and coverage 128 give (32640 + 127) / 255 = 128.
  const int mixed = background * (255 - coverage) + foreground * coverage;
  return static_cast<uint8_t>((mixed + 127) / 255);
}

// Blends the text's coverage onto the image in the given colour with its top
// left corner at (left, top); whatever falls outside the image is dropped.
void BlendText(RgbImage& image, const TextImage& text, int left, int top, Rgb colour) {
  for (int y = 0; y < text.height; ++y) {
    const int row = top + y;
    if (row < 0 || row >= image.height) continue;
    for (int x = 0; x < text.width; ++x) {
      const int column = left + x;
      if (column < 0 || column >= image.width) continue;
      const uint8_t coverage = text.coverage[size_t(y) * size_t(text.width) + size_t(x)];
      // Mix with zero coverage would return the background unchanged, so the pixel is skipped.
      if (coverage == 0) continue;
      uint8_t* pixel = &image.pixels[(size_t(row) * size_t(image.width) + size_t(column)) * 3];
      pixel[0] = Mix(pixel[0], colour.r, coverage);
      pixel[1] = Mix(pixel[1], colour.g, coverage);
      pixel[2] = Mix(pixel[2], colour.b, coverage);
    }
  }
}

}  // namespace

// No bounds check: x and y must lie inside the image.
Rgb RgbImage::At(int x, int y) const {
  const uint8_t* pixel = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 3];
  return {pixel[0], pixel[1], pixel[2]};
}

ComposedImage ComposeStatusLine(std::string_view text, int width, double scale,
                                TextRasterizer& rasterizer) {
  using namespace status_line;
  ComposedImage composed{Filled(width, StatusLineHeight(scale), kButtonFace), std::nullopt};
  RgbImage& image = composed.image;
  // A zero-width line or an empty text keeps the plain background and never calls the rasterizer.
  if (image.width == 0 || text.empty()) return composed;
  const int left = ScaledPixels(kTextLeft, scale);
  try {
    // A score is never cut: the full cell where the line fits, else the
    // largest cell that still fits it.
    FontSpec font = StatusLineFont(scale);
    // The height drops one pixel per step and the text is measured again. At height 1 the loop
    // stops even if the text is still too wide, and BlendText then cuts it at the right edge.
    for (; font.height > 1; --font.height) {
      if (rasterizer.Width(text, font) <= image.width - left) break;
    }
    const TextImage line = rasterizer.Render(text, font);
    // Centred by integer division: a line height of 30 in a bar of 37 starts at row 3.
    BlendText(image, line, left, (image.height - line.height) / 2, kButtonText);
  } catch (const TextUnavailable& failure) {
    // Refilled so that no half-blended text is left behind.
    image = Filled(image.width, image.height, kButtonFace);
    composed.textFailure = failure.what();
  }
  return composed;
}

namespace {

// The lines set in one font: their pieces placed one line height apart from
// the top margin.
HelpLayout SetHelpLines(std::span<const std::string_view> lines, const FontSpec& font, int textWidth,
                        int textTop, TextRasterizer& rasterizer) {
  // The line height is at least 1, so every piece starts below the one before.
  HelpLayout layout{font, std::max(rasterizer.LineHeight(font), 1), {}};
  const TextWidth measure = [&](std::string_view piece) { return rasterizer.Width(piece, font); };
  int top = textTop;
  for (std::string_view line : lines) {
    for (std::string& piece : WrapLine(line, textWidth, measure)) {
      layout.pieces.push_back({std::move(piece), top});
      top += layout.lineHeight;
    }
  }
  return layout;
}

}  // namespace

HelpLayout LayOutHelpPanel(std::span<const std::string_view> lines, double scale,
                           TextRasterizer& rasterizer) {
  const PixelBox box = HelpPanelBox(scale);
  const int height = box.height;
  const int marginY = HelpPanelMarginY(scale);
  const int textWidth = box.width - 2 * HelpPanelMarginX(scale);
  std::optional<HelpLayout> fullSize;
  for (FontSpec font = HelpPanelFont(scale); font.height >= 1; --font.height) {
    HelpLayout layout = SetHelpLines(lines, font, textWidth, marginY, rasterizer);
    // For example, 13 pieces of height 13 below a margin of 2 end at 171, which fits a panel of
    // 185 whose limit is 183.
    const int bottom = marginY + int(layout.pieces.size()) * layout.lineHeight;
    if (bottom <= height - marginY) return layout;
    // Only the first layout tried is kept, the one at the largest height.
    if (!fullSize) fullSize = std::move(layout);
  }
  // Not even the smallest size fits: the panel's own size, and the pieces
  // that start above its bottom edge.
  std::erase_if(fullSize->pieces, [&](const HelpLayout::Piece& piece) { return piece.top >= height; });
  return *std::move(fullSize);
}

ComposedImage ComposeHelpPanel(std::span<const std::string_view> lines, double scale,
                               TextRasterizer& rasterizer) {
  using namespace help_panel;
  const PixelBox box = HelpPanelBox(scale);
  // The panel's size comes from the scale alone, not from the client area.
  ComposedImage composed{Filled(box.width, box.height, kNavy), std::nullopt};
  RgbImage& image = composed.image;
  try {
    const HelpLayout layout = LayOutHelpPanel(lines, scale, rasterizer);
    for (const HelpLayout::Piece& piece : layout.pieces) {
      // Empty pieces only move the next piece down; nothing is rendered for them.
      if (piece.text.empty()) continue;
      BlendText(image, rasterizer.Render(piece.text, layout.font), HelpPanelMarginX(scale), piece.top, kWhite);
    }
  } catch (const TextUnavailable& failure) {
    // Refilled so that lines blended before the failure are wiped.
    image = Filled(image.width, image.height, kNavy);
    composed.textFailure = failure.what();
  }
  return composed;
}

}  // namespace quorvil

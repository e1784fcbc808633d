// Laying out the status line and the help panel, with a stand-in font whose
// every character is a solid block, so the places of the text can be read
// off the pixels.
#include "render/overlay_images.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <string>
#include <vector>

namespace quorvil {
namespace {

// Each character is a full block kCharWidth wide and as high as the line;
// a blank is an empty one.
class BlockText : public TextRasterizer {
 public:
  static constexpr int kCharWidth = 6;
  static constexpr int kLine = 10;

  TextImage Render(std::string_view utf8, const FontSpec& font) override {
    TextImage image;
    image.width = Width(utf8, font);
    image.height = kLine;
    image.coverage.assign(size_t(image.width) * kLine, 0);
    int left = 0;
    for (unsigned char c : utf8) {
      if ((c & 0xC0) == 0x80) continue;
      for (int y = 0; y < kLine && c != ' '; ++y) {
        for (int x = left; x < left + kCharWidth; ++x) image.coverage[size_t(y * image.width + x)] = 255;
      }
      left += kCharWidth;
    }
    return image;
  }
  int Width(std::string_view utf8, const FontSpec&) override {
    int chars = 0;
    for (unsigned char c : utf8) chars += (c & 0xC0) != 0x80;
    return chars * kCharWidth;
  }
  int LineHeight(const FontSpec&) override { return kLine; }
};

bool Is(const RgbImage& image, int x, int y, Rgb c) {
  const Rgb p = image.At(x, y);
  return p.r == c.r && p.g == c.g && p.b == c.b;
}

TEST(ComposeStatusLine, TextSitsLeftAndCentredAndIsCutAtTheEdge) {
  BlockText text;
  using namespace status_line;
  // The blocks are as wide at every size: not even the smallest fits.
  const RgbImage image = ComposeStatusLine("abcdefghijklmnopqrstuvwxyz", 100, 1.0, text).image;
  ASSERT_EQ(image.width, 100);
  ASSERT_EQ(image.height, kHeight);
  const int top = (kHeight - BlockText::kLine) / 2;
  EXPECT_TRUE(Is(image, kTextLeft - 1, top, kButtonFace));
  EXPECT_TRUE(Is(image, kTextLeft, top, kButtonText));
  EXPECT_TRUE(Is(image, 99, top + BlockText::kLine - 1, kButtonText));
  EXPECT_TRUE(Is(image, 50, top - 1, kButtonFace));
  EXPECT_TRUE(Is(image, 50, top + BlockText::kLine, kButtonFace));
}

TEST(ComposeStatusLine, NoWidthOrNoTextIsJustTheBackground) {
  BlockText text;
  EXPECT_EQ(ComposeStatusLine("Spieler 1", 0, 1.0, text).image.pixels.size(), 0u);
  const RgbImage empty = ComposeStatusLine("", 20, 1.0, text).image;
  for (int x = 0; x < 20; ++x) EXPECT_TRUE(Is(empty, x, 18, status_line::kButtonFace));
}

TEST(ComposeHelpPanel, WrapsLongLinesAndCutsWhatFallsBelow) {
  using namespace help_panel;
  BlockText text;
  const int textWidth = kWidth - 2 * kMarginX;
  const int perLine = textWidth / BlockText::kCharWidth;
  // Line 0 needs two places, line 1 is empty, then enough lines to run past
  // the bottom edge.
  const std::string longLine = "  " + std::string(size_t(perLine), 'x') + " yy";
  std::array<std::string_view, 24> lines;
  lines.fill("  z");
  lines[0] = longLine;
  lines[1] = "";
  // The blocks are as big at every size: the panel's own size, cut below.
  const RgbImage image = ComposeHelpPanel(lines, 1.0, text).image;
  ASSERT_EQ(image.width, kWidth);
  ASSERT_EQ(image.height, kHeight);

  auto rowOf = [](int place) { return kMarginY + place * BlockText::kLine + 1; };
  // Place 0: the two leading blanks, then the x run from the third block.
  EXPECT_TRUE(Is(image, kMarginX, rowOf(0), kNavy));
  EXPECT_TRUE(Is(image, kMarginX + 2 * BlockText::kCharWidth, rowOf(0), kWhite));
  // Place 1: the continuation "yy" starts at the margin.
  EXPECT_TRUE(Is(image, kMarginX, rowOf(1), kWhite));
  EXPECT_TRUE(Is(image, kMarginX + 2 * BlockText::kCharWidth, rowOf(1), kNavy));
  // Place 2 is the empty line, place 3 the first "  z".
  EXPECT_TRUE(Is(image, kMarginX + 2 * BlockText::kCharWidth, rowOf(2), kNavy));
  EXPECT_TRUE(Is(image, kMarginX + 2 * BlockText::kCharWidth, rowOf(3), kWhite));
  // The last row of the panel still holds text; nothing is drawn beyond.
  EXPECT_TRUE(Is(image, kMarginX + 2 * BlockText::kCharWidth, kHeight - 1, kWhite));
  // Right of the text the panel stays navy to its edge.
  EXPECT_TRUE(Is(image, kWidth - 1, rowOf(0), kNavy));
}

// Blocks that grow with the font: half the height wide, a line as tall as
// the height; remembers the fonts it set text in.
class GrowingBlockText : public TextRasterizer {
 public:
  std::vector<FontSpec> rendered;

  TextImage Render(std::string_view utf8, const FontSpec& font) override {
    rendered.push_back(font);
    TextImage image;
    image.width = Width(utf8, font);
    image.height = font.height;
    image.coverage.assign(size_t(image.width) * size_t(image.height), 255);
    return image;
  }
  int Width(std::string_view utf8, const FontSpec& font) override {
    return int(utf8.size()) * (font.height / 2);
  }
  int LineHeight(const FontSpec& font) override { return font.height; }
};

TEST(ComposeStatusLine, ATooWideLineIsSetInTheLargestCellThatFits) {
  struct FitCase {
    int width;
    double scale;
    int cell;
  };
  // Twenty characters after a margin of 4 (8 at scale 2).
  const FitCase cases[] = {
      {870, 1.0, 30},   // 300 pixels fit
      {304, 1.0, 30},   // to the last pixel
      {303, 1.0, 29},   // 280
      {204, 1.0, 21},   // 200 exactly; cell 22 needs 220
      {1300, 2.0, 60},  // the scaled cell
      {408, 2.0, 41},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " at scale " + std::to_string(c.scale));
    GrowingBlockText text;
    const ComposedImage composed = ComposeStatusLine("abcdefghijklmnopqrst", c.width, c.scale, text);
    EXPECT_FALSE(composed.textFailure);
    ASSERT_EQ(text.rendered.size(), 1u);
    EXPECT_EQ(text.rendered[0].height, c.cell);
    EXPECT_EQ(text.rendered[0].measure, HeightMeasure::Cell);

    // The bar keeps its height; the text sits whole inside it, centred.
    const RgbImage& image = composed.image;
    ASSERT_EQ(image.height, ScaledPixels(status_line::kHeight, c.scale));
    const int left = ScaledPixels(status_line::kTextLeft, c.scale);
    const int right = left + 20 * (c.cell / 2) - 1;
    const int top = (image.height - c.cell) / 2;
    ASSERT_LT(right, image.width);
    EXPECT_TRUE(Is(image, left, top, status_line::kButtonText));
    EXPECT_TRUE(Is(image, right, top + c.cell - 1, status_line::kButtonText));
    EXPECT_TRUE(Is(image, left, top - 1, status_line::kButtonFace));
    EXPECT_TRUE(Is(image, left, top + c.cell, status_line::kButtonFace));
    const int below = image.height - top - c.cell;
    EXPECT_TRUE(below == top || below == top + 1) << top << " above, " << below << " below";
  }
}

TEST(LayOutHelpPanel, TakesTheLargestSizeAtWhichEveryLineFits) {
  struct FitCase {
    const char* what;
    int longLines;  // of 13; the others are short
    double scale;
    int size;
    int pieces;
  };
  // With blocks half the size wide, a long line of 60 characters fits the
  // 283 pixels of text width from size 9 on; a short one always. The last
  // line is a short one.
  const FitCase cases[] = {
      {"all short", 0, 1.0, 11, 13},
      {"five wrapped lines still fit at 10", 5, 1.0, 10, 18},
      {"twelve wrapped lines are too many", 12, 1.0, 9, 13},
      {"all short, doubled", 0, 2.0, 22, 13},
  };
  const std::string shortLine = "  short words";
  std::string longLine = "  ";
  while (longLine.size() < 60) longLine += "word ";
  longLine.resize(60);
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::array<std::string_view, 13> lines;
    for (size_t i = 0; i < lines.size(); ++i) lines[i] = int(i) < c.longLines ? longLine : shortLine;
    GrowingBlockText text;
    const HelpLayout layout = LayOutHelpPanel(lines, c.scale, text);
    EXPECT_EQ(layout.font.height, c.size);
    EXPECT_EQ(layout.font.measure, HeightMeasure::Character);
    ASSERT_EQ(int(layout.pieces.size()), c.pieces);
    EXPECT_EQ(layout.pieces.back().text, shortLine);
    EXPECT_LE(layout.pieces.back().top + layout.lineHeight,
              ScaledPixels(help_panel::kHeight, c.scale) - ScaledPixels(help_panel::kMarginY, c.scale));
  }
}

// A machine where the text cannot be set at all.
class NoText : public TextRasterizer {
 public:
  TextImage Render(std::string_view, const FontSpec&) override { throw TextUnavailable("no face"); }
  int Width(std::string_view, const FontSpec&) override { throw TextUnavailable("no face"); }
  int LineHeight(const FontSpec&) override { throw TextUnavailable("no face"); }
};

TEST(ComposeOverlays, TextThatCannotBeSetLeavesTheBackgroundAndSaysWhy) {
  NoText text;
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    const ComposedImage status = ComposeStatusLine("Spieler 1", 300, scale, text);
    const ComposedImage help = ComposeHelpPanel(std::array<std::string_view, 1>{"  F1"}, scale, text);
    for (const auto& [composed, colour] : {std::pair{&status, status_line::kButtonFace},
                                           std::pair{&help, help_panel::kNavy}}) {
      EXPECT_EQ(composed->textFailure, "no face");
      const RgbImage& image = composed->image;
      ASSERT_GT(image.width * image.height, 0);
      for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) ASSERT_TRUE(Is(image, x, y, colour)) << x << ", " << y;
      }
    }
    EXPECT_EQ(status.image.width, 300);
    EXPECT_EQ(status.image.height, ScaledPixels(status_line::kHeight, scale));
    EXPECT_EQ(help.image.width, ScaledPixels(help_panel::kWidth, scale));
    EXPECT_EQ(help.image.height, ScaledPixels(help_panel::kHeight, scale));
  }
}

}  // namespace
}  // namespace quorvil

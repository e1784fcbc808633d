// The overlays with the faces real machines have: only DejaVu (a clean
// Debian desktop), only Liberation (the widths the window was made for), or
// no font at all. The help panel must show all its lines and the score line
// every score, whatever the faces; without faces the game draws on.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/text_sdl_ttf.h"
#include "render/offscreen_context.h"
#include "render/overlay_images.h"
#include "render/overlays.h"
#include "render/word_wrap.h"
#include "rules/score_line.h"
#include "support/test_game.h"
#include "tests/platform/font_set.h"
#include "render/help_text.h"

namespace quorvil {
namespace {

struct Installed {
  const char* what;
  std::vector<std::string> folders;
};

std::vector<Installed> FontSets() {
  return {{"DejaVu only", testing::DejaVuFolders()}, {"Liberation only", testing::LiberationFolders()}};
}

bool Is(const RgbImage& image, int x, int y, Rgb c) {
  const Rgb p = image.At(x, y);
  return p.r == c.r && p.g == c.g && p.b == c.b;
}

// Whether the rows [y0, y1) of the picture hold a pixel that is not the
// background.
bool InkInRows(const RgbImage& image, int y0, int y1, Rgb background) {
  for (int y = std::max(y0, 0); y < std::min(y1, image.height); ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (!Is(image, x, y, background)) return true;
    }
  }
  return false;
}

std::string WithoutBlanks(std::string text) {
  std::erase(text, ' ');
  return text;
}

TEST(OverlayFonts, AllThirteenHelpLinesShowWhateverFacesAreInstalled) {
  using namespace help_panel;
  for (const Installed& fonts : FontSets()) {
    const testing::FontSet set(fonts.folders);
    TextSdlTtf text(set.ConfigFile());
    for (double scale : {1.0, 2.0}) {
      SCOPED_TRACE(std::string(fonts.what) + " at scale " + std::to_string(scale));
      const int height = ScaledPixels(kHeight, scale);
      const int marginY = ScaledPixels(kMarginY, scale);
      const HelpLayout layout = LayOutHelpPanel(kHelpLines, scale, text);

      // Every word is set, and the last line lies inside the panel.
      std::string lines, pieces;
      for (std::string_view line : kHelpLines) lines += line;
      for (const HelpLayout::Piece& piece : layout.pieces) pieces += piece.text;
      EXPECT_EQ(WithoutBlanks(pieces), WithoutBlanks(lines));
      ASSERT_FALSE(layout.pieces.empty());
      EXPECT_EQ(layout.pieces.back().text, "  ESC: neues Spiel");
      EXPECT_LE(layout.pieces.back().top + layout.lineHeight, height - marginY);

      // The largest size that does so: one pixel more would not fit.
      const FontSpec larger{kFont.face, layout.font.height + 1, kFont.measure};
      if (larger.height <= ScaledPixels(kFont.height, scale)) {
        const TextWidth width = [&](std::string_view piece) { return text.Width(piece, larger); };
        const int textWidth = ScaledPixels(kWidth, scale) - 2 * ScaledPixels(kMarginX, scale);
        int places = 0;
        for (std::string_view line : kHelpLines) places += int(WrapLine(line, textWidth, width).size());
        EXPECT_GT(marginY + places * text.LineHeight(larger), height - marginY);
      }

      // The last line's text is in the picture, and nothing below it.
      const ComposedImage panel = ComposeHelpPanel(kHelpLines, scale, text);
      EXPECT_FALSE(panel.textFailure);
      const int lastTop = layout.pieces.back().top;
      EXPECT_TRUE(InkInRows(panel.image, lastTop, lastTop + layout.lineHeight, kNavy));
      EXPECT_FALSE(InkInRows(panel.image, lastTop + layout.lineHeight, height, kNavy));
    }
  }
  // The faces the panel was made for keep its own size and break no line,
  // at the desktop's scales and at one the panel shrinks to (1.605).
  const testing::FontSet liberation(testing::LiberationFolders());
  TextSdlTtf text(liberation.ConfigFile());
  for (double scale : {1.0, 1.25, 1.5, 541.0 / 337.0, 1.75, 2.0}) {
    SCOPED_TRACE("Liberation at scale " + std::to_string(scale));
    const HelpLayout layout = LayOutHelpPanel(kHelpLines, scale, text);
    EXPECT_EQ(layout.font.height, HelpPanelFont(scale).height);
    EXPECT_EQ(layout.pieces.size(), kHelpLines.size());
  }
}

// Passes everything on; remembers the fonts text was set in.
class RecordingText : public TextRasterizer {
 public:
  explicit RecordingText(TextRasterizer& text) : text_(text) {}
  std::vector<FontSpec> rendered;

  TextImage Render(std::string_view utf8, const FontSpec& font) override {
    rendered.push_back(font);
    return text_.Render(utf8, font);
  }
  int Width(std::string_view utf8, const FontSpec& font) override { return text_.Width(utf8, font); }
  int LineHeight(const FontSpec& font) override { return text_.LineHeight(font); }

 private:
  TextRasterizer& text_;
};

// The longest line there is: player 2 at the table, both on seven points,
// player 2 with the black.
std::string LongestScoreLine() {
  auto t = testing::StartedGame();
  GameState& s = t->state();
  s.currentPlayer = 1;
  s.firstPocketed = 1;
  s.players[0].group = Solid;
  s.players[1].group = Stripe;
  s.players[0].points = 7;
  s.players[1].points = 7;
  s.players[0].blackPotted = false;
  s.players[1].blackPotted = true;
  return ScoreLineText(s);
}

TEST(OverlayFonts, TheLongestScoreLineIsNeverCut) {
  using namespace status_line;
  const std::string line = LongestScoreLine();
  ASSERT_EQ(line.size(), 128u);
  struct WidthCase {
    int width;
    double scale;
    bool fullCell;
  };
  const WidthCase cases[] = {
      {870, 1.0, false},   // the restored window: too narrow for either face's 30 pixels
      {1920, 1.0, true},   // a maximised window: room for the full cell
      {640, 1.0, false},
      {1740, 2.0, false},  // the restored window on a doubled desktop
      {3840, 2.0, true},
  };
  for (const Installed& fonts : FontSets()) {
    const testing::FontSet set(fonts.folders);
    TextSdlTtf text(set.ConfigFile());
    for (const WidthCase& c : cases) {
      SCOPED_TRACE(std::string(fonts.what) + ", " + std::to_string(c.width) + " at scale " +
                   std::to_string(c.scale));
      RecordingText recording(text);
      const ComposedImage bar = ComposeStatusLine(line, c.width, c.scale, recording);
      EXPECT_FALSE(bar.textFailure);
      EXPECT_EQ(bar.image.height, ScaledPixels(kHeight, c.scale));
      ASSERT_EQ(recording.rendered.size(), 1u);
      const FontSpec font = recording.rendered[0];
      const int full = ScaledPixels(kFont.height, c.scale);
      EXPECT_EQ(font.height == full, c.fullCell) << font.height;

      // The whole line fits, its last letters are drawn, and a cell one
      // pixel taller would not have fitted.
      const int left = ScaledPixels(kTextLeft, c.scale);
      const int width = text.Width(line, font);
      EXPECT_LE(left + width, c.width);
      bool tailDrawn = false;
      for (int x = left + width - width / 64; x < left + width; ++x) {
        for (int y = 0; y < bar.image.height; ++y) tailDrawn = tailDrawn || !Is(bar.image, x, y, kButtonFace);
      }
      EXPECT_TRUE(tailDrawn);
      if (font.height < full) {
        EXPECT_GT(left + text.Width(line, {kFont.face, font.height + 1, kFont.measure}), c.width);
      }
    }
  }
}

// The overlays alone over a black client area of 870 x 640.
RgbImage DrawOverlays(Overlays& overlays, bool help, std::optional<std::string>& failure) {
  OffscreenContext offscreen(870, 640);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  failure = overlays.Draw({"Spieler 1", help, kHelpLines}, 870, 640, 1.0);
  const std::vector<uint8_t> rgba = offscreen.ReadPixels();
  RgbImage image{870, 640, {}};
  for (size_t i = 0; i < rgba.size(); i += 4) image.pixels.insert(image.pixels.end(), &rgba[i], &rgba[i + 3]);
  return image;
}

TEST(OverlayFonts, WithoutAnyFontTheBarAndPanelAreDrawnBare) {
  const testing::FontSet noFonts({});
  TextSdlTtf text(noFonts.ConfigFile());
  Overlays overlays(text);
  std::optional<std::string> failure;
  const RgbImage picture = DrawOverlays(overlays, true, failure);
  EXPECT_EQ(failure, "no font found for \"Times New Roman\" or \"MS Sans Serif\"");
  EXPECT_FALSE(InkInRows(picture, 640 - 37, 640, status_line::kButtonFace));
  for (int x = 208; x < 208 + 289; ++x) {
    for (int y = 152; y < 152 + 185; ++y) ASSERT_TRUE(Is(picture, x, y, help_panel::kNavy)) << x << ", " << y;
  }
  // Shown once: the next frame keeps the bare pictures.
  DrawOverlays(overlays, true, failure);
  EXPECT_FALSE(failure);
}

TEST(OverlayFonts, AFaceRemovedWhileRunningLeavesThePanelBare) {
  // The game's own copies of the faces, so that one can be taken away after
  // the status line has been set and before the panel is first shown.
  testing::TempFolder copies;
  for (const char* face : {"LiberationSerif-Regular.ttf", "LiberationSans-Regular.ttf"}) {
    std::filesystem::copy_file(testing::LiberationFolders().at(0) + "/" + face, copies / face);
  }
  const testing::FontSet set({copies.path()});
  TextSdlTtf text(set.ConfigFile());
  Overlays overlays(text);
  std::optional<std::string> failure;
  DrawOverlays(overlays, false, failure);
  EXPECT_FALSE(failure);

  std::filesystem::remove(copies / "LiberationSans-Regular.ttf");
  const RgbImage picture = DrawOverlays(overlays, true, failure);
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->find("LiberationSans-Regular.ttf"), std::string::npos) << *failure;
  for (int x = 208; x < 208 + 289; ++x) {
    for (int y = 152; y < 152 + 185; ++y) ASSERT_TRUE(Is(picture, x, y, help_panel::kNavy)) << x << ", " << y;
  }
  // The score line still has its text.
  EXPECT_TRUE(InkInRows(picture, 640 - 37, 640, status_line::kButtonFace));
  DrawOverlays(overlays, true, failure);
  EXPECT_FALSE(failure);
}

}  // namespace
}  // namespace quorvil

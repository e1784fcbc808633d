// The status line and the help panel over the 3D picture: their places and
// colours, their clipping to small client areas, and the GL state they must
// leave exactly as the scene left it.
#include "render/overlays.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "physics/frame_steps.h"
#include "render/frame.h"
#include "render/help_text.h"
#include "render/offscreen_context.h"
#include "render/png_writer.h"
#include "render/snapshot.h"
#include "support/test_game.h"
#include "tests/render/picture_probe.h"

namespace quorvil {
namespace {

using testing::Pixel;
using testing::Picture;

bool Is(Pixel p, Rgb c) { return p.r == c.r && p.g == c.g && p.b == c.b; }

constexpr Rgb kNavy = help_panel::kNavy;
constexpr Rgb kFace = status_line::kButtonFace;

struct PlaceCase {
  const char* what;
  int x, y;
  bool help;
  bool navy;
  bool face;
};

TEST(Overlays, StatusLineAndHelpPanelLieWhereTheWindowPutsThem) {
  constexpr int w = 870, h = 640;
  const PlaceCase cases[] = {
      {"status line, bottom left", 0, h - 1, false, false, true},
      {"status line, top right", w - 1, h - 37, false, false, true},
      {"just above the status line", w - 1, h - 38, false, false, false},
      {"panel hidden", 300, 330, false, false, false},
      {"panel top left", 208, 152, true, true, false},
      {"panel bottom right", 208 + 288, 152 + 184, true, true, false},
      {"left of the panel", 207, 200, true, false, false},
      {"above the panel", 300, 151, true, false, false},
      {"right of the panel", 208 + 289, 200, true, false, false},
      {"below the panel", 300, 152 + 185, true, false, false},
  };
  auto t = testing::StartedGame();
  for (bool help : {false, true}) {
    const Picture picture = testing::Snap(*t, w, h, t->state().scoreLine, help);
    for (const PlaceCase& c : cases) {
      if (c.help != help) continue;
      SCOPED_TRACE(c.what);
      const Pixel p = picture.At(c.x, c.y);
      EXPECT_EQ(Is(p, kNavy), c.navy) << p;
      EXPECT_EQ(Is(p, kFace), c.face) << p;
    }
  }
}

bool Near(Pixel p, Rgb c) {
  return std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) < 60;
}

// Columns of the rectangle [x0, x1) x [y0, y1) that hold a pixel near the
// colour.
std::vector<int> ColumnsNear(const Picture& picture, int x0, int x1, int y0, int y1, Rgb colour) {
  std::vector<int> columns;
  for (int x = x0; x < x1; ++x) {
    for (int y = y0; y < y1; ++y) {
      if (Near(picture.At(x, y), colour)) {
        columns.push_back(x);
        break;
      }
    }
  }
  return columns;
}

TEST(Overlays, TextIsSetLeftAlignedAndInItsColours) {
  auto t = testing::StartedGame();
  const Picture picture = testing::Snap(*t, 870, 640, "Spieler 1", true);
  const std::vector<int> status = ColumnsNear(picture, 0, 870, 640 - 37, 640, status_line::kButtonText);
  ASSERT_FALSE(status.empty());
  EXPECT_GE(status.front(), status_line::kTextLeft);
  EXPECT_LE(status.front(), status_line::kTextLeft + 6);
  EXPECT_LT(status.back(), 200);  // one short word
  // White text on the panel, starting after the lines' two leading blanks.
  const std::vector<int> help = ColumnsNear(picture, 208, 208 + 289, 152, 152 + 185, help_panel::kWhite);
  ASSERT_FALSE(help.empty());
  EXPECT_GT(help.front(), 208 + help_panel::kMarginX + 2);
  EXPECT_LT(help.front(), 208 + help_panel::kMarginX + 12);
}

TEST(Overlays, AllThirteenHelpLinesFitThePanel) {
  // With the faces the game asks for, every line fits the panel's width, so
  // the thirteen lines take thirteen line places and the last one,
  // "  ESC: neues Spiel", shows whole above the panel's bottom edge: each
  // place holds white text exactly where its line is not empty.
  auto t = testing::StartedGame();
  const Picture picture = testing::Snap(*t, 870, 640, "", true);
  const int lineHeight = testing::SharedText().LineHeight(help_panel::kFont);
  const int textTop = 152 + help_panel::kMarginY;
  ASSERT_LE(textTop + 13 * lineHeight, 152 + 185);
  for (int place = 0; place <= 13 && textTop + place * lineHeight < 152 + 185; ++place) {
    SCOPED_TRACE("line place " + std::to_string(place));
    const int top = textTop + place * lineHeight;
    const bool text = !ColumnsNear(picture, 208, 208 + 289, top, std::min(top + lineHeight, 152 + 185),
                                   help_panel::kWhite)
                           .empty();
    EXPECT_EQ(text, place < 13 && !kHelpLines[size_t(place)].empty());
  }
}

TEST(Overlays, SmallClientAreasShowWhatFits) {
  struct SizeCase {
    int w, h;
    int navyX, navyY;  // a panel pixel that stays visible, or -1
  };
  const SizeCase cases[] = {
      {300, 200, 250, 155},  // the panel reaches past the right and bottom edges
      {209, 153, 208, 152},  // one pixel of the panel
      {100, 100, -1, -1},    // the panel lies wholly outside
      {1, 1, -1, -1},
      {870, 20, -1, -1},  // lower than the status line
  };
  auto t = testing::StartedGame();
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    const Picture picture = testing::Snap(*t, c.w, c.h, "Spieler 1", true);
    if (c.navyX >= 0) {
      EXPECT_TRUE(Is(picture.At(c.navyX, c.navyY), kNavy)) << picture.At(c.navyX, c.navyY);
    }
    if (c.h < 37 && c.w > 208) {
      // The status line fills what there is; the panel lies below its top.
      EXPECT_TRUE(Is(picture.At(c.w - 1, 0), kFace)) << picture.At(c.w - 1, 0);
    }
    EXPECT_TRUE(Is(picture.At(0, c.h - 1), kFace)) << picture.At(0, c.h - 1);
  }
}

// Draws frames into one context, with or without the overlays between them,
// and returns the last frame's picture before any overlay.
std::vector<uint8_t> SecondFrame(const testing::TestGame& t, bool overlaysBetween) {
  OffscreenContext offscreen(400, 300);
  RenderContext render;
  Overlays overlays(testing::SharedText());
  const FrameToDraw frame = FrameOf(t.game, t.pictures, {400, 300});
  DrawFrame(frame, render);
  if (overlaysBetween) overlays.Draw({"Spieler 1", true, kHelpLines}, 400, 300, 1.0);
  DrawFrame(frame, render);
  return offscreen.ReadPixels();
}

TEST(Overlays, NextFrameIsDrawnAsIfTheyWereNotThere) {
  auto t = testing::StartedGame();
  // Markers put texturing on before the holes: the state the scene hands
  // from one frame to the next matters most then.
  t->state().players[0].blackPocket = 2;
  const std::vector<uint8_t> plain = SecondFrame(*t, false);
  const std::vector<uint8_t> withOverlays = SecondFrame(*t, true);
  EXPECT_TRUE(plain == withOverlays);
}

TEST(Overlays, LeaveTheSceneStateAsTheyFoundIt) {
  auto t = testing::StartedGame();
  OffscreenContext offscreen(400, 300);
  RenderContext render;
  Overlays overlays(testing::SharedText());
  DrawFrame(FrameOf(t->game, t->pictures, {400, 300}), render);

  const GLenum integers[] = {GL_MATRIX_MODE, GL_SHADE_MODEL, GL_TEXTURE_2D, GL_LIGHTING,
                             GL_DEPTH_TEST, GL_BLEND, GL_UNPACK_ALIGNMENT, GL_UNPACK_ROW_LENGTH,
                             GL_DITHER};
  const GLenum floats[] = {GL_CURRENT_RASTER_POSITION, GL_CURRENT_COLOR, GL_CURRENT_TEXTURE_COORDS,
                           GL_VIEWPORT, GL_MODELVIEW_MATRIX, GL_PROJECTION_MATRIX};
  auto snapshot = [&] {
    std::vector<double> values;
    for (GLenum e : integers) {
      GLint v[4] = {};
      glGetIntegerv(e, v);
      values.insert(values.end(), v, v + 4);
    }
    for (GLenum e : floats) {
      GLfloat v[16] = {};
      glGetFloatv(e, v);
      values.insert(values.end(), v, v + 16);
    }
    GLfloat diffuse[4] = {};
    glGetMaterialfv(GL_BACK, GL_DIFFUSE, diffuse);
    values.insert(values.end(), diffuse, diffuse + 4);
    return values;
  };
  const std::vector<double> before = snapshot();
  overlays.Draw({"Spieler 1", true, kHelpLines}, 400, 300, 1.0);
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The overlays alone over a black client area.
Picture OverlaysAlone(Overlays& overlays, const OverlayContent& content, int w, int h, double scale,
                      std::optional<std::string>* failure = nullptr) {
  OffscreenContext offscreen(w, h);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  std::optional<std::string> reported = overlays.Draw(content, w, h, scale);
  if (failure != nullptr) *failure = std::move(reported);
  return {w, h, offscreen.ReadPixels()};
}

TEST(Overlays, TheDesktopScaleGrowsPlacesAndSizes) {
  constexpr int w = 1200, h = 800;
  struct ScaleCase {
    const char* what;
    double scale;
    int x, y;
    bool navy;
    bool face;
  };
  const ScaleCase cases[] = {
      {"bar top at 1.0", 1.0, 600, h - 37, false, true},
      {"above the bar at 1.0", 1.0, 600, h - 38, false, false},
      {"bar top at 2.0", 2.0, 1199, h - 74, false, true},
      {"above the bar at 2.0", 2.0, 1199, h - 75, false, false},
      {"panel top left at 2.0", 2.0, 416, 304, true, false},
      {"panel bottom right at 2.0", 2.0, 416 + 577, 304 + 369, true, false},
      {"left of the panel at 2.0", 2.0, 415, 400, false, false},
      {"above the panel at 2.0", 2.0, 500, 303, false, false},
      {"right of the panel at 2.0", 2.0, 416 + 578, 400, false, false},
      {"below the panel at 2.0", 2.0, 500, 304 + 370, false, false},
      {"panel top left at 1.5", 1.5, 312, 228, true, false},
      {"left of the panel at 1.5", 1.5, 311, 300, false, false},
      {"bar top at 1.5", 1.5, 600, h - 56, false, true},  // 55.5 rounds up
      {"above the bar at 1.5", 1.5, 600, h - 57, false, false},
  };
  Overlays overlays(testing::SharedText());
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Picture picture = OverlaysAlone(overlays, {"Spieler 1", true, kHelpLines}, w, h, c.scale);
    const Pixel p = picture.At(c.x, c.y);
    EXPECT_EQ(Is(p, kNavy), c.navy) << p;
    EXPECT_EQ(Is(p, kFace), c.face) << p;
  }
}

// The rows [y0, y1) that hold a pixel near the colour: how tall the ink is.
int InkHeight(const Picture& picture, int y0, int y1, Rgb colour) {
  int first = -1, last = -1;
  for (int y = y0; y < y1; ++y) {
    if (ColumnsNear(picture, 0, picture.width, y, y + 1, colour).empty()) continue;
    if (first < 0) first = y;
    last = y;
  }
  return first < 0 ? 0 : last - first + 1;
}

TEST(Overlays, AtEachScaleThePanelLiesWholeAboveTheStatusLine) {
  // The overlays with the panel shown: in the restored window grown by the
  // scale (870 x 640 and its multiples), in it as a 1600 x 1200 work area
  // cuts it down (frame taken off), maximised on a 1280 x 1024 screen, and
  // in the unscaled 868 x 615 client area the doubled overlays once got.
  // They are measured alone over black, where nothing else is navy; the
  // whole frames stay in the tests' temporary folder for a look.
  struct ScaleCase {
    const char* name;
    double scale;
    int w, h;
    bool grown;  // 870 x 640 times the scale
  };
  const ScaleCase cases[] = {
      {"1_restored", 1.0, 870, 640, true},
      {"1_maximised", 1.0, 1280, 1005, false},
      {"1.5_restored", 1.5, 1305, 960, true},
      {"1.5_restored_in_1600x1200", 1.5, 1303, 935, false},
      {"1.5_maximised", 1.5, 1280, 1005, false},
      {"2_restored", 2.0, 1740, 1280, true},
      {"2_restored_in_1600x1200", 2.0, 1598, 1175, false},
      {"2_maximised", 2.0, 1280, 1005, false},
      {"2_unscaled_window", 2.0, 868, 615, false},
  };
  auto t = testing::StartedGame();
  const std::string score = t->state().scoreLine;
  Overlays overlays(testing::SharedText());
  int unscaledInk = 0;
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> frame = RenderSnapshot(
        FrameOf(t->game, t->pictures, {c.w, c.h, true, c.scale}), testing::SharedText());
    WritePngRgba(::testing::TempDir() + "quorvil_overlays_" + c.name + ".png", c.w, c.h, frame.data());
    const Picture picture = OverlaysAlone(overlays, {score, true, kHelpLines}, c.w, c.h, c.scale);
    const OverlayLayout layout = LayOutOverlays(c.w, c.h, c.scale);
    const int barTop = c.h - layout.statusHeight;

    // The panel's navy is exactly its box, whole, above the status line.
    PixelBox navy{c.w, c.h, 0, 0};
    int right = -1, bottom = -1;
    for (int y = 0; y < c.h; ++y) {
      for (int x = 0; x < c.w; ++x) {
        if (!Is(picture.At(x, y), kNavy)) continue;
        navy.left = std::min(navy.left, x);
        navy.top = std::min(navy.top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
    }
    navy.width = right + 1 - navy.left;
    navy.height = bottom + 1 - navy.top;
    EXPECT_EQ(navy, layout.panel) << navy.left << ", " << navy.top << ", " << navy.width << " x " << navy.height;
    EXPECT_LT(right, c.w);
    EXPECT_LT(bottom, barTop);
    // The status line is there along its whole top row, and only from it.
    for (int x : {0, c.w / 2, c.w - 1}) {
      EXPECT_TRUE(Is(picture.At(x, barTop), kFace)) << x << ": " << picture.At(x, barTop);
      EXPECT_FALSE(Is(picture.At(x, barTop - 1), kFace)) << x << ": " << picture.At(x, barTop - 1);
    }

    // In a window grown with the bar, the score's letters grow with it. (A
    // score wider than its line is set smaller to stay whole, in the same
    // proportion at every scale.)
    const int ink = InkHeight(picture, barTop, c.h, status_line::kButtonText);
    if (c.scale == 1.0 && c.grown) unscaledInk = ink;
    if (c.grown) {
      EXPECT_NEAR(ink, c.scale * unscaledInk, 2.0) << "at 1.0: " << unscaledInk;
    }
  }
}

// Text that can never be set; counts how often it is asked.
class NoText : public TextRasterizer {
 public:
  int calls = 0;
  TextImage Render(std::string_view, const FontSpec&) override { Fail(); }
  int Width(std::string_view, const FontSpec&) override { Fail(); }
  int LineHeight(const FontSpec&) override { Fail(); }

 private:
  [[noreturn]] void Fail() {
    ++calls;
    throw TextUnavailable("no font found for \"Times New Roman\"");
  }
};

TEST(Overlays, TextThatCannotBeSetIsReportedOnceAndNotTriedEveryFrame) {
  constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();
  struct FrameCase {
    const char* what;
    std::string_view status;
    bool help;
    int width;
    double scale;
    bool composes;  // so tries the text again and reports
  };
  const FrameCase frames[] = {
      {"first frame", "Spieler 1", false, 400, 1.0, true},
      {"the same again", "Spieler 1", false, 400, 1.0, false},
      {"help shown", "Spieler 1", true, 400, 1.0, true},
      {"both again", "Spieler 1", true, 400, 1.0, false},
      {"new score", "Spieler 2", true, 400, 1.0, true},
      {"wider window", "Spieler 2", true, 500, 1.0, true},
      {"new scale", "Spieler 2", false, 500, 2.0, true},
      {"a scale that is no number counts as 1.0", "Spieler 2", false, 500, kNoNumber, true},
      {"and is the same the next time", "Spieler 2", false, 500, kNoNumber, false},
  };
  NoText text;
  Overlays overlays(text);
  for (const FrameCase& c : frames) {
    SCOPED_TRACE(c.what);
    const int callsBefore = text.calls;
    std::optional<std::string> failure;
    const Picture picture = OverlaysAlone(overlays, {c.status, c.help, kHelpLines}, c.width, 400, c.scale,
                                          &failure);
    EXPECT_EQ(text.calls > callsBefore, c.composes);
    if (c.composes) {
      EXPECT_EQ(failure, "no font found for \"Times New Roman\"");
    } else {
      EXPECT_FALSE(failure);
    }
    // The backgrounds are there all the same.
    EXPECT_TRUE(Is(picture.At(c.width - 1, 399), kFace)) << picture.At(c.width - 1, 399);
    EXPECT_TRUE(Is(picture.At(4, 399 - 10), kFace)) << picture.At(4, 399 - 10);
    if (c.help) {
      EXPECT_TRUE(Is(picture.At(300, 200), kNavy)) << picture.At(300, 200);
    }
  }
}

TEST(DrawFrame, EmptyClientAreaDrawsNothing) {
  auto t = testing::StartedGame();
  OffscreenContext offscreen(64, 48);
  RenderContext render;
  Overlays overlays(testing::SharedText());
  glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  const std::vector<uint8_t> cleared = offscreen.ReadPixels();
  for (auto [w, h] : {std::pair{64, 0}, std::pair{0, 48}, std::pair{0, 0}}) {
    DrawFrame(FrameOf(t->game, t->pictures, {w, h}), render);
    overlays.Draw({"Spieler 1", true, kHelpLines}, w, h, 1.0);
  }
  EXPECT_TRUE(offscreen.ReadPixels() == cleared);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
}  // namespace quorvil

// Where the overlays go at each desktop scale: the status line and its text
// grow with the scale; the help panel grows as far as it fits whole above
// the status line, and never shrinks below its unscaled size.
#include "render/overlay_layout.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace quorvil {
namespace {

struct LayoutCase {
  const char* what;
  double scale;
  int clientWidth, clientHeight;
  PixelBox panel;
  int statusHeight;
  int statusCell;  // the status text's cell height
  int panelFont;   // the panel text's character height
};

TEST(LayOutOverlays, PlacesAndSizesForEachScaleAndClientArea) {
  const LayoutCase cases[] = {
      // At 96 dpi the panel has its place and size whatever the window.
      {"restored at 1", 1.0, 870, 640, {208, 152, 289, 185}, 37, 30, 11},
      {"maximised at 1", 1.0, 1280, 1005, {208, 152, 289, 185}, 37, 30, 11},
      {"too small even at 1: cut at the edges", 1.0, 300, 200, {208, 152, 289, 185}, 37, 30, 11},
      // Everything grows by half; 55.5 rounds up, the panel's 16.5 down.
      {"maximised at 1.5", 1.5, 1280, 1005, {312, 228, 434, 278}, 56, 45, 16},
      {"restored at 1.5 on 1600 x 1200", 1.5, 1303, 935, {312, 228, 434, 278}, 56, 45, 16},
      {"870 x 640 at 1.5 still has room", 1.5, 870, 640, {312, 228, 434, 278}, 56, 45, 16},
      // Doubled where the panel fits.
      {"maximised at 2", 2.0, 1280, 1005, {416, 304, 578, 370}, 74, 60, 22},
      {"restored at 2 on 1600 x 1200", 2.0, 1598, 1175, {416, 304, 578, 370}, 74, 60, 22},
      {"restored at 2 on 1280 x 1024", 2.0, 1278, 1000, {416, 304, 578, 370}, 74, 60, 22},
      // The panel alone shrinks: its bottom edge on the status line's top
      // (541 / 337 = 1.605), or its right edge on the client area's
      // (900 / 497 = 1.811). The status line keeps the desktop's scale.
      {"unscaled restored window at 2", 2.0, 868, 615, {334, 244, 464, 297}, 74, 60, 17},
      {"low window at 2", 2.0, 1600, 700, {386, 282, 537, 344}, 74, 60, 20},
      {"narrow window at 2", 2.0, 900, 1000, {377, 275, 523, 335}, 74, 60, 19},
      {"no room even at 1: the unscaled panel, cut", 2.0, 600, 400, {208, 152, 289, 185}, 74, 60, 11},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    const OverlayLayout layout = LayOutOverlays(c.clientWidth, c.clientHeight, c.scale);
    EXPECT_EQ(layout.panel, c.panel) << layout.panel.left << ", " << layout.panel.top << ", "
                                     << layout.panel.width << " x " << layout.panel.height;
    EXPECT_EQ(layout.statusHeight, c.statusHeight);
    EXPECT_EQ(layout.statusFont.height, c.statusCell);
    EXPECT_EQ(layout.statusFont.measure, HeightMeasure::Cell);
    EXPECT_EQ(layout.panelFont.height, c.panelFont);
    EXPECT_EQ(layout.panelFont.measure, HeightMeasure::Character);
    // The panel's picture is composed at its own scale: the same box.
    EXPECT_EQ(HelpPanelBox(layout.panelScale), layout.panel);
  }
}

TEST(LayOutOverlays, ThePanelFitsAboveTheStatusLineAsLargeAsItCan) {
  // Every client area from the unscaled panel's bounds to well past the
  // doubled one: the panel lies whole above the status line, at the
  // desktop's scale where that fits; where it is shrunk, it touches the
  // status line or the right edge.
  for (double scale : {1.25, 1.5, 2.0, 3.0}) {
    const int statusHeight = StatusLineHeight(scale);
    for (int width = 497; width <= 1600; width += 7) {
      for (int height = 337 + statusHeight; height <= 1300; height += 11) {
        SCOPED_TRACE(std::to_string(scale) + ": " + std::to_string(width) + " x " + std::to_string(height));
        const OverlayLayout layout = LayOutOverlays(width, height, scale);
        const int right = layout.panel.left + layout.panel.width;
        const int bottom = layout.panel.top + layout.panel.height;
        ASSERT_LE(right, width);
        ASSERT_LE(bottom, height - statusHeight);
        ASSERT_GE(layout.panelScale, 1.0);
        ASSERT_LE(layout.panelScale, scale);
        if (layout.panelScale < scale) {
          ASSERT_TRUE(right == width || bottom == height - statusHeight) << right << ", " << bottom;
        }
      }
    }
  }
}

TEST(ScaledPixels, RoundsToWholePixelsAndIgnoresNonsense) {
  EXPECT_EQ(ScaledPixels(37, 1.0), 37);
  EXPECT_EQ(ScaledPixels(37, 2.0), 74);
  EXPECT_EQ(ScaledPixels(37, 1.25), 46);  // 46.25
  EXPECT_EQ(ScaledPixels(11, 1.5), 17);   // 16.5 rounds up
  EXPECT_EQ(ScaledPixels(2, 0.1), 1);
  EXPECT_EQ(ScaledPixels(37, 0.0), 37);
  EXPECT_EQ(ScaledPixels(37, -2.0), 37);
  EXPECT_EQ(ScaledPixels(37, std::numeric_limits<double>::quiet_NaN()), 37);
}

}  // namespace
}  // namespace quorvil

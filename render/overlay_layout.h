// Where the status line and the help panel go in the client area, and how
// big they and their fonts are, on a desktop of a given scale: plain
// arithmetic, no text and no GL.
#pragma once

#include "ports/text_rasterizer.h"

namespace quorvil {

// The sizes the window was made for, at 96 pixels per inch.
namespace status_line {
inline constexpr int kHeight = 37;
inline constexpr int kTextLeft = 4;
inline constexpr FontSpec kFont{Face::Serif, 30, HeightMeasure::Cell};
}  // namespace status_line

namespace help_panel {
inline constexpr int kLeft = 208;
inline constexpr int kTop = 152;
inline constexpr int kWidth = 289;
inline constexpr int kHeight = 185;
// The panel's thin frame and the text's own margin inside it.
inline constexpr int kMarginX = 3;
inline constexpr int kMarginY = 2;
inline constexpr FontSpec kFont{Face::Sans, 11, HeightMeasure::Character};
}  // namespace help_panel

// A desktop set to more than 96 pixels per inch has the overlays grown by
// its scale (1.0 at 96 dpi). A scale that is not a positive number counts
// as 1.0.
double UsableScale(double scale);
// A size grown by the scale, rounded to whole pixels and never below one.
int ScaledPixels(int pixels, double scale);

// A rectangle of the client area, counted from its top-left corner.
struct PixelBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// The status line's height and the cell its text is set in at a scale. A
// line too wide for the client area is set in a smaller cell (see
// ComposeStatusLine); the bar keeps its height.
int StatusLineHeight(double scale);
FontSpec StatusLineFont(double scale);

// The help panel at a scale: its box, its margins and its character height
// (the unscaled one grown by the scale, rounded down).
PixelBox HelpPanelBox(double scale);
int HelpPanelMarginX(double scale);
int HelpPanelMarginY(double scale);
FontSpec HelpPanelFont(double scale);

struct OverlayLayout {
  int statusHeight = 0;  // along the bottom edge, as wide as the client area
  FontSpec statusFont;
  // The panel's own scale: the desktop's where the panel fits, else less.
  double panelScale = 1.0;
  PixelBox panel;
  FontSpec panelFont;
};

// The overlays in a client area of the given size. The status line grows
// with the desktop's scale. The help panel grows with it as far as it fits
// whole, at its scaled place, above the status line and inside the client
// area; where the desktop's scale is too much, the panel alone (box,
// margins, font) takes the largest scale that fits, but never less than
// 1.0: the unscaled panel keeps its place and size whatever the window's
// size, and a client area too small even for that cuts it at its edges.
OverlayLayout LayOutOverlays(int clientWidth, int clientHeight, double scale);

}  // namespace quorvil

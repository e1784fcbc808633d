#include "render/overlay_layout.h"

#include <algorithm>
#include <cmath>

namespace quorvil {

double UsableScale(double scale) { return std::isfinite(scale) && scale > 0.0 ? scale : 1.0; }

int ScaledPixels(int pixels, double scale) {
  return std::max(1, static_cast<int>(std::lround(pixels * UsableScale(scale))));
}

int StatusLineHeight(double scale) { return ScaledPixels(status_line::kHeight, scale); }

FontSpec StatusLineFont(double scale) {
  using status_line::kFont;
  return {kFont.face, ScaledPixels(kFont.height, scale), kFont.measure};
}

PixelBox HelpPanelBox(double scale) {
  using namespace help_panel;
  return {ScaledPixels(kLeft, scale), ScaledPixels(kTop, scale), ScaledPixels(kWidth, scale),
          ScaledPixels(kHeight, scale)};
}

int HelpPanelMarginX(double scale) { return ScaledPixels(help_panel::kMarginX, scale); }
int HelpPanelMarginY(double scale) { return ScaledPixels(help_panel::kMarginY, scale); }

FontSpec HelpPanelFont(double scale) {
  using help_panel::kFont;
  // Rounded down: the text grows no faster than the box, so a line made to
  // fit the unscaled panel to the last pixel is not broken in two by half
  // a pixel of character height.
  const int height = static_cast<int>(std::floor(kFont.height * UsableScale(scale)));
  return {kFont.face, std::max(height, 1), kFont.measure};
}

namespace {

// The largest scale, at most the desktop's and at least 1.0, at which the
// panel's box ends within roomWidth and roomHeight.
double HelpPanelScale(int roomWidth, int roomHeight, double scale) {
  const PixelBox full = HelpPanelBox(scale);
  if (scale <= 1.0 || (full.left + full.width <= roomWidth && full.top + full.height <= roomHeight)) {
    return scale;
  }
  // The panel's far edges lie kLeft + kWidth and kTop + kHeight pixels from
  // the corner for each unit of scale. At the scale that puts a far edge on
  // the room's own, place and size round to exactly the room: their
  // fractions add up to a whole, and neither is a half, 497 and 337 being
  // odd.
  constexpr double kRight = help_panel::kLeft + help_panel::kWidth;
  constexpr double kBottom = help_panel::kTop + help_panel::kHeight;
  const double fitting = std::min(roomWidth / kRight, roomHeight / kBottom);
  return std::max(std::min(fitting, scale), 1.0);
}

}  // namespace

OverlayLayout LayOutOverlays(int clientWidth, int clientHeight, double scale) {
  scale = UsableScale(scale);
  OverlayLayout layout;
  layout.statusHeight = StatusLineHeight(scale);
  layout.statusFont = StatusLineFont(scale);
  layout.panelScale = HelpPanelScale(clientWidth, clientHeight - layout.statusHeight, scale);
  layout.panel = HelpPanelBox(layout.panelScale);
  layout.panelFont = HelpPanelFont(layout.panelScale);
  return layout;
}

}  // namespace quorvil

/*
 * Turns mouse moves into view changes, from the pixels moved since the last move: both buttons
 * pan, right zooms, left tilts and spins, and each change asks for a repaint.
 */
#include "ui/mouse.h"

namespace quorvil {

namespace {
constexpr float kPanPerPixel = 5.0f;
constexpr float kZoomPerPixel = 4.0f;
constexpr float kTiltPerPixel = 0.25f;
constexpr float kSpinPerPixel = 0.125f;
}  // namespace

void FormMouseMove(GameHost& host, int32_t x, int32_t y, bool left, bool right) {
  Game& game = host.game;
  ViewFields& view = game.view;
  // All in single precision, as the view fields are kept.
  const float dX = static_cast<float>(x) - game.lastMouseX;
  const float dY = static_cast<float>(y) - game.lastMouseY;
  if (left && right) {
    view.panX = view.panX + dX * kPanPerPixel;
    view.panY = view.panY - dY * kPanPerPixel;
    host.form.RequestRepaint();
  } else if (right) {
    view.viewDistance = view.viewDistance + dY * kZoomPerPixel;
    host.form.RequestRepaint();
  } else if (left) {
    view.viewTilt = view.viewTilt + dY * kTiltPerPixel;
    // Tilt stays within -90 to 0: at -10, a 50-pixel drag gives 2.5, kept at 0.
    if (view.viewTilt > 0.0f) view.viewTilt = 0.0f;
    if (view.viewTilt < -90.0f) view.viewTilt = -90.0f;
    view.viewSpin = view.viewSpin + dX * kSpinPerPixel;
    host.form.RequestRepaint();
  }
  // Stored on every move, even with no button, so a drag starts from the pointer's last place.
  game.lastMouseX = static_cast<float>(x);
  game.lastMouseY = static_cast<float>(y);
}

}  // namespace quorvil

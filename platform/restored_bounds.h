// The window's outer bounds when it is restored from maximised, on a desktop
// of any scale: plain arithmetic, no display.
#pragma once

#include <optional>

namespace quorvil {

// The window's bounds when restored: its outer bounds in pixels, frame
// included, as the window was made for 96 pixels per inch.
struct WindowBounds {
  int left = 367;
  int top = 241;
  int width = 870;
  int height = 640;

  friend bool operator==(const WindowBounds&, const WindowBounds&) = default;
};

// The part of the screen windows may use: the screen less the desktop's
// panels and docks.
struct WorkArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The restored bounds on a desktop of the given scale (1.0 at 96 dpi). At
// 1.0, or a scale below it or no number, the bounds as they are. A scaled
// desktop grows place and size by its scale, so that the scaled overlays
// have room; the size is never larger than the work area, and the place is
// moved as little as keeps the window inside it. Without a work area the
// scaled bounds as they come.
WindowBounds RestoredBoundsAtScale(const WindowBounds& bounds, double scale,
                                   const std::optional<WorkArea>& workArea);

}  // namespace quorvil

#include "platform/restored_bounds.h"

#include <algorithm>
#include <cmath>

namespace quorvil {

namespace {

int Scaled(int pixels, double scale) { return static_cast<int>(std::lround(pixels * scale)); }

// The place along one axis that keeps [place, place + size) inside
// [start, start + room), moved as little as it can be; size is at most room.
int Within(int place, int size, int start, int room) { return std::clamp(place, start, start + room - size); }

}  // namespace

WindowBounds RestoredBoundsAtScale(const WindowBounds& bounds, double scale,
                                   const std::optional<WorkArea>& workArea) {
  if (!std::isfinite(scale) || scale <= 1.0) return bounds;
  WindowBounds scaled{Scaled(bounds.left, scale), Scaled(bounds.top, scale), Scaled(bounds.width, scale),
                      Scaled(bounds.height, scale)};
  if (!workArea || workArea->width <= 0 || workArea->height <= 0) return scaled;
  scaled.width = std::min(scaled.width, workArea->width);
  scaled.height = std::min(scaled.height, workArea->height);
  scaled.left = Within(scaled.left, scaled.width, workArea->left, workArea->width);
  scaled.top = Within(scaled.top, scaled.height, workArea->top, workArea->height);
  return scaled;
}

}  // namespace quorvil

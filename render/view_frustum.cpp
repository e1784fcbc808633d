#include "render/view_frustum.h"

#include <cmath>

namespace quorvil {

namespace {

// Rounding that counts as touching a plane: one table unit, and a tenth of
// a per mille of the sizes that went into the sum, far above what GL's
// 32-bit arithmetic loses.
constexpr double kMarginUnits = 1.0;
constexpr double kRelativeMargin = 1e-4;

}  // namespace

ViewFrustum::ViewFrustum(const double projection[16], const double modelview[16]) {
  // The clip matrix C = projection x modelview; element (row r, column c)
  // at index 4c + r.
  double clip[16];
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) {
      double sum = 0.0;
      for (int k = 0; k < 4; ++k) sum += projection[4 * k + r] * modelview[4 * c + k];
      clip[4 * c + r] = sum;
    }
  }
  // A point p is inside when -w <= x, y, z <= w in clip space: the planes
  // are row 3 plus or minus rows 0, 1 and 2 of C.
  usable_ = true;
  for (int axis = 0; axis < 3; ++axis) {
    for (int side = 0; side < 2; ++side) {
      const double sign = side == 0 ? 1.0 : -1.0;
      auto& plane = planes_[size_t(2 * axis + side)];
      for (int c = 0; c < 4; ++c) plane[size_t(c)] = clip[4 * c + 3] + sign * clip[4 * c + axis];
      const double length = std::hypot(plane[0], plane[1], plane[2]);
      if (!std::isfinite(length) || !std::isfinite(plane[3]) || length == 0.0) {
        usable_ = false;
        continue;
      }
      for (double& coefficient : plane) coefficient /= length;
    }
  }
}

bool ViewFrustum::MayShow(double x, double y, double z, double radius) const {
  if (!usable_) return true;
  for (const auto& plane : planes_) {
    const double terms[4] = {plane[0] * x, plane[1] * y, plane[2] * z, plane[3]};
    const double distance = terms[0] + terms[1] + terms[2] + terms[3];
    const double size = std::abs(terms[0]) + std::abs(terms[1]) + std::abs(terms[2]) + std::abs(terms[3]);
    // A NaN distance fails the comparison below and counts as shown.
    if (distance < -(radius + kMarginUnits + kRelativeMargin * size)) return false;
  }
  return true;
}

}  // namespace quorvil

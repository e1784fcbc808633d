// The part of the table's space the camera shows: the six planes of the
// projection and modelview matrices (sides, near and far), for leaving out
// what lies wholly outside the picture. The test is conservative: anything
// near a plane, or any doubt from odd matrices, counts as possibly shown.
// Plain arithmetic; the drawing hands it the matrices GL holds.
#pragma once

#include <array>

namespace quorvil {

class ViewFrustum {
 public:
  // From column-major 4x4 matrices as GL holds them; points are given in
  // the modelview's own coordinates.
  ViewFrustum(const double projection[16], const double modelview[16]);

  // False only when the sphere lies wholly outside the view, beyond one of
  // the planes by more than a margin for rounding.
  bool MayShow(double x, double y, double z, double radius) const;

 private:
  // a, b, c, d of a x + b y + c z + d >= 0 for the points inside.
  std::array<std::array<double, 4>, 6> planes_{};
  bool usable_ = false;
};

}  // namespace quorvil

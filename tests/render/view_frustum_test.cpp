// Which spheres the view leaves out: only those wholly beyond one of its six
// planes by more than a margin for rounding (a table unit, a little more far
// off); anything touching the picture, cut by the near or far plane, or
// unclear (not-a-number, odd matrices) is drawn.
#include "render/view_frustum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace quorvil {
namespace {

constexpr double kAspect = 4.0 / 3.0;
constexpr double kNear = 10.0;
constexpr double kFar = 10000.0;
const double kTanHalfY = std::tan(25.0 * std::numbers::pi / 180.0);
const double kTanHalfX = kTanHalfY * kAspect;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The frame's projection, gluPerspective(50, 4/3, 10, 10000), column-major.
struct Matrix {
  double m[16] = {};
};

Matrix Perspective() {
  Matrix p;
  const double f = 1.0 / kTanHalfY;
  p.m[0] = f / kAspect;
  p.m[5] = f;
  p.m[10] = (kFar + kNear) / (kNear - kFar);
  p.m[11] = -1.0;
  p.m[14] = 2.0 * kFar * kNear / (kNear - kFar);
  return p;
}

Matrix Translation(double x, double y, double z) {
  Matrix t;
  t.m[0] = t.m[5] = t.m[10] = t.m[15] = 1.0;
  t.m[12] = x;
  t.m[13] = y;
  t.m[14] = z;
  return t;
}

struct Point {
  double x, y, z;
};

// A point on a side plane of the view at the given depth, moved `out` units
// outwards along the plane's normal (negative: inwards).
Point BeyondSide(double sx, double sy, double depth, double out) {
  // Inward normals of the planes x = +-tanX * -z and y = +-tanY * -z.
  const double nx = -sx / std::hypot(1.0, kTanHalfX);
  const double ny = -sy / std::hypot(1.0, kTanHalfY);
  const double nzx = -std::abs(sx) * kTanHalfX / std::hypot(1.0, kTanHalfX);
  const double nzy = -std::abs(sy) * kTanHalfY / std::hypot(1.0, kTanHalfY);
  const Point onPlane{sx * kTanHalfX * depth, sy * kTanHalfY * depth, -depth};
  return {onPlane.x - out * nx, onPlane.y - out * ny, onPlane.z - out * (nzx + nzy)};
}

struct Case {
  const char* what;
  Point centre;
  double radius;
  bool shown;
};

TEST(ViewFrustum, LeavesOutOnlySpheresWhollyBeyondAPlane) {
  const Matrix projection = Perspective();
  const Matrix identity = Translation(0, 0, 0);
  const ViewFrustum view(projection.m, identity.m);
  const double r = 28.5;
  const Case cases[] = {
      {"straight ahead", {0, 0, -1000}, r, true},
      {"touching the left edge from outside", BeyondSide(-1, 0, 1000, r - 1.0), r, true},
      {"beyond the left edge by less than the margin", BeyondSide(-1, 0, 1000, r + 0.5), r, true},
      {"beyond the left edge", BeyondSide(-1, 0, 1000, r + 2.0), r, false},
      {"beyond the right edge", BeyondSide(1, 0, 3000, r + 2.0), r, false},
      {"beyond the top edge", BeyondSide(0, 1, 500, r + 2.0), r, false},
      {"beyond the bottom edge", BeyondSide(0, -1, 50, r + 2.0), r, false},
      {"touching the bottom edge", BeyondSide(0, -1, 50, r - 1.0), r, true},
      {"behind the eye", {0, 0, 100}, r, false},
      {"around the eye", {0, 0, 0}, r, true},
      {"cut by the near plane", {0, 0, -kNear + 20.0}, r, true},
      {"beyond the far plane", {0, 0, -kFar - r - 10.0}, r, false},
      {"cut by the far plane", {0, 0, -kFar - r + 1.0}, r, true},
      {"not a number", {kNaN, 0, -1000}, r, true},
      {"no bound on its size", {0, 0, 100}, kInfinity, true},
      {"a size that is not a number", {0, 0, 100}, kNaN, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(view.MayShow(c.centre.x, c.centre.y, c.centre.z, c.radius), c.shown) << c.what;
  }
}

TEST(ViewFrustum, PlanesFollowTheModelview) {
  // The camera 2000 units up the z axis of the modelview's coordinates.
  const Matrix projection = Perspective();
  const Matrix moved = Translation(0, 0, -2000);
  const ViewFrustum view(projection.m, moved.m);
  EXPECT_TRUE(view.MayShow(0, 0, 0, 10));
  EXPECT_FALSE(view.MayShow(0, 0, 2100, 10));
  EXPECT_FALSE(view.MayShow(2000, 0, 0, 10));
}

TEST(ViewFrustum, OddMatricesLeaveNothingOut) {
  const Matrix zero;
  const Matrix identity = Translation(0, 0, 0);
  const Matrix notANumber = [] {
    Matrix p = Perspective();
    p.m[0] = kNaN;
    return p;
  }();
  for (const Matrix* projection : {&zero, &notANumber}) {
    const ViewFrustum view(projection->m, identity.m);
    EXPECT_TRUE(view.MayShow(0, 0, 100, 1));
    EXPECT_TRUE(view.MayShow(1e9, 1e9, 1e9, 1));
  }
}

}  // namespace
}  // namespace quorvil

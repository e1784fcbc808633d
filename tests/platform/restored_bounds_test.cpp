// The restored window on a scaled desktop: 870 x 640 at (367, 241) grown by
// the scale, never larger than the work area and kept inside it; unscaled,
// exactly the bounds the window was made for.
#include "platform/restored_bounds.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace quorvil {
namespace {

struct BoundsCase {
  const char* what;
  double scale;
  std::optional<WorkArea> workArea;
  WindowBounds expected;
};

TEST(RestoredBoundsAtScale, GrowWithTheScaleInsideTheWorkArea) {
  constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();
  const WorkArea screen1600{0, 0, 1600, 1200};
  const BoundsCase cases[] = {
      {"unscaled", 1.0, screen1600, {367, 241, 870, 640}},
      // Even where it reaches past a small screen: the bounds the game has
      // always had.
      {"unscaled on a small screen", 1.0, WorkArea{0, 0, 800, 600}, {367, 241, 870, 640}},
      {"a scale that is no number", kNoNumber, screen1600, {367, 241, 870, 640}},
      {"below 1", 0.5, screen1600, {367, 241, 870, 640}},
      // 1305 x 960 at (551, 362) would end at 1856, 1322: moved back in.
      {"1.5 on 1600 x 1200", 1.5, screen1600, {295, 240, 1305, 960}},
      {"1.5 under a top panel", 1.5, WorkArea{0, 30, 1920, 1050}, {551, 120, 1305, 960}},
      // 1740 x 1280 does not fit: the whole work area.
      {"2 on 1600 x 1200", 2.0, screen1600, {0, 0, 1600, 1200}},
      {"2 on 1280 x 1024", 2.0, WorkArea{0, 0, 1280, 1024}, {0, 0, 1280, 1024}},
      {"2 beside a left dock", 2.0, WorkArea{64, 0, 1536, 1200}, {64, 0, 1536, 1200}},
      {"2 with room to spare", 2.0, WorkArea{0, 0, 3840, 2160}, {734, 482, 1740, 1280}},
      {"2 on a second screen", 2.0, WorkArea{3840, 0, 2560, 1440}, {3840, 160, 1740, 1280}},
      {"2 without a work area", 2.0, std::nullopt, {734, 482, 1740, 1280}},
  };
  for (const BoundsCase& c : cases) {
    SCOPED_TRACE(c.what);
    const WindowBounds b = RestoredBoundsAtScale(WindowBounds{}, c.scale, c.workArea);
    EXPECT_EQ(b, c.expected) << b.left << " " << b.top << " " << b.width << " " << b.height;
  }
}

}  // namespace
}  // namespace quorvil

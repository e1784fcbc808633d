// Offscreen snapshots: the sizes they take, the PNG they write, and that
// quorvil-sim's snap is one repaint of the frame's state steps.
#include "render/snapshot.h"

#include <png.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "support/test_game.h"
#include "tests/render/picture_probe.h"
#include "tests/tools/sim_process.h"

namespace quorvil {
namespace {

// A started game with the cue ball rolling, so a repaint would turn it.
std::unique_ptr<testing::TestGame> RollingGame() {
  // A placed ball with ballsMoving set gives a state that a repaint would advance, so the size
  // tests also exercise a frame in motion.
  auto t = testing::StartedGame();
  testing::PlaceBall(t->state(), kCueSlot, 0.0f, -585.0f, 3.0f, 4.0f);
  t->state().ballsMoving = true;
  return t;
}

TEST(RenderSnapshot, RefusesSizesOutsideOneTo8192) {
  // Each pair has one side at zero, negative or one past 8192, covering both bounds on each axis.
  const std::pair<int, int> refused[] = {{0, 10}, {10, 0}, {-1, 10}, {8193, 10}, {10, 8193}};
  for (auto [w, h] : refused) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    auto t = testing::StartedGame();
    EXPECT_THROW(RenderSnapshot(FrameOf(t->game, t->pictures, {w, h}), testing::SharedText()),
                 std::invalid_argument);
  }
}

TEST(RenderSnapshot, TakesTheExtremeSizes) {
  const std::pair<int, int> taken[] = {{1, 1}, {8192, 1}, {1, 8192}};
  for (auto [w, h] : taken) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    auto t = RollingGame();
    // The expected length is width x height x 4 RGBA bytes, e.g. 8192 x 1 gives 32768; computed in
    // size_t to match rgba.size().
    EXPECT_EQ(testing::Snap(*t, w, h).rgba.size(), size_t(w) * size_t(h) * 4);
  }
}

// Zero width and an empty buffer are what ReadPng returns on any failure, so a failed read shows
// as width 0.
struct PngPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

PngPicture ReadPng(const std::string& path) {
  png_image image;
  // The libpng simplified API reads only a png_image that is zeroed and carries PNG_IMAGE_VERSION.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  PngPicture picture;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
  // Setting the format after begin_read makes libpng convert the file to 8-bit RGBA, so
  // PNG_IMAGE_SIZE is width x height x 4.
  image.format = PNG_FORMAT_RGBA;
  picture.rgba.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 lets libpng compute it and store the top row first, so byte 0 is the
  // top-left pixel.
  if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) return {};
  picture.width = int(image.width);
  picture.height = int(image.height);
  return picture;
}

TEST(WriteSnapshot, WritesThePngTopRowFirst) {
  auto t = testing::StartedGame();
  const std::string path = ::testing::TempDir() + "/quorvil_snapshot.png";
  WriteSnapshot(FrameOf(t->game, t->pictures, {120, 90}), path, testing::SharedText());
  const PngPicture png = ReadPng(path);
  ASSERT_EQ(png.width, 120);
  ASSERT_EQ(png.height, 90);
  // The dark blue sky at the top, the status line at the bottom.
  EXPECT_EQ(std::vector<int>(png.rgba.begin(), png.rgba.begin() + 4), (std::vector<int>{0, 0, 51, 255}));
  // The last four bytes are the bottom-right pixel; a file written bottom row first would show the
  // status colour at the start instead.
  const auto last = png.rgba.end() - 4;
  EXPECT_EQ(std::vector<int>(last, last + 4), (std::vector<int>{240, 240, 240, 255}));
  std::filesystem::remove(path);
}

TEST(WriteSnapshot, ReportsAFileItCannotWrite) {
  auto t = testing::StartedGame();
  // The folder does not exist, so opening the file fails.
  const std::string path = ::testing::TempDir() + "/no such folder/frame.png";
  EXPECT_THROW(WriteSnapshot(FrameOf(t->game, t->pictures, {8, 8}), path, testing::SharedText()),
               std::runtime_error);
  // The failure leaves no file at the path.
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(SimSnap, CountsAsOneRepaintAndWritesThePicture) {
  const std::string path = ::testing::TempDir() + "/quorvil_sim_snap.png";
  // Both runs share this opening so their states match up to the snap or paint command.
  const std::string opening = "seed 3\nstart\nkey 32\nstep 30\n";
  const sim::testing::SimProcess snapped =
      sim::testing::RunSimProcess(opening + "snap 200 150 " + path + "\nstep 3\ndump\n");
  const sim::testing::SimProcess painted =
      sim::testing::RunSimProcess(opening + "paint\nstep 3\ndump\n");
  ASSERT_TRUE(snapped.exited);
  EXPECT_EQ(snapped.status, 0) << snapped.err;
  // Equal dumps three steps later show snap advanced the state exactly as one paint does.
  EXPECT_EQ(snapped.out, painted.out);
  // The PNG must be written at the requested width.
  EXPECT_EQ(ReadPng(path).width, 200);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace quorvil

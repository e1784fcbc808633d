// The table's pictures kept in texture objects must not change the frame by
// a single pixel: a run of frames drawn with the cache is compared with the
// same run drawn the way the frame first did it, every picture uploaded
// into one shared texture at every bind.
#include "render/texture_cache.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "model/aim.h"
#include "physics/frame_steps.h"
#include "physics/tick.h"
#include "render/frame.h"
#include "render/help_text.h"
#include "render/offscreen_context.h"
#include "render/overlays.h"
#include "rules/new_game.h"
#include "support/test_game.h"
#include "tests/render/picture_probe.h"

namespace quorvil {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

struct Step {
  const char* what;
  std::function<void(testing::TestGame&)> change;
  bool help = false;
};

void Ticks(testing::TestGame& t, int n) {
  for (int i = 0; i < n; ++i) TimerTimer(t.state(), t.requests());
}

// Every byte of the picture turned by `change`, in its place.
void ChangePicture(testing::TestGame& t, int id, uint8_t (*change)(uint8_t)) {
  TextureImage picture = t.pictures[id];
  for (uint8_t& p : picture.pixels) p = change(p);
  t.pictures.Replace(id, picture);
}

// Each step changes the game, then one frame (and the overlays) is drawn.
const std::vector<Step>& Steps() {
  static const std::vector<Step> steps = {
      {"start view", [](testing::TestGame&) {}},
      {"straight down", [](testing::TestGame& t) { t.game.view.viewTilt = 0.0f; }},
      {"pocket markers", [](testing::TestGame& t) {
         t.state().players[0].blackPocket = 2;
         t.state().players[1].blackPocket = 6;
       }},
      {"break in motion", [](testing::TestGame& t) {
         Shoot(t.state());
         Ticks(t, 12);
       }},
      {"balls in the tray", [](testing::TestGame& t) {
         t.state().balls[3].pos = {930.0f, -400.0f};
         t.state().balls[15].pos = {930.0f, 600.0f};
         Ticks(t, 5);
       }},
      {"help panel", [](testing::TestGame& t) { Ticks(t, 5); }, true},
      {"after the help panel", [](testing::TestGame& t) { Ticks(t, 5); }},
      {"new game", [](testing::TestGame& t) {
         RestartGame(t.state(), t.pictures, t.requests(), t.resources);
       }},
      {"changed pictures", [](testing::TestGame& t) {
         // The 15 is drawn last: the tray box takes its texel too.
         for (int slot : {0, 9, 15}) ChangePicture(t, slot, [](uint8_t p) { return uint8_t(255 - p); });
         ChangePicture(t, kClothPicture, [](uint8_t p) { return uint8_t(p / 2); });
       }},
  };
  return steps;
}

// The frame as it was first drawn: one shared texture (texture 0 stays
// bound), every picture uploaded into it at every bind, the filters and
// wrap set on it staying for whatever is uploaded next.
struct UploadEveryBind : TextureBinder {
  void Bind(const PictureRef& picture) override {
    glTexImage2D(GL_TEXTURE_2D, 0, 3, kTextureSize, kTextureSize, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 picture.image->pixels.data());
  }
  void SetFilterAndWrap(GLint wrap) override {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  }
};

// The steps' pictures, bound through the game's cache, or through the
// reference when `reference` is given.
std::vector<std::vector<uint8_t>> DrawSteps(TextureBinder* reference, int* uploads = nullptr) {
  std::srand(7);
  auto t = testing::StartedGame(7);
  Game& game = t->game;
  OffscreenContext offscreen(kWidth, kHeight);
  RenderContext render;
  Overlays overlays(testing::SharedText());
  std::vector<std::vector<uint8_t>> pictures;
  for (const Step& step : Steps()) {
    step.change(*t);
    FrameStateSteps(game.state);
    const FrameToDraw frame = FrameOf(game, t->pictures, {kWidth, kHeight});
    if (reference != nullptr) {
      DrawFrame(frame, render.shapes(), *reference);
    } else {
      DrawFrame(frame, render);
    }
    overlays.Draw({"Spieler 1", step.help, kHelpLines}, kWidth, kHeight, 1.0);
    pictures.push_back(offscreen.ReadPixels());
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  if (uploads != nullptr) *uploads = render.textures().UploadCount();
  return pictures;
}

TEST(TextureCache, FramesMatchUploadingEveryPicture) {
  UploadEveryBind everyBind;
  const auto reference = DrawSteps(&everyBind);
  int uploads = 0;
  const auto cached = DrawSteps(nullptr, &uploads);
  ASSERT_EQ(cached.size(), Steps().size());
  for (size_t i = 0; i < Steps().size(); ++i) {
    EXPECT_TRUE(cached[i] == reference[i]) << Steps()[i].what;
  }
  // The changed pictures show: the last frame differs from the one before.
  EXPECT_FALSE(cached[cached.size() - 1] == cached[cached.size() - 2]);
  // Sixteen balls, the cloth and the wood once, then the three changed
  // balls and the cloth again. The new game loads the same pictures, so it
  // uploads nothing.
  EXPECT_EQ(uploads, 18 + 4);
}

TEST(TextureCache, UploadsAPictureOnlyWhenItIsReplacedByADifferentOne) {
  auto t = testing::StartedGame();
  OffscreenContext offscreen(64, 48);
  RenderContext render;
  auto draw = [&] { DrawFrame(FrameOf(t->game, t->pictures, {64, 48}), render); };
  draw();
  EXPECT_EQ(render.textures().UploadCount(), 18);
  for (int i = 0; i < 3; ++i) draw();
  t->pictures.Replace(4, t->pictures[4]);  // the same picture again
  draw();
  EXPECT_EQ(render.textures().UploadCount(), 18);
  TextureImage changed = t->pictures[4];
  changed.pixels[100] ^= 0xff;
  t->pictures.Replace(4, changed);
  draw();
  EXPECT_EQ(render.textures().UploadCount(), 19);
}

// Two games drawn under one context, as the tests and benchmarks do: each
// has its own pictures under the same ids, and neither is ever drawn with
// the other's.
TEST(TextureCache, TwoGamesUnderOneContextKeepTheirOwnPictures) {
  auto plain = testing::StartedGame();
  auto inverted = testing::StartedGame();
  for (int id = 0; id < kPictureCount; ++id) {
    ChangePicture(*inverted, id, [](uint8_t p) { return uint8_t(255 - p); });
  }
  OffscreenContext offscreen(64, 48);
  RenderContext render;
  auto picture = [&](testing::TestGame& t) {
    DrawFrame(FrameOf(t.game, t.pictures, {64, 48}), render);
    return offscreen.ReadPixels();
  };
  const std::vector<uint8_t> first = picture(*plain);
  EXPECT_FALSE(picture(*inverted) == first);
  EXPECT_TRUE(picture(*plain) == first);
}

}  // namespace
}  // namespace quorvil

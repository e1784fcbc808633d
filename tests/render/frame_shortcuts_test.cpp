// The frame draws its GLU shapes from display lists and leaves out the balls
// that lie wholly outside the view; neither may change the picture by a
// single byte. A run of game states is drawn the game's way and the plain
// way (every shape sent through GLU in immediate mode, every ball drawn),
// and the pictures are compared.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "model/aim.h"
#include "physics/frame_steps.h"
#include "physics/tick.h"
#include "render/frame.h"
#include "render/help_text.h"
#include "render/offscreen_context.h"
#include "render/overlays.h"
#include "render/shape_lists.h"
#include "rules/new_game.h"
#include "rules/pocketing.h"
#include "support/test_game.h"
#include "tests/render/picture_probe.h"

namespace quorvil {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// The plain drawing: GLU sends every shape, each time it is drawn, and a
// shape outside the view is drawn all the same.
class ImmediateShapes final : public ShapeDrawer {
 public:
  ImmediateShapes() : quadric_(gluNewQuadric()) {}
  ~ImmediateShapes() override { gluDeleteQuadric(quadric_); }

  void Draw(const Shape& shape) override {
    switch (shape.kind) {
      case Shape::Kind::Sphere:
        gluSphere(quadric_, shape.size[0], shape.slices, shape.rings);
        break;
      case Shape::Kind::Cylinder:
        gluCylinder(quadric_, shape.size[0], shape.size[1], shape.size[2], shape.slices, shape.rings);
        break;
      case Shape::Kind::Disk:
        gluDisk(quadric_, shape.size[0], shape.size[1], shape.slices, shape.rings);
        break;
    }
  }
  void DrawOutsideView(const Shape& shape) override { Draw(shape); }
  void SetTextureCoordinates(bool on) override { gluQuadricTexture(quadric_, on ? GL_TRUE : GL_FALSE); }

 private:
  GLUquadric* quadric_;
};

// The game's display lists, counting the shapes left out for lying outside
// the view, so the states meant to leave balls out are seen to.
class CountedLists final : public ShapeDrawer {
 public:
  void Draw(const Shape& shape) override { lists_.Draw(shape); }
  void DrawOutsideView(const Shape& shape) override {
    ++leftOut;
    lists_.DrawOutsideView(shape);
  }
  void SetTextureCoordinates(bool on) override { lists_.SetTextureCoordinates(on); }

  int leftOut = 0;

 private:
  ShapeLists lists_;
};

struct Step {
  const char* what;
  std::function<void(testing::TestGame&)> change;
  bool help = false;
  // Whether the game's drawing must leave out at least one ball here.
  bool leavesBallsOut = false;
};

void Ticks(testing::TestGame& t, int n) {
  for (int i = 0; i < n; ++i) TimerTimer(t.state(), t.requests());
}

void Restart(testing::TestGame& t) { RestartGame(t.state(), t.pictures, t.requests(), t.resources); }

void LookStraightDown(Game& game, float panX, float panY, float distance) {
  game.view = {0.0f, 0.0f, panX, panY, distance};
}

// Each step changes the game, then one frame (and the overlays) is drawn.
const std::vector<Step>& Steps() {
  static const std::vector<Step> steps = {
      {"start", [](testing::TestGame&) {}},
      {"mid-break", [](testing::TestGame& t) {
         Shoot(t.state());
         Ticks(t, 15);
       }},
      {"help shown", [](testing::TestGame& t) { Ticks(t, 5); }, true},
      {"markers", [](testing::TestGame& t) {
         Game& g = t.game;
         g.state.players[0].blackPocket = 4;
         g.state.players[1].blackPocket = 4;
         Ticks(t, 3);
       }},
      {"straight down", [](testing::TestGame& t) { LookStraightDown(t.game, 0.0f, 0.0f, 3000.0f); }},
      {"zoomed on the rack", [](testing::TestGame& t) {
         Game& g = t.game;
         Restart(t);
         LookStraightDown(g, 0.0f, -700.0f, 600.0f);
       }, false, true},
      {"panned off the table", [](testing::TestGame& t) { t.game.view.panX = 5000.0f; }, false, true},
      {"balls at the picture's edges", [](testing::TestGame& t) {
         Game& g = t.game;
         // Straight down from 1000 units, the picture reaches 621.7 units
         // left and right at the height of the ball centres and 636.9 at
         // the shadows' height. The 3 is out of sight but for a sliver of
         // its shadow, the 9 peeks in at the top, the 5 lies just beyond
         // the left edge, shadow and all; the rest lie in the tray.
         testing::ClearTable(g.state);
         testing::PlaceBall(g.state, 3, -655.0f, 0.0f);
         testing::PlaceBall(g.state, 9, 0.0f, 492.0f);
         testing::PlaceBall(g.state, 5, -700.0f, -200.0f);
         testing::PlaceBall(g.state, kCueSlot, 100.0f, -100.0f);
         LookStraightDown(g, 0.0f, 0.0f, 1000.0f);
       }, false, true},
      {"close over the cloth", [](testing::TestGame& t) {
         Game& g = t.game;
         Restart(t);
         // The eye low behind the cue ball: balls behind it and beside it
         // left out, the near plane cutting through others.
         g.view = {-85.0f, 0.0f, 90.0f, -63.0f, -650.0f};
       }, false, true},
      {"full tray", [](testing::TestGame& t) {
         Game& g = t.game;
         g.view = {-53.0f, -37.0f, 465.0f, 380.0f, 3000.0f};
         for (int slot = 1; slot < 16; ++slot) PocketBall(g.state, slot);
         Ticks(t, 2);
       }},
      {"zoomed on the tray", [](testing::TestGame& t) {
         Game& g = t.game;
         // The 14 in the tray, the 15 on the table out of sight: the tray
         // box takes its texel at the texture coordinate the 15's shadow
         // leaves, from a picture where every texel differs.
         g.state.balls[15].pos = {-300.0f, 1000.0f};
         g.state.balls[15].vel = {};
         TextureImage picture = t.pictures[15];
         for (size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = uint8_t(i * 7 + i / 384);
         t.pictures.Replace(15, picture);
         LookStraightDown(g, -927.0f, 100.0f, 900.0f);
       }, false, true},
      {"after a restart", [](testing::TestGame& t) {
         Game& g = t.game;
         Restart(t);
         g.view = {-53.0f, -37.0f, 465.0f, 380.0f, 3000.0f};
       }},
  };
  return steps;
}

struct Drawn {
  std::vector<std::vector<uint8_t>> pictures;
  std::vector<int> leftOut;  // shapes left out in each step's frame
};

// The steps' pictures with the game's shapes, or the plain ones when
// `plain` is given; the pictures are bound through the game's cache both
// times.
Drawn DrawSteps(ShapeDrawer* plain) {
  std::srand(11);
  auto t = testing::StartedGame(11);
  Game& game = t->game;
  OffscreenContext offscreen(kWidth, kHeight);
  RenderContext render;
  CountedLists counted;
  ShapeDrawer& shapes = plain != nullptr ? *plain : counted;
  Overlays overlays(testing::SharedText());
  Drawn drawn;
  for (const Step& step : Steps()) {
    step.change(*t);
    FrameStateSteps(game.state);
    const int before = counted.leftOut;
    DrawFrame(FrameOf(game, t->pictures, {kWidth, kHeight}), shapes, render.textures());
    overlays.Draw({"Spieler 1", step.help, kHelpLines}, kWidth, kHeight, 1.0);
    drawn.pictures.push_back(offscreen.ReadPixels());
    drawn.leftOut.push_back(counted.leftOut - before);
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  return drawn;
}

TEST(FrameShortcuts, PicturesMatchThePlainDrawingByteForByte) {
  Drawn plain;
  {
    ImmediateShapes immediate;
    plain = DrawSteps(&immediate);
  }
  const Drawn game = DrawSteps(nullptr);
  ASSERT_EQ(game.pictures.size(), Steps().size());
  for (size_t i = 0; i < Steps().size(); ++i) {
    const Step& step = Steps()[i];
    EXPECT_TRUE(game.pictures[i] == plain.pictures[i]) << step.what;
    if (step.leavesBallsOut) {
      EXPECT_GT(game.leftOut[i], 0) << step.what;
    }
  }
  // The start view shows every ball on the table.
  EXPECT_EQ(game.leftOut[0], 0);
}

TEST(FrameShortcuts, EachShapeIsCompiledOnce) {
  // The first frame draws the cue, holes and spots before any ball has
  // switched texture coordinates on; from the second frame on they carry
  // them. After that no frame compiles anything new.
  auto t = testing::StartedGame();
  OffscreenContext offscreen(64, 48);
  RenderContext render;
  DrawFrame(FrameOf(t->game, t->pictures, {64, 48}), render);
  DrawFrame(FrameOf(t->game, t->pictures, {64, 48}), render);
  const int compiled = render.shapes().CompiledCount();
  EXPECT_EQ(compiled, 12);
  Shoot(t->state());
  for (int i = 0; i < 3; ++i) {
    TimerTimer(t->state(), t->requests());
    DrawFrame(FrameOf(t->game, t->pictures, {64, 48}), render);
  }
  EXPECT_EQ(render.shapes().CompiledCount(), compiled);
}

}  // namespace
}  // namespace quorvil

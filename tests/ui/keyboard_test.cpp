/*
 * Drives FormKeyDown on a fresh test game per case and checks the angle, pull, repaints, sound and
 * help flags it leaves. A second test runs a shot, a restart and a double help toggle on a started
 * game.
 */
#include "ui/keyboard.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace quorvil {
namespace {

// What one key press should leave, starting from angle 0 and pull 50. Ctrl gives the fine angle
// step of 0.1 instead of 1, while the pull step of 2 is the same with or without ctrl.
struct KeyCase {
  const char* name;
  uint16_t key;
  bool ctrl;
  bool ballsMoving;
  float angle;
  float pull;
  int repaints;
};

// From angle 0 and pull 50.
const KeyCase kKeys[] = {
    {"left", vk::Left, false, false, -1.0f, 50.0f, 1},
    {"ctrl left", vk::Left, true, false, -0.1f, 50.0f, 1},
    {"right while rolling", vk::Right, false, true, 1.0f, 50.0f, 1},
    {"ctrl right", vk::Right, true, false, 0.1f, 50.0f, 1},
    {"up lowers the pull", vk::Up, false, false, 0.0f, 48.0f, 1},
    {"ctrl down is the ordinary step", vk::Down, true, true, 0.0f, 52.0f, 1},
    {"sound toggle asks for no frame", vk::S, false, false, 0.0f, 50.0f, 0},
    {"help toggle asks for no frame", vk::F1, false, true, 0.0f, 50.0f, 0},
    {"space while rolling is ignored", vk::Space, false, true, 0.0f, 50.0f, 0},
    {"an unbound key", 65, true, false, 0.0f, 50.0f, 0},
    {"the highest code", 65535, false, false, 0.0f, 50.0f, 0},
};

TEST(FormKeyDown, EachKeyRunsItsOperation) {
  for (const KeyCase& c : kKeys) {
    SCOPED_TRACE(c.name);
    auto t = std::make_unique<testing::TestGame>();
    GameState& s = t->state();
    s.ballsMoving = c.ballsMoving;
    FormKeyDown(t->host, c.key, c.ctrl);
    EXPECT_FLOAT_EQ(s.cueAim.angle, c.angle);
    EXPECT_EQ(s.cueAim.pull, c.pull);
    EXPECT_EQ(int(t->form.repaints()), c.repaints);
    // A fresh game starts with the sound on, so only S turns it off, and only F1 shows the help.
    EXPECT_EQ(s.soundOn, c.key != vk::S);
    EXPECT_EQ(t->form.HelpVisible(), c.key == vk::F1);
    // No case in the table shoots, so the cue ball stays still.
    EXPECT_EQ(s.balls[0].vel.y, 0.0f);
  }
}

TEST(FormKeyDown, SpaceShootsAtRestAndEscRestartsWithTwoRepaints) {
  auto t = testing::StartedGame();
  FormKeyDown(t->host, vk::Space, false);
  EXPECT_GT(t->ball(0).vel.y, 49.0f);
  EXPECT_FALSE(t->state().waitingForShot);
  // The shot itself asks for no repaint, so the two counted next both come from Esc.
  EXPECT_EQ(int(t->form.repaints()), 0);

  FormKeyDown(t->host, vk::Escape, false);
  EXPECT_TRUE(t->state().waitingForShot);
  EXPECT_EQ(int(t->form.repaints()), 2);

  FormKeyDown(t->host, vk::F1, false);
  FormKeyDown(t->host, vk::F1, false);
  EXPECT_FALSE(t->form.HelpVisible());
}

}  // namespace
}  // namespace quorvil

// The fingerprint by which quorvil-sim folds repeated events: every field an
// event can change must move it, or a fold would skip real ticks; the
// pictures and the requests the handlers take away after each operation
// must not, or nothing would ever fold.
#include "tools/state_fingerprint.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/game.h"
#include "ports/headless_form.h"

namespace quorvil::sim {
namespace {

TEST(StateFingerprint, MovesWithEveryFieldAnEventCanChange) {
  const struct {
    const char* what;
    void (*change)(Game&, HeadlessForm&);
    bool moves;
  } cases[] = {
      {"a ball's position before the tick", [](Game& g, HeadlessForm&) { g.state.balls[7].prevPos.y = 1; }, true},
      {"a ball's colour", [](Game& g, HeadlessForm&) { g.state.balls[3].colour[3] = 0.5f; }, true},
      {"a ball's texture flag", [](Game& g, HeadlessForm&) { g.state.balls[9].texture.modulate = false; }, true},
      {"the last ball's last orientation element",
       [](Game& g, HeadlessForm&) { g.state.balls[15].orientation[15] = 2; }, true},
      {"a shot entry beyond the count", [](Game& g, HeadlessForm&) { g.state.shotPocketed[15] = 9; }, true},
      {"the cloth's wrap flag", [](Game& g, HeadlessForm&) { g.state.clothTexture.repeatWrap = true; }, true},
      {"a player's black flag", [](Game& g, HeadlessForm&) { g.state.players[1].blackPotted = true; }, true},
      {"the aim", [](Game& g, HeadlessForm&) { g.state.cueAim.pull = 51; }, true},
      {"zero turned negative", [](Game& g, HeadlessForm&) { g.state.impactStrength = -0.0f; }, true},
      {"the score line", [](Game& g, HeadlessForm&) { g.state.scoreLine += ' '; }, true},
      {"the view's distance", [](Game& g, HeadlessForm&) { g.view.viewDistance = 1; }, true},
      {"the pointer's last position", [](Game& g, HeadlessForm&) { g.lastMouseY = 3; }, true},
      {"the help panel", [](Game&, HeadlessForm& f) { f.SetHelpVisible(true); }, true},
      {"the window's title", [](Game&, HeadlessForm& f) { f.SetTitle("Billard"); }, true},
      {"a ball's picture", [](Game& g, HeadlessForm&) { g.state.balls[4].texture.pixels[100] = 0; }, false},
      {"the cloth's picture", [](Game& g, HeadlessForm&) { g.state.clothTexture.pixels[0] = 1; }, false},
      {"a repaint request", [](Game& g, HeadlessForm&) { g.state.requests.repaints = 2; }, false},
  };
  for (const auto& c : cases) {
    auto game = std::make_unique<Game>();
    HeadlessForm form;
    std::string before, after;
    TakeFingerprint(*game, form, before);
    c.change(*game, form);
    TakeFingerprint(*game, form, after);
    EXPECT_EQ(after != before, c.moves) << c.what;
  }
}

}  // namespace
}  // namespace quorvil::sim

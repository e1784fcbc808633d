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
  } cases[] = {
      {"a ball's position before the tick", [](Game& g, HeadlessForm&) { g.state.balls[7].prevPos.y = 1; }},
      {"a ball's colour", [](Game& g, HeadlessForm&) { g.state.balls[3].colour[3] = 0.5f; }},
      {"the last ball's last orientation element",
       [](Game& g, HeadlessForm&) { g.state.balls[15].orientation[15] = 2; }},
      {"a shot entry beyond the count", [](Game& g, HeadlessForm&) { g.state.shotPocketed[15] = 9; }},
      {"a player's black flag", [](Game& g, HeadlessForm&) { g.state.players[1].blackPotted = true; }},
      {"the aim", [](Game& g, HeadlessForm&) { g.state.cueAim.pull = 51; }},
      {"zero turned negative", [](Game& g, HeadlessForm&) { g.state.impactStrength = -0.0f; }},
      {"the score line", [](Game& g, HeadlessForm&) { g.state.scoreLine += ' '; }},
      {"the view's distance", [](Game& g, HeadlessForm&) { g.view.viewDistance = 1; }},
      {"the pointer's last position", [](Game& g, HeadlessForm&) { g.lastMouseY = 3; }},
      {"the help panel", [](Game&, HeadlessForm& f) { f.SetHelpVisible(true); }},
      {"the window's title", [](Game&, HeadlessForm& f) { f.SetTitle("Billard"); }},
  };
  for (const auto& c : cases) {
    Game game;
    HeadlessForm form;
    std::string before, after;
    TakeFingerprint(game, form, before);
    c.change(game, form);
    TakeFingerprint(game, form, after);
    EXPECT_NE(after, before) << c.what;
  }
}

}  // namespace
}  // namespace quorvil::sim

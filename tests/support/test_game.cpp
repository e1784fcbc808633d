/*
 * Starts test games and sets up tables: StartedGame seeds rand, then constructs and creates the
 * window with Seeding::KeepGenerator so that seed holds, and clears the startup sounds and
 * repaints. ClearTable and PlaceBall then lay out just the balls a test needs.
 */
#include "support/test_game.h"

#include <cstdlib>

#include "ui/effect_sounds.h"
#include "ui/form_lifecycle.h"

namespace quorvil::testing {

std::vector<std::string> TestGame::recordedSounds() const {
  // With sound off no names come back, however many effects were requested.
  if (!game.state.soundOn) return {};
  RecordingSound names;
  for (const SoundEffect& effect : host.requests.sounds) PlayEffect(names, effect);
  return names.requests;
}

std::unique_ptr<TestGame> StartedGame(unsigned seed) {
  auto t = std::make_unique<TestGame>();
  std::srand(seed);
  ConstructForm(t->host);
  FormCreate(t->host, Seeding::KeepGenerator);
  t->sound.requests.clear();
  t->form.ClearRepaints();
  return t;
}

void ClearTable(GameState& state) {
  for (Ball& ball : state.balls) {
    ball.pocketed = true;
    ball.pos = Vec2{table::kTrayX, -500.0f};
    ball.vel = Vec2{};
  }
}

void PlaceBall(GameState& state, int slot, float x, float y, float vx, float vy) {
  Ball& ball = state.balls[slot];
  ball.pocketed = false;
  ball.pos = Vec2{x, y};
  ball.vel = Vec2{vx, vy};
}

}  // namespace quorvil::testing

// The cost of one simulation tick, on a table in motion and at rest, and of
// a whole break shot from the first tick to rest. A tick has 10 ms; it should
// cost a rounding error of that.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "model/aim.h"
#include "model/game.h"
#include "physics/tick.h"
#include "ports/headless_form.h"
#include "ui/form_lifecycle.h"
#include "ui/game_host.h"

namespace quorvil {
namespace {

struct BenchGame {
  HeadlessForm form;
  SilentSound sound;
  Game game;
  TablePictures pictures;
  GameHost host{game, pictures, form, sound, EmbeddedResources()};

  BenchGame() {
    std::srand(7);
    ConstructForm(host);
    FormCreate(host, Seeding::KeepGenerator);
  }
  // One tick; nobody listens, so its sound and repaint requests are dropped.
  void Tick() {
    TimerTimer(game.state, host.requests);
    host.requests.sounds.clear();
    host.requests.repaints = 0;
  }
  void Break() {
    std::srand(7);
    Shoot(game.state);
  }
};

// A tick just after the cue ball has reached the rack, when the most balls
// are in contact.
void BM_TickInMotion(benchmark::State& st) {
  BenchGame b;
  b.Break();
  for (int i = 0; i < 30; ++i) b.Tick();
  // The state is a few KB: each round puts the whole moment back.
  const GameState moment = b.game.state;
  for (auto _ : st) {
    b.game.state = moment;
    b.Tick();
    benchmark::DoNotOptimize(b.game.state.balls[0].pos);
  }
}
BENCHMARK(BM_TickInMotion);

void BM_TickAtRest(benchmark::State& st) {
  BenchGame b;
  b.Break();
  while (true) {
    b.Tick();
    if (!b.game.state.ballsMoving) break;
  }
  for (auto _ : st) {
    b.Tick();
    benchmark::DoNotOptimize(b.game.state.balls[0].pos);
  }
}
BENCHMARK(BM_TickAtRest);

void BM_WholeBreakShot(benchmark::State& st) {
  BenchGame b;
  const GameState racked = b.game.state;
  int64_t ticks = 0;
  for (auto _ : st) {
    b.game.state = racked;
    b.Break();
    do {
      b.Tick();
      ++ticks;
    } while (b.game.state.ballsMoving);
  }
  st.counters["ticks"] = benchmark::Counter(double(ticks) / double(st.iterations()));
  st.counters["time_per_tick"] = benchmark::Counter(
      double(ticks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WholeBreakShot)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvil

// The cost of one simulation tick, on a table in motion and at rest, and of
// a whole break shot from the first tick to rest. A tick has 10 ms; it should
// cost a rounding error of that.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <type_traits>

#include "model/aim.h"
#include "model/state_fields.h"
#include "physics/tick.h"
#include "model/game.h"
#include "ports/headless_form.h"
#include "ui/form_lifecycle.h"
#include "ui/game_host.h"

namespace quorvil {
namespace {

// Puts back every field of the state except the pictures, which no tick
// touches: a benchmark replays one moment at the cost of copying a few
// kilobytes, not the whole state with its images.
template <class T>
void CopyExceptPictures(const T& from, T& to) {
  if constexpr (ListedRecord<T>) {
    VisitFieldPairs(from, to, [](std::string_view, const auto& a, auto& b, auto use) {
      if constexpr (use != FieldUse::Picture) CopyExceptPictures(a, b);
    });
  } else if constexpr (std::is_array_v<T>) {
    for (size_t i = 0; i < std::extent_v<T>; ++i) CopyExceptPictures(from[i], to[i]);
  } else {
    to = from;
  }
}

// One moment of play, taken whole once and put back without its pictures.
struct TableMoment {
  GameState state;

  static void Take(const GameState& s, TableMoment& m) { m.state = s; }
  void Restore(GameState& s) const { CopyExceptPictures(state, s); }
};

struct BenchGame {
  HeadlessForm form;
  SilentSound sound;
  std::unique_ptr<Game> game = std::make_unique<Game>();
  GameHost host{*game, form, sound, EmbeddedResources()};

  BenchGame() {
    std::srand(7);
    ConstructForm(host);
    FormCreate(host, Seeding::KeepGenerator);
  }
  // One tick; nobody listens, so its sound and repaint requests are dropped.
  void Tick() {
    TimerTimer(game->state);
    game->state.requests.sounds.clear();
    game->state.requests.repaints = 0;
  }
  void Break() {
    std::srand(7);
    Shoot(game->state);
  }
};

// A tick just after the cue ball has reached the rack, when the most balls
// are in contact.
void BM_TickInMotion(benchmark::State& st) {
  BenchGame b;
  b.Break();
  for (int i = 0; i < 30; ++i) b.Tick();
  auto moment = std::make_unique<TableMoment>();
  TableMoment::Take(b.game->state, *moment);
  for (auto _ : st) {
    moment->Restore(b.game->state);
    b.Tick();
    benchmark::DoNotOptimize(b.game->state.balls[0].pos);
  }
}
BENCHMARK(BM_TickInMotion);

void BM_TickAtRest(benchmark::State& st) {
  BenchGame b;
  b.Break();
  while (true) {
    b.Tick();
    if (!b.game->state.ballsMoving) break;
  }
  for (auto _ : st) {
    b.Tick();
    benchmark::DoNotOptimize(b.game->state.balls[0].pos);
  }
}
BENCHMARK(BM_TickAtRest);

void BM_WholeBreakShot(benchmark::State& st) {
  BenchGame b;
  auto racked = std::make_unique<TableMoment>();
  TableMoment::Take(b.game->state, *racked);
  int64_t ticks = 0;
  for (auto _ : st) {
    racked->Restore(b.game->state);
    b.Break();
    do {
      b.Tick();
      ++ticks;
    } while (b.game->state.ballsMoving);
  }
  st.counters["ticks"] = benchmark::Counter(double(ticks) / double(st.iterations()));
  st.counters["time_per_tick"] = benchmark::Counter(
      double(ticks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WholeBreakShot)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvil

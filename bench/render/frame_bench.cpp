// The cost of one repaint on Mesa's software renderer with the table in
// motion: the frame's state steps, the copy the window hands its drawing
// thread, the 3D picture and the overlays, finished (glFinish) as a window's
// buffer swap would wait for them. A tick and a frame together must fit the
// 10 ms of the timer. The counter frame_bytes is what the copy takes.
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "model/aim.h"
#include "model/game.h"
#include "physics/frame_steps.h"
#include "platform/text_sdl_ttf.h"
#include "ports/headless_form.h"
#include "render/offscreen_context.h"
#include "render/overlays.h"
#include "render/repaint.h"
#include "rules/new_game.h"
#include "ui/form_lifecycle.h"
#include "ui/game_host.h"

namespace quorvil {
namespace {

// The break in the given view (the opening view when none is given).
void RepaintTheBreak(benchmark::State& bench, const ViewFields* view) {
  const int width = int(bench.range(0));
  const int height = int(bench.range(1));
  HeadlessForm form;
  SilentSound sound;
  Game game;
  TablePictures pictures;
  GameHost host{game, pictures, form, sound, EmbeddedResources()};
  std::srand(1);
  ConstructForm(host);
  FormCreate(host, Seeding::KeepGenerator);
  if (view != nullptr) game.view = *view;

  static TextSdlTtf text;
  OffscreenContext offscreen(width, height);
  RenderContext render;
  Overlays overlays(text);

  // The break, with a tick between frames as in play; a table that has come
  // to rest is broken again.
  Shoot(game.state);
  size_t frameBytes = 0;
  for (auto _ : bench) {
    bench.PauseTiming();
    if (!game.state.ballsMoving && !game.state.waitingForShot) {
      RestartGame(game.state, pictures, host.requests, EmbeddedResources());
      Shoot(game.state);
    }
    TimerEvent(host);
    bench.ResumeTiming();

    FrameStateSteps(game.state);
    const FrameToDraw frame = FrameOf(game, pictures, {width, height, false, 1.0});
    DrawPicture(frame, render, overlays);
    glFinish();
    frameBytes = sizeof frame + frame.state.scoreLine.size();
  }
  bench.counters["frame_bytes"] = double(frameBytes);
}

void BM_Repaint(benchmark::State& bench) { RepaintTheBreak(bench, nullptr); }

// Zoomed in straight above the rack: most balls roll out of the picture.
void BM_RepaintZoomed(benchmark::State& bench) {
  const ViewFields zoomed{0.0f, 0.0f, 0.0f, -700.0f, 600.0f};
  RepaintTheBreak(bench, &zoomed);
}

// The floor under every repaint: a frame that only clears the picture and
// its depth as the frame does, then finishes. What BM_Repaint costs above
// this is the drawing itself.
void BM_ClearAndPresent(benchmark::State& bench) {
  const int width = int(bench.range(0));
  const int height = int(bench.range(1));
  OffscreenContext offscreen(width, height);
  for (auto _ : bench) {
    glViewport(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.2f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFinish();
  }
}

// Every frame benchmark at the window's restored size and at full HD, five
// times over, so that their medians can be set against each other.
void AtBothSizes(benchmark::internal::Benchmark* bench) {
  bench->Args({870, 640})
      ->Args({1920, 1080})
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
}

BENCHMARK(BM_Repaint)->Apply(AtBothSizes);
BENCHMARK(BM_RepaintZoomed)->Apply(AtBothSizes);
BENCHMARK(BM_ClearAndPresent)->Apply(AtBothSizes);

}  // namespace
}  // namespace quorvil

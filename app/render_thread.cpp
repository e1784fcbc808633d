#include "app/render_thread.h"

#include <exception>
#include <optional>
#include <utility>

#include "render/gl_setup.h"

namespace quorvil {

namespace {

// What the action threw, as messages: none when it went through.
template <typename Action>
std::vector<std::string> FailuresOf(Action&& action) {
  try {
    action();
    return {};
  } catch (const std::exception& error) {
    return {error.what()};
  } catch (...) {
    return {""};
  }
}

}  // namespace

RenderThread::RenderThread(WindowSurface& surface, TextRasterizer& text, std::function<void()> frameFinished)
    : surface_(surface), text_(text), frameFinished_(std::move(frameFinished)), thread_([this] { Run(); }) {}

RenderThread::~RenderThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

bool RenderThread::Busy() const {
  std::lock_guard lock(mutex_);
  return busy_;
}

void RenderThread::Start(const Game& game, const RepaintView& view) {
  {
    std::lock_guard lock(mutex_);
    // The drawing thread waits while not busy: the copy is the game
    // thread's to write.
    *game_ = game;
    game_->state.requests = {};  // the frame has nothing to ask of the world
    view_ = view;
    busy_ = true;
  }
  changed_.notify_all();
}

void RenderThread::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !busy_; });
}

std::vector<std::string> RenderThread::TakeFailures() {
  std::lock_guard lock(mutex_);
  return std::exchange(failures_, {});
}

void RenderThread::Run() {
  surface_.MakeCurrent();
  Report(FailuresOf([] { SetUpFixedGlState(); }), false);
  {
    // Both hold GL objects of this context: they go before it is let go.
    RenderContext render;
    Overlays overlays(text_);
    while (NextFrame()) {
      Report(DrawCopy(render, overlays), true);
      frameFinished_();
    }
  }
  surface_.ReleaseCurrent();
}

bool RenderThread::NextFrame() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return busy_ || stopping_; });
  // A frame asked for before the stop is still drawn.
  return busy_;
}

void RenderThread::Report(std::vector<std::string> failures, bool frameDone) {
  {
    std::lock_guard lock(mutex_);
    failures_.insert(failures_.end(), failures.begin(), failures.end());
    if (frameDone) busy_ = false;
  }
  changed_.notify_all();
}

std::vector<std::string> RenderThread::DrawCopy(RenderContext& render, Overlays& overlays) {
  std::optional<std::string> textFailure;
  std::vector<std::string> failures = FailuresOf([&] {
    textFailure = DrawPicture(*game_, view_, render, overlays);
    surface_.Present();
  });
  // The overlays still drew their backgrounds: the frame stands, and why
  // their text is missing is told.
  if (textFailure) failures.push_back(*textFailure);
  return failures;
}

}  // namespace quorvil

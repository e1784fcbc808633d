#include "app/render_thread.h"

#include <exception>
#include <string>
#include <utility>

#include "render/gl_errors.h"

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

bool RenderThread::TryStart(const Game& game, const TablePictures& pictures,
                            const std::function<std::optional<RepaintView>()>& prepare) {
  {
    std::lock_guard lock(mutex_);
    if (busy_) return false;
    // The drawing thread waits while not busy: the copy is the game
    // thread's to write.
    const std::optional<RepaintView> view = prepare();
    if (!view) return false;
    frame_ = FrameOf(game, pictures, *view);
    busy_ = true;
  }
  changed_.notify_all();
  return true;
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
  Report(SetUp(), false);
  while (NextFrame()) {
    // A set-up that failed is tried again with each frame, so a context
    // that comes good later still gets its pictures.
    std::vector<std::string> failures;
    if (!overlays_) failures = SetUp();
    if (overlays_) failures = DrawCopy();
    Report(std::move(failures), true);
    frameFinished_();
  }
  // Both hold GL objects of this context: they go before it is let go.
  overlays_.reset();
  render_.reset();
  if (current_) surface_.ReleaseCurrent();
}

std::vector<std::string> RenderThread::SetUp() {
  std::vector<std::string> failures = FailuresOf([this] {
    if (!current_) {
      surface_.MakeCurrent();
      current_ = true;
    }
    SetUpFixedGlState();
    limit_ = CurrentDrawLimit();
    render_.emplace();
    overlays_.emplace(text_);
  });
  if (!failures.empty()) {
    overlays_.reset();
    render_.reset();
  }
  return failures;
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

std::vector<std::string> RenderThread::DrawCopy() {
  // No GL call at all for a window larger than the driver can draw: its
  // buffers would fail, and a software driver crashes on them. The game
  // goes on and draws again once the window is back within the limit.
  const RepaintView& window = frame_.window;
  if (window.width > limit_.width || window.height > limit_.height) {
    return {"the window is larger than OpenGL can draw (" + std::to_string(limit_.width) + " x " +
            std::to_string(limit_.height) + " pixels at most)"};
  }
  std::optional<std::string> textFailure;
  std::vector<std::string> failures = FailuresOf([&] {
    textFailure = DrawPicture(frame_, *render_, *overlays_);
    surface_.Present();
  });
  // The overlays still drew their backgrounds: the frame stands, and why
  // their text is missing is told.
  if (textFailure) failures.push_back(*textFailure);
  for (std::string& error : TakeGlErrors()) failures.push_back(std::move(error));
  return failures;
}

}  // namespace quorvil

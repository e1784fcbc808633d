#include "platform/sdl_event_loop.h"

#include <SDL.h>

#include "platform/sdl_input.h"
#include "platform/sdl_timer.h"
#include "platform/stop_signals.h"

namespace quorvil {

namespace {

class Dispatcher {
 public:
  Dispatcher(SdlGlWindow& window, WindowEventHandler& form) : window_(window), form_(form) {}

  // Hands one SDL event to the form; false when it closes the window.
  bool Dispatch(const SDL_Event& sdlEvent) {
    std::optional<WindowEvent> event = window_.Watch(sdlEvent);
    if (!event) event = TranslateEvent(sdlEvent);
    if (!event) return true;
    if (std::holds_alternative<CloseRequested>(*event)) return false;
    // The GL driver learns the drawable's new size only when a frame is
    // presented, so the first frame after a change of size or state may be
    // drawn into a buffer of the old size. One more frame, after it, is
    // drawn at the size the window has.
    if (std::holds_alternative<WindowExposed>(*event)) settleFrame_ = true;
    if (std::holds_alternative<WindowHidden>(*event)) settleFrame_ = false;
    form_.Handle(*event);
    return true;
  }

  void Paint() {
    // The settling frame is asked for once the first frame after the change
    // has started, so that both are drawn after it.
    if (form_.PaintIfMarked() && settleFrame_) {
      settleFrame_ = false;
      form_.Handle(WindowExposed{});
    }
  }

 private:
  SdlGlWindow& window_;
  WindowEventHandler& form_;
  bool settleFrame_ = false;
};

}  // namespace

std::function<void()> EventLoopWaker() {
  // An event of the game's own, which nothing translates: it only ends the
  // loop's wait, so the loop starts the next frame at once.
  static const Uint32 wakeType = SDL_RegisterEvents(1);
  return [] {
    if (wakeType == Uint32(-1)) return;
    SDL_Event event{};
    event.type = wakeType;
    SDL_PushEvent(&event);
  };
}

void RunEventLoop(SdlGlWindow& window, WindowEventHandler& form, int tickPeriodMs) {
  SdlTimer timer(tickPeriodMs);
  Dispatcher dispatcher(window, form);
  while (!StopRequested()) {
    // Sleeps until an event comes or the tick is due, whichever is first;
    // a signal is seen at the latest one period later.
    SDL_Event sdlEvent;
    if (SDL_WaitEventTimeout(&sdlEvent, timer.MillisecondsUntilDue()) != 0) {
      if (!dispatcher.Dispatch(sdlEvent)) return;
      // Only what is queued now: a stream of pointer moves must not keep
      // the tick and the frame waiting.
      while (SDL_PeepEvents(&sdlEvent, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        if (!dispatcher.Dispatch(sdlEvent)) return;
      }
    }
    if (StopRequested()) return;
    if (timer.TakeDue()) form.Handle(TimerTicked{});
    dispatcher.Paint();
  }
}

}  // namespace quorvil

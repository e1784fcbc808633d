#include "platform/sdl_event_loop.h"

#include <SDL.h>

#include "platform/sdl_input.h"
#include "platform/sdl_timer.h"
#include "platform/stop_signals.h"

namespace quorvil {

namespace {

// While the window is hidden, the server is asked again this often (in
// ticks) whether it can be seen: a window manager may show a window again
// with no event that says so to the game.
constexpr int kHiddenRecheckTicks = 25;

class Dispatcher {
 public:
  Dispatcher(SdlGlWindow& window, WindowEventHandler& form) : window_(window), form_(form) {}

  // Hands one SDL event to the form; false when it closes the window.
  bool Dispatch(const SDL_Event& sdlEvent) {
    std::optional<WindowEvent> event = window_.Watch(sdlEvent);
    if (!event) event = TranslateEvent(sdlEvent);
    if (event && std::holds_alternative<CloseRequested>(*event)) return false;
    if (event && (std::holds_alternative<WindowExposed>(*event) || std::holds_alternative<WindowHidden>(*event))) {
      // What the event says is checked with the server: a window manager
      // sends size changes to windows it has unmapped, and a restore may
      // come before the window is shown again.
      FollowServer(std::holds_alternative<WindowExposed>(*event));
      return true;
    }
    if (event) form_.Handle(*event);
    // Input, a move, a change of the screen: a hidden window may be shown
    // again by now.
    if (hidden_ && (event || sdlEvent.type == SDL_WINDOWEVENT || sdlEvent.type == SDL_DISPLAYEVENT ||
                    sdlEvent.type == SDL_SYSWMEVENT)) {
      FollowServer(false);
    }
    return true;
  }

  void Tick() {
    form_.Handle(TimerTicked{});
    if (hidden_ && ++ticksHidden_ % kHiddenRecheckTicks == 0) FollowServer(false);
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
  // Tells the form whether the window can be seen, as the server says now;
  // an expose is passed on while it can. The GL driver learns the
  // drawable's new size only when a frame is presented, so the first frame
  // after a change of size or state may be drawn into a buffer of the old
  // size: one more frame, after it, is drawn at the size the window has.
  void FollowServer(bool exposed) {
    const bool viewable = window_.Viewable();
    if (viewable && (exposed || hidden_)) {
      hidden_ = false;
      settleFrame_ = true;
      form_.Handle(WindowExposed{});
    } else if (!viewable && !hidden_) {
      hidden_ = true;
      ticksHidden_ = 0;
      settleFrame_ = false;
      form_.Handle(WindowHidden{});
    }
  }

  SdlGlWindow& window_;
  WindowEventHandler& form_;
  bool hidden_ = false;
  int ticksHidden_ = 0;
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
      // Only what is queued now: events that handling them brings (a
      // window manager answering a request, a stream of pointer moves) wait
      // for the next turn, so the tick and the frame never wait for them.
      for (int queued = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
           queued > 0 && SDL_PeepEvents(&sdlEvent, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0; --queued) {
        if (!dispatcher.Dispatch(sdlEvent)) return;
      }
    }
    if (StopRequested()) return;
    if (timer.TakeDue()) dispatcher.Tick();
    dispatcher.Paint();
  }
}

}  // namespace quorvil

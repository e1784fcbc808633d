// The window's event loop: SDL's events and the 10 ms timer, all on the
// window's thread, one handler at a time. Each turn hands every queued event
// to the form, then the timer's tick when one is due, then lets the form
// start one frame for all the repaints asked for in that turn.
#pragma once

#include <functional>

#include "platform/sdl_window.h"
#include "ports/window_events.h"

namespace quorvil {

// Wakes the event loop from any thread, for a frame that has finished: the
// loop starts the next one without waiting for the tick. Needs SDL's video.
std::function<void()> EventLoopWaker();

// Runs until the window is closed (by the player, or destroyed by another
// client) or SIGTERM/SIGINT arrive (see stop_signals.h). The timer starts
// counting when the loop starts.
void RunEventLoop(SdlGlWindow& window, WindowEventHandler& form, int tickPeriodMs);

}  // namespace quorvil

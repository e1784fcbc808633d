// What the game needs of X11 beneath SDL, where SDL draws on an X server:
// protocol errors that never end the game, the window's destruction and
// its being wholly covered seen as window events, and the desktop's scale.
// On any other video driver every function here does nothing.
#pragma once

#include <optional>

#include "ports/window_events.h"

struct SDL_Window;
struct SDL_SysWMmsg;

namespace quorvil {

// Makes Xlib safe to call from more than one thread: the frames are drawn
// and presented on a thread of their own while the game's thread reads the
// window's events. Must come before any other Xlib call, so before SDL
// starts.
void InitX11Threads();

// Replaces Xlib's default handlers, which end the process with Xlib's own
// words. A protocol error (a request about a window the window manager or
// another client has just unmapped or destroyed, or a GL context the server
// cannot make) is reported once per kind on stderr and the game goes on, so
// a failing context reaches the game's own message box. A lost connection
// to the server ends the game at once with one line of its own on stderr
// and status 1, without pulling anything from under the drawing thread;
// SIGPIPE is ignored from here on, so a write to the gone server is
// reported that way too. Call before SDL starts, so that SDL's and the GL
// library's handlers hand on to these.
void InstallX11ErrorHandlers();

// Sets the protocol error handler again (the GL library may set one of its
// own while it starts), asks the server for the window's visibility changes
// and has SDL pass X's own events on. Call once the window and its GL
// context exist.
void WatchX11Window(SDL_Window* window);

// The window's event for an X event SDL passed on: the window destroyed by
// another client closes it; wholly covered hides it; uncovered again, it
// needs a frame.
std::optional<WindowEvent> TranslateX11Event(const SDL_SysWMmsg& message, SDL_Window* window);

// The window manager's frame around the window as the server has it now
// (left, right, top, bottom), or nothing before it has framed the window.
struct FrameExtents {
  int left = 0, right = 0, top = 0, bottom = 0;
};
std::optional<FrameExtents> X11FrameExtents(SDL_Window* window);

// The client area's place and size on the screen as the server has them now.
struct ClientBounds {
  int x = 0, y = 0, width = 0, height = 0;
};
std::optional<ClientBounds> X11ClientBounds(SDL_Window* window);

// Whether the server shows the window now: mapped and viewable, not
// minimised (_NET_WM_STATE_HIDDEN, for window managers that keep a
// minimised window mapped), and not covered whole by another window. Asked
// of the server each time: a visibility event may be followed by changes
// that bring none. Nothing where SDL does not run on X11.
std::optional<bool> X11WindowViewable(SDL_Window* window);

// The desktop's dots per inch as X's resource database gives them
// ("Xft.dpi", set by the desktop's scaling), or nothing when it has none.
std::optional<double> X11DesktopDpi(SDL_Window* window);

}  // namespace quorvil

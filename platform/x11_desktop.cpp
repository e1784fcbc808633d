#include "platform/x11_desktop.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <utility>

namespace quorvil {

namespace {

// The X side of an SDL window; nothing where SDL does not run on X11.
std::optional<std::pair<Display*, Window>> X11Handles(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return std::nullopt;
  if (info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return std::make_pair(info.info.x11.display, info.info.x11.window);
}

int ReportProtocolError(Display* display, XErrorEvent* error) {
  // Each kind once: a window that is mapped and unmapped in a loop would
  // otherwise fill the terminal.
  static std::mutex guard;
  static std::set<std::pair<int, int>> reported;
  const std::lock_guard<std::mutex> lock(guard);
  if (!reported.emplace(error->error_code, error->request_code).second) return 0;
  char text[160] = {};
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "quorvil: X error ignored: %s (request %d.%d)\n", text, error->request_code,
               error->minor_code);
  return 0;
}

// The server is gone: nothing can be drawn or shown any more, and Xlib ends
// the process if this returns. The drawing thread may be inside the GL
// driver right now, so the process ends here, all threads at once, without
// the exit handlers and destructors that would tear the driver down under
// it.
int EndOnLostServer(Display*) {
  static const char kLost[] = "quorvil: the connection to the X server was lost\n";
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kLost, sizeof kLost - 1);
  _exit(1);
}

}  // namespace

void InitX11Threads() { XInitThreads(); }

void InstallX11ErrorHandlers() {
  // A write to a server that has just gone would otherwise end the game by
  // SIGPIPE before Xlib sees the closed connection: ignored, the write
  // fails, and Xlib hands the loss to the handler below. Whether a thread
  // writes or reads first once the server is gone is a matter of chance.
  std::signal(SIGPIPE, SIG_IGN);
  XSetErrorHandler(ReportProtocolError);
  XSetIOErrorHandler(EndOnLostServer);
}

void WatchX11Window(SDL_Window* window) {
  const auto handles = X11Handles(window);
  if (!handles) return;
  auto [display, xwindow] = *handles;
  XSetErrorHandler(ReportProtocolError);
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, xwindow, &attributes) != 0) {
    XSelectInput(display, xwindow, attributes.your_event_mask | VisibilityChangeMask);
  }
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

std::optional<WindowEvent> TranslateX11Event(const SDL_SysWMmsg& message, SDL_Window* window) {
  if (message.subsystem != SDL_SYSWM_X11) return std::nullopt;
  const auto handles = X11Handles(window);
  if (!handles) return std::nullopt;
  const XEvent& event = message.msg.x11.event;
  switch (event.type) {
    case DestroyNotify:
      if (event.xdestroywindow.window == handles->second) return CloseRequested{};
      return std::nullopt;
    case VisibilityNotify:
      if (event.xvisibility.window != handles->second) return std::nullopt;
      if (event.xvisibility.state == VisibilityFullyObscured) return WindowHidden{};
      return WindowExposed{};
    default:
      return std::nullopt;
  }
}

std::optional<FrameExtents> X11FrameExtents(SDL_Window* window) {
  const auto handles = X11Handles(window);
  if (!handles) return std::nullopt;
  auto [display, xwindow] = *handles;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
  if (XGetWindowProperty(display, xwindow, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) != Success) {
    return std::nullopt;
  }
  std::optional<FrameExtents> frame;
  if (data != nullptr && format == 32 && count == 4) {
    const long* values = reinterpret_cast<const long*>(data);
    frame = FrameExtents{int(values[0]), int(values[1]), int(values[2]), int(values[3])};
  }
  if (data != nullptr) XFree(data);
  return frame;
}

std::optional<ClientBounds> X11ClientBounds(SDL_Window* window) {
  const auto handles = X11Handles(window);
  if (!handles) return std::nullopt;
  auto [display, xwindow] = *handles;
  XWindowAttributes attributes;
  int x = 0, y = 0;
  Window child = 0;
  if (XGetWindowAttributes(display, xwindow, &attributes) == 0 ||
      XTranslateCoordinates(display, xwindow, attributes.root, 0, 0, &x, &y, &child) == False) {
    return std::nullopt;
  }
  return ClientBounds{x, y, attributes.width, attributes.height};
}

namespace {

// The window's ancestor that is a child of the root: the window manager's
// frame around it, or the window itself without one.
Window TopLevelOf(Display* display, Window window) {
  for (;;) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return window;
    if (children != nullptr) XFree(children);
    if (parent == root || parent == 0) return window;
    window = parent;
  }
}

// Whether one shown window stacked above the window's frame covers the
// client area whole: a cover of several windows together is not seen, and
// then the game draws a frame nobody sees, which does no harm.
bool CoveredWhole(Display* display, Window window, const XWindowAttributes& client) {
  int x = 0, y = 0;
  Window child = 0;
  if (XTranslateCoordinates(display, window, client.root, 0, 0, &x, &y, &child) == False) return false;
  const Window top = TopLevelOf(display, window);
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, client.root, &root, &parent, &children, &count) == 0) return false;
  bool covered = false;
  bool above = false;  // children come bottom first
  for (unsigned int i = 0; i < count && !covered; ++i) {
    if (children[i] == top) {
      above = true;
      continue;
    }
    XWindowAttributes other;
    if (!above || XGetWindowAttributes(display, children[i], &other) == 0) continue;
    covered = other.map_state == IsViewable && other.c_class == InputOutput && other.x <= x && other.y <= y &&
              other.x + other.width + 2 * other.border_width >= x + client.width &&
              other.y + other.height + 2 * other.border_width >= y + client.height;
  }
  if (children != nullptr) XFree(children);
  return covered;
}

}  // namespace

std::optional<bool> X11WindowViewable(SDL_Window* window) {
  const auto handles = X11Handles(window);
  if (!handles) return std::nullopt;
  auto [display, xwindow] = *handles;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, xwindow, &attributes) == 0) return false;
  if (attributes.map_state != IsViewable) return false;
  if (CoveredWhole(display, xwindow, attributes)) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom hidden = XInternAtom(display, "_NET_WM_STATE_HIDDEN", False);
  bool minimised = false;
  if (XGetWindowProperty(display, xwindow, state, 0, 64, False, XA_ATOM, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr && format == 32) {
    const Atom* atoms = reinterpret_cast<const Atom*>(data);
    minimised = std::find(atoms, atoms + count, hidden) != atoms + count;
  }
  if (data != nullptr) XFree(data);
  return !minimised;
}

std::optional<double> X11DesktopDpi(SDL_Window* window) {
  const auto handles = X11Handles(window);
  if (!handles) return std::nullopt;
  const char* resources = XResourceManagerString(handles->first);
  if (resources == nullptr) return std::nullopt;
  XrmInitialize();
  XrmDatabase database = XrmGetStringDatabase(resources);
  if (database == nullptr) return std::nullopt;
  std::optional<double> dpi;
  char* type = nullptr;
  XrmValue value;
  if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) == True && value.addr != nullptr) {
    char* end = nullptr;
    const double read = std::strtod(value.addr, &end);
    if (end != value.addr && read > 0) dpi = read;
  }
  XrmDestroyDatabase(database);
  return dpi;
}

}  // namespace quorvil

// What the end-to-end runs ask of the window manager that xdotool cannot:
//   wm_state restore WINDOW    takes the window out of its maximised state
//   wm_state maximise WINDOW   maximises it again
//   wm_state close WINDOW      asks the window manager to close it, as the
//                              frame's close button does
//   wm_state frame WINDOW      prints the outer bounds, frame included, as
//                              "X Y WIDTH HEIGHT"
//   wm_state client WINDOW     prints the client area's bounds on the screen
//                              as shell words X=.. Y=.. WIDTH=.. HEIGHT=..
//   wm_state icon WINDOW       prints the sizes of the window's icons
//   wm_state clients           prints the windows the window manager manages
//   wm_state cover             covers the whole screen with a window of its
//                              own, above every other, until it is killed
//   wm_state resources TEXT    sets the X resources a desktop sets with xrdb
//                              (e.g. "Xft.dpi: 192") for programs started later
// Exit status 1 when the window or the display cannot be had.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

Atom Intern(Display* display, const char* name) { return XInternAtom(display, name, False); }

void SetMaximised(Display* display, Window window, bool maximised) {
  XEvent event = {};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = Intern(display, "_NET_WM_STATE");
  event.xclient.format = 32;
  event.xclient.data.l[0] = maximised ? 1 : 0;  // add : remove
  event.xclient.data.l[1] = long(Intern(display, "_NET_WM_STATE_MAXIMIZED_VERT"));
  event.xclient.data.l[2] = long(Intern(display, "_NET_WM_STATE_MAXIMIZED_HORZ"));
  event.xclient.data.l[3] = 1;  // a normal application asks
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XSync(display, False);
}

// The window manager then sends the window WM_DELETE_WINDOW, as when the
// player clicks the frame's close button.
void AskToClose(Display* display, Window window) {
  XEvent event = {};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = Intern(display, "_NET_CLOSE_WINDOW");
  event.xclient.format = 32;
  event.xclient.data.l[0] = CurrentTime;
  event.xclient.data.l[1] = 1;  // a normal application asks
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XSync(display, False);
}

// left, right, top, bottom as the window manager announces them.
bool FrameExtents(Display* display, Window window, long extents[4]) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, Intern(display, "_NET_FRAME_EXTENTS"), 0, 4, False,
                         XA_CARDINAL, &type, &format, &count, &after, &data) != Success ||
      data == nullptr || count != 4) {
    if (data != nullptr) XFree(data);
    return false;
  }
  std::memcpy(extents, data, sizeof(long) * 4);
  XFree(data);
  return true;
}

// The client area's place on the screen and its size.
struct Client {
  int x = 0, y = 0, width = 0, height = 0;
};

bool ClientOnScreen(Display* display, Window window, Client& client) {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) == 0) return false;
  Window child = 0;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &client.x, &client.y, &child);
  client.width = attributes.width;
  client.height = attributes.height;
  return true;
}

int PrintClient(Display* display, Window window) {
  Client client;
  if (!ClientOnScreen(display, window, client)) return 1;
  std::printf("X=%d\nY=%d\nWIDTH=%d\nHEIGHT=%d\n", client.x, client.y, client.width, client.height);
  return 0;
}

int PrintFrame(Display* display, Window window) {
  Client client;
  if (!ClientOnScreen(display, window, client)) return 1;
  long extents[4] = {0, 0, 0, 0};
  FrameExtents(display, window, extents);
  std::printf("%ld %ld %ld %ld\n", client.x - extents[0], client.y - extents[2], client.width + extents[0] + extents[1],
              client.height + extents[2] + extents[3]);
  return 0;
}

int PrintClients(Display* display) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, DefaultRootWindow(display), Intern(display, "_NET_CLIENT_LIST"), 0, 1 << 16,
                         False, XA_WINDOW, &type, &format, &count, &after, &data) != Success) {
    return 1;
  }
  const long* windows = reinterpret_cast<const long*>(data);
  for (unsigned long i = 0; i < count; ++i) std::printf("%ld\n", windows[i]);
  if (data != nullptr) XFree(data);
  return 0;
}

int PrintIcons(Display* display, Window window) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, Intern(display, "_NET_WM_ICON"), 0, 1 << 20, False, XA_CARDINAL,
                         &type, &format, &count, &after, &data) != Success ||
      data == nullptr) {
    return 1;
  }
  const long* values = reinterpret_cast<const long*>(data);
  for (unsigned long at = 0; at + 2 <= count;) {
    const long width = values[at], height = values[at + 1];
    std::printf("%ldx%ld\n", width, height);
    at += 2 + static_cast<unsigned long>(width * height);
  }
  XFree(data);
  return 0;
}

// A window that no window manager moves or stacks below others, over the
// whole screen: the game's window is wholly covered while it stands.
int Cover(Display* display) {
  const int screen = DefaultScreen(display);
  XSetWindowAttributes attributes = {};
  attributes.override_redirect = True;
  attributes.background_pixel = WhitePixel(display, screen);
  const Window cover = XCreateWindow(display, RootWindow(display, screen), 0, 0,
                                     unsigned(DisplayWidth(display, screen)), unsigned(DisplayHeight(display, screen)),
                                     0, CopyFromParent, InputOutput, CopyFromParent,
                                     CWOverrideRedirect | CWBackPixel, &attributes);
  XMapRaised(display, cover);
  XSync(display, False);
  std::printf("covered\n");
  std::fflush(stdout);
  for (;;) pause();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "cover") {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 1;
    return Cover(display);
  }
  if (argc == 2 && std::string(argv[1]) == "clients") {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 1;
    const int status = PrintClients(display);
    XCloseDisplay(display);
    return status;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: wm_state restore|maximise|close|frame|client|icon WINDOW | resources TEXT | clients | cover\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  const std::string command = argv[1];
  if (command == "resources") {
    XChangeProperty(display, DefaultRootWindow(display), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(argv[2]), int(std::strlen(argv[2])));
    XCloseDisplay(display);
    return 0;
  }
  const Window window = std::strtoul(argv[2], nullptr, 0);
  int status = 0;
  if (command == "restore" || command == "maximise") {
    SetMaximised(display, window, command == "maximise");
  } else if (command == "close") {
    AskToClose(display, window);
  } else if (command == "frame") {
    status = PrintFrame(display, window);
  } else if (command == "client") {
    status = PrintClient(display, window);
  } else if (command == "icon") {
    status = PrintIcons(display, window);
  } else {
    status = 2;
  }
  XCloseDisplay(display);
  return status;
}

#include "platform/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/x11_desktop.h"

namespace quorvil {

namespace {

constexpr const char* kErrorCaption = "Error";

// How often the restored bounds are asked for after one restore: the size
// and the place may take one request each, and one more for a window
// manager that answers the first with a frame of its own.
constexpr int kRestoreTries = 3;

// Depth bits in the order they are asked for: 32 first, then what the
// system more commonly offers. The colour request stays at 24 bits.
constexpr int kDepthRequests[] = {32, 24, 16};

void RequestPixelFormat(int depthBits) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_ACCUM_RED_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_ACCUM_GREEN_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_ACCUM_BLUE_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_ACCUM_ALPHA_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// The desktop's scale: its own setting where it has one, else the display's
// density as SDL reports it. Whole and half steps, never below the unscaled
// size: a screen a little denser than 96 dpi keeps the sizes players know.
double DesktopScaleOf(SDL_Window* window) {
  std::optional<double> dpi = X11DesktopDpi(window);
  float displayDpi = 0;
  if (!dpi && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &displayDpi, nullptr, nullptr) == 0) {
    dpi = displayDpi;
  }
  if (!dpi) return 1.0;
  return std::max(1.0, std::round(*dpi / 96.0 * 2.0) / 2.0);
}

}  // namespace

std::unique_ptr<SdlGlWindow> SdlGlWindow::Open(const std::string& title, const WindowBounds& bounds,
                                               MessageBox& messageBox) {
  // The pixel format is fixed when SDL creates the window: a window that
  // cannot be made with any of the requests means no pixel format fits.
  SDL_Window* window = nullptr;
  for (int request : kDepthRequests) {
    RequestPixelFormat(request);
    // Until the window manager has framed it, the outer bounds stand for the
    // client area.
    window = SDL_CreateWindow(title.c_str(), bounds.left, bounds.top, bounds.width, bounds.height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (window != nullptr) break;
  }
  if (window == nullptr) {
    messageBox.ShowError(kErrorCaption, "ChoosePixelFormat failed");
    return nullptr;
  }

  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr || SDL_GL_MakeCurrent(window, context) != 0) {
    if (context != nullptr) SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    messageBox.ShowError(kErrorCaption, "SetPixelFormat failed");
    return nullptr;
  }
  // Presenting must never hold the 10 ms timer back.
  SDL_GL_SetSwapInterval(0);
  WatchX11Window(window);
  return std::unique_ptr<SdlGlWindow>(new SdlGlWindow(window, context, bounds));
}

SdlGlWindow::SdlGlWindow(SDL_Window* window, void* context, const WindowBounds& restored)
    : window_(window), context_(context), unscaledBounds_(restored), scale_(DesktopScaleOf(window)) {}

SdlGlWindow::~SdlGlWindow() {
  SDL_GL_MakeCurrent(window_, nullptr);
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
}

void SdlGlWindow::SetIcon(std::span<const uint8_t> rgba) {
  const int side = int(std::lround(std::sqrt(double(rgba.size() / 4))));
  if (side <= 0 || size_t(side) * size_t(side) * 4 != rgba.size()) return;
  // SDL copies the pixels for the window system; the surface only lends them.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), side, side,
                                                         32, side * 4, SDL_PIXELFORMAT_RGBA32);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void SdlGlWindow::Show() {
  SDL_ShowWindow(window_);
  SDL_MaximizeWindow(window_);
}

std::optional<WindowEvent> SdlGlWindow::Watch(const SDL_Event& event) {
  if (event.type == SDL_SYSWMEVENT && event.syswm.msg != nullptr) {
    std::optional<WindowEvent> translated = TranslateX11Event(*event.syswm.msg, window_);
    if (translated && std::holds_alternative<CloseRequested>(*translated)) destroyed_ = true;
    return translated;
  }
  if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(window_)) {
    return std::nullopt;
  }
  // The window manager restores a maximised window to the client size it
  // was created with and then changes its frame: once the window has moved
  // or changed size in its restored frame, it is given the restored outer
  // bounds. A window restored from minimised may come back maximised.
  const Uint32 flags = SDL_GetWindowFlags(window_);
  const bool maximised = (flags & SDL_WINDOW_MAXIMIZED) != 0;
  const bool minimised = (flags & SDL_WINDOW_MINIMIZED) != 0;
  // A window manager that does not grant the bounds (it may still hold the
  // window maximised, or have let it go) is asked a few times, not at every
  // event: each request brings new events, and SDL may wait for the answer.
  if (maximised_ && !maximised && !minimised) restoreTriesLeft_ = kRestoreTries;
  if (maximised) restoreTriesLeft_ = 0;
  if (!minimised) maximised_ = maximised;
  if (restoreTriesLeft_ > 0 &&
      (event.window.event == SDL_WINDOWEVENT_MOVED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
    restoreTriesLeft_ = KeepRestoredBounds() ? 0 : restoreTriesLeft_ - 1;
  }
  return std::nullopt;
}

WindowBounds SdlGlWindow::RestoredBounds() const {
  // SDL reads the work area from the desktop each time (_NET_WORKAREA on X):
  // a panel added since the start is taken into account.
  std::optional<WorkArea> workArea;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &usable) == 0) {
    workArea = WorkArea{usable.x, usable.y, usable.w, usable.h};
  }
  return RestoredBoundsAtScale(unscaledBounds_, scale_, workArea);
}

bool SdlGlWindow::KeepRestoredBounds() {
  // The frame and the client area as the server has them now: SDL's own
  // copies may still be the maximised window's. Without a frame (no window
  // manager, or not on X) the client area is the window.
  const std::optional<FrameExtents> frame = X11FrameExtents(window_);
  const std::optional<ClientBounds> client = X11ClientBounds(window_);
  if (!frame || !client) return true;
  const WindowBounds restored = RestoredBounds();
  const int width = std::max(restored.width - frame->left - frame->right, 1);
  const int height = std::max(restored.height - frame->top - frame->bottom, 1);
  const bool sized = client->width == width && client->height == height;
  const bool placed =
      client->x - frame->left == restored.left && client->y - frame->top == restored.top;
  if (!sized) SDL_SetWindowSize(window_, width, height);
  if (!placed) {
    // SDL asks for the frame's place by taking its own idea of the frame
    // off the place given, so that idea is added back here.
    int top = 0, left = 0;
    SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr);
    SDL_SetWindowPosition(window_, restored.left + left, restored.top + top);
  }
  return sized && placed;
}

void SdlGlWindow::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

double SdlGlWindow::DesktopScale() const { return scale_; }

bool SdlGlWindow::Viewable() const {
  if (const std::optional<bool> viewable = X11WindowViewable(window_)) return *viewable;
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

ClientSize SdlGlWindow::DrawableSize() const {
  // On X the size the server gives the window now: SDL keeps a size it asked
  // for as the window's own even when the window manager did not grant it.
  if (const std::optional<ClientBounds> client = X11ClientBounds(window_)) {
    return {client->width, client->height};
  }
  ClientSize size;
  SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
  return size;
}

void SdlGlWindow::MakeCurrent() {
  if (SDL_GL_MakeCurrent(window_, context_) != 0) {
    throw std::runtime_error(std::string("MakeCurrent failed: ") + SDL_GetError());
  }
}

void SdlGlWindow::ReleaseCurrent() { SDL_GL_MakeCurrent(window_, nullptr); }

void SdlGlWindow::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace quorvil

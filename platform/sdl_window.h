// The main window and its OpenGL context through SDL: double-buffered RGBA
// with 24 colour bits and a depth buffer, current on the thread that opens
// it until another thread takes it over (see ReleaseCurrent), presenting
// without waiting for vertical sync. Created hidden at its restored bounds
// with the game's icon; Show() shows it maximised. Restored from maximised,
// its outer bounds, frame included, are the restored bounds grown by the
// desktop's scale and kept inside the work area (RestoredBoundsAtScale).
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/restored_bounds.h"
#include "ports/message_box.h"
#include "ports/window_events.h"
#include "ports/window_surface.h"

struct SDL_Window;
typedef union SDL_Event SDL_Event;

namespace quorvil {

class SdlGlWindow : public WindowSurface {
 public:
  // The window with its context made current, or nothing when no usable
  // context can be had: then the message box has said why ("ChoosePixelFormat
  // failed" when no pixel format fits, "SetPixelFormat failed" when the
  // context cannot be made, caption "Error"), once. Needs an SdlSession.
  static std::unique_ptr<SdlGlWindow> Open(const std::string& title, const WindowBounds& bounds,
                                           MessageBox& messageBox);

  // A square RGBA picture, rows top first, for the title bar, the task bar
  // and the window switcher. Pixels that do not make a square are ignored.
  void SetIcon(std::span<const uint8_t> rgba);
  ~SdlGlWindow() override;
  SdlGlWindow(const SdlGlWindow&) = delete;
  SdlGlWindow& operator=(const SdlGlWindow&) = delete;

  void Show();

  // Looks at every SDL event first: keeps the restored bounds, and turns X's
  // own events into the window's (destroyed by another client, wholly
  // covered or uncovered). The window's event for the SDL event, if any.
  std::optional<WindowEvent> Watch(const SDL_Event& event);

  // Whether the window can be seen, as the server says now: mapped, not
  // minimised and not covered whole by another window.
  bool Viewable() const;

  // Whether another client destroyed the window. SDL then must not be let
  // to tear it down: it would wait forever for the gone window to unmap.
  bool DestroyedByAnotherClient() const { return destroyed_; }

  void SetTitle(const std::string& title) override;
  ClientSize DrawableSize() const override;
  void MakeCurrent() override;
  void ReleaseCurrent() override;
  void Present() override;
  double DesktopScale() const override;

 private:
  SdlGlWindow(SDL_Window* window, void* context, const WindowBounds& restored);
  // The restored outer bounds at the desktop's scale, in its work area as
  // it is now.
  WindowBounds RestoredBounds() const;
  // Gives the window its restored outer bounds; true when it has them.
  bool KeepRestoredBounds();

  SDL_Window* window_;
  void* context_;  // SDL_GLContext
  WindowBounds unscaledBounds_;  // the restored bounds at 96 dpi
  double scale_;
  bool maximised_ = false;
  int restoreTriesLeft_ = 0;  // requests for the restored bounds still to make
  bool destroyed_ = false;
};

}  // namespace quorvil

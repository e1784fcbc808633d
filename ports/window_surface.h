// The window as the main form draws into it: its title, its size and the GL
// context that the drawing thread makes current and presents into.
#pragma once

#include <string>

namespace quorvil {

struct ClientSize {
  int width = 0;
  int height = 0;
};

class WindowSurface {
 public:
  virtual ~WindowSurface() = default;
  virtual void SetTitle(const std::string& title) = 0;
  // The client area in GL pixels; either side may be 0.
  virtual ClientSize DrawableSize() const = 0;
  // Makes the GL context current on the calling thread (throws
  // std::runtime_error, saying why, when it cannot), or lets the calling
  // thread go of it so that another can make it current.
  virtual void MakeCurrent() = 0;
  virtual void ReleaseCurrent() = 0;
  // Shows the finished frame, without waiting for the display's refresh.
  virtual void Present() = 0;
  // How much larger than at 96 pixels per inch the desktop shows its texts:
  // 1 on an unscaled desktop, 2 on one set to 192 dpi.
  virtual double DesktopScale() const { return 1.0; }
};

}  // namespace quorvil

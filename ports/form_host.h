// What the handlers need of the main window, and no more. The real window
// fills it in over the platform layer; quorvil-sim, the tests and the
// benchmarks use a headless stand-in.
#pragma once

#include <string>

namespace quorvil {

class FormHost {
 public:
  virtual ~FormHost() = default;
  virtual void SetTitle(const std::string& title) = 0;
  virtual bool HelpVisible() const = 0;
  virtual void SetHelpVisible(bool visible) = 0;
  // Marks the client area for repainting; requests fold into one frame.
  virtual void RequestRepaint() = 0;
};

}  // namespace quorvil

// SDL's video for the life of the program. SDL's own signal handlers stay
// off: the game catches SIGTERM and SIGINT itself (stop_signals.h).
#pragma once

#include <stdexcept>

namespace quorvil {

struct NoDesktop : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class SdlSession {
 public:
  // Throws NoDesktop with a line for the terminal when there is no desktop
  // to show the game on (see desktop_check.h), std::runtime_error with
  // SDL's reason when its video cannot start otherwise.
  SdlSession();
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

}  // namespace quorvil

/*
 * Starts SDL's video for the session's life, refusing with NoDesktop when the desktop check fails
 * before SDL starts, when SDL_Init fails, or when the check fails on the driver SDL chose.
 */
#include "platform/sdl_session.h"

#include <SDL.h>

#include "platform/desktop_check.h"
#include "platform/x11_desktop.h"

#include <stdexcept>
#include <string>

namespace quorvil {

SdlSession::SdlSession() {
  if (const std::string missing = MissingDesktopBeforeStart(); !missing.empty()) throw NoDesktop(missing);
  InitX11Threads();
  InstallX11ErrorHandlers();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    throw NoDesktop(std::string("quorvil: Das Spiel braucht einen grafischen Desktop: ") + SDL_GetError());
  }
  if (const std::string missing = MissingDesktopAfterStart(SDL_GetCurrentVideoDriver()); !missing.empty()) {
    // A throwing constructor never runs the destructor, so SDL is quit here by hand.
    SDL_Quit();
    throw NoDesktop(missing);
  }
}

SdlSession::~SdlSession() { SDL_Quit(); }

}  // namespace quorvil

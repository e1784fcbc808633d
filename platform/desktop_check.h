// Whether there is a desktop to show the game on. Without DISPLAY and
// WAYLAND_DISPLAY, SDL would fall back to a video driver that shows nothing
// and the game would run unseen forever; such drivers are used only when
// SDL_VIDEODRIVER asks for them.
#pragma once

#include <string>

namespace quorvil {

// The line to print when no desktop can be reached, or an empty string.
std::string MissingDesktopBeforeStart();

// After SDL's video has started: the line to print when SDL chose a driver
// that shows nothing without being asked for it, or an empty string.
std::string MissingDesktopAfterStart(const char* videoDriver);

}  // namespace quorvil

/*
 * Reads the environment to tell whether the game can be shown, once before SDL's video starts and
 * once after. Each check returns a line to print, or an empty string when all is well.
 */
#include "platform/desktop_check.h"

#include <cstdlib>
#include <string_view>

namespace quorvil {

namespace {

constexpr const char* kNeedsDesktop =
    "quorvil: Das Spiel braucht einen grafischen Desktop (X11 oder Wayland); "
    "weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.";

bool Set(const char* name) {
  const char* value = std::getenv(name);
  // An empty value counts the same as an unset one.
  return value != nullptr && *value != '\0';
}

}  // namespace

std::string MissingDesktopBeforeStart() {
  if (Set("SDL_VIDEODRIVER") || Set("DISPLAY") || Set("WAYLAND_DISPLAY")) return {};
  return kNeedsDesktop;
}

std::string MissingDesktopAfterStart(const char* videoDriver) {
  // A driver named in SDL_VIDEODRIVER was asked for, so it passes; a null name gives no message.
  if (Set("SDL_VIDEODRIVER") || videoDriver == nullptr) return {};
  const std::string_view driver(videoDriver);
  if (driver != "offscreen" && driver != "dummy") return {};
  return std::string("quorvil: Das Spiel braucht einen grafischen Desktop; SDL fand nur \"") +
         videoDriver + "\".";
}

}  // namespace quorvil

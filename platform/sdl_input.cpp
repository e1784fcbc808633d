/*
 * Turns SDL events into the game's window events. Keys become the game's virtual key codes,
 * pointer motion keeps its left and right button states, and window changes become exposed, hidden
 * or close; other events yield nothing.
 */
#include "platform/sdl_input.h"

#include <SDL.h>

#include "ui/key_codes.h"

namespace quorvil {

uint16_t VirtualKeyCode(int32_t sdlKeycode) {
  // SDL names a letter key by its lower-case letter whatever the Shift
  // state; the game knows it by the upper-case one.
  switch (sdlKeycode) {
    case SDLK_ESCAPE: return vk::Escape;
    case SDLK_SPACE: return vk::Space;
    case SDLK_LEFT: return vk::Left;
    case SDLK_UP: return vk::Up;
    case SDLK_RIGHT: return vk::Right;
    case SDLK_DOWN: return vk::Down;
    case SDLK_s: return vk::S;
    case SDLK_F1: return vk::F1;
    // Unknown keys still produce a KeyPressed, with code 0.
    default: return 0;
  }
}

std::optional<WindowEvent> TranslateEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      // KMOD_CTRL covers both Ctrl keys, so either one sets the flag.
      return KeyPressed{VirtualKeyCode(event.key.keysym.sym), (event.key.keysym.mod & KMOD_CTRL) != 0};
    case SDL_MOUSEMOTION:
      return PointerMoved{event.motion.x, event.motion.y, (event.motion.state & SDL_BUTTON_LMASK) != 0,
                          (event.motion.state & SDL_BUTTON_RMASK) != 0};
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        // Size, maximise and restore count as exposures, so the loop asks the server again whether
        // the window can be seen.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
          return WindowExposed{};
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
          return WindowHidden{};
        case SDL_WINDOWEVENT_CLOSE:
          return CloseRequested{};
        default:
          return std::nullopt;
      }
    case SDL_QUIT:
      // Quitting through SDL closes the game the same way the window's close does.
      return CloseRequested{};
    default:
      return std::nullopt;
  }
}

}  // namespace quorvil

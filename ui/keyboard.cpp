#include "ui/keyboard.h"

#include "model/aim.h"
#include "rules/new_game.h"

namespace quorvil {

void FormKeyDown(GameHost& host, uint16_t key, bool ctrl) {
  GameState& state = host.game.state;
  FormHost& form = host.form;
  switch (key) {
    case vk::Escape:
      RestartGame(state, host.pictures, host.requests, host.resources);
      form.RequestRepaint();
      break;
    case vk::Space:
      // The next tick shows the shot; no repaint of its own.
      if (!state.ballsMoving) Shoot(state);
      break;
    case vk::Left:
      TurnAim(state, ctrl ? -kFineTurnStep : -double(kCoarseTurnStep));
      form.RequestRepaint();
      break;
    case vk::Right:
      TurnAim(state, ctrl ? kFineTurnStep : double(kCoarseTurnStep));
      form.RequestRepaint();
      break;
    case vk::Up:
      ChangePull(state, -kPullStep);
      form.RequestRepaint();
      break;
    case vk::Down:
      ChangePull(state, kPullStep);
      form.RequestRepaint();
      break;
    case vk::S:
      state.soundOn = !state.soundOn;
      break;
    case vk::F1:
      // Hiding the panel uncovers the table; the window asks for that repaint.
      form.SetHelpVisible(!form.HelpVisible());
      break;
    default:
      break;
  }
  DeliverRequests(host);
}

}  // namespace quorvil

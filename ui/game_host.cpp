#include "ui/game_host.h"

#include "physics/tick.h"
#include "ui/effect_sounds.h"

namespace quorvil {

void DeliverRequests(GameHost& host) {
  OutsideRequests& requests = host.requests;
  // The switch is read as the sounds are delivered: no operation both
  // records a sound and switches the sound, so it is the switch they were
  // made under.
  if (host.game.state.soundOn) {
    for (const SoundEffect& effect : requests.sounds) PlayEffect(host.sound, effect);
  }
  for (int32_t i = 0; i < requests.repaints; ++i) host.form.RequestRepaint();
  requests.sounds.clear();
  requests.repaints = 0;
}

void TimerEvent(GameHost& host) {
  TimerTimer(host.game.state, host.requests);
  DeliverRequests(host);
}

}  // namespace quorvil

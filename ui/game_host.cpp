#include "ui/game_host.h"

#include "physics/tick.h"

namespace quorvil {

void DeliverRequests(GameHost& host) {
  OutsideRequests& requests = host.game.state.requests;
  for (const SoundRequest& request : requests.sounds) {
    if (request.source == SoundRequest::File) {
      host.sound.PlayFile(request.name);
    } else {
      host.sound.PlayResource(request.name);
    }
  }
  for (int32_t i = 0; i < requests.repaints; ++i) host.form.RequestRepaint();
  requests.sounds.clear();
  requests.repaints = 0;
}

void TimerEvent(GameHost& host) {
  TimerTimer(host.game.state);
  DeliverRequests(host);
}

}  // namespace quorvil

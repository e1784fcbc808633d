// What the window's handlers work on: the game and its pictures, and beyond
// them the window, the sound player and the resources. The game's operations
// only record what the world outside must hear or see, in the handlers' own
// record; the handlers deliver it after each operation.
#pragma once

#include "assets/resource_catalog.h"
#include "model/game.h"
#include "model/outside_requests.h"
#include "model/table_pictures.h"
#include "ports/form_host.h"
#include "ports/sound_sink.h"

namespace quorvil {

struct GameHost {
  Game& game;
  TablePictures& pictures;
  FormHost& form;
  SoundSink& sound;
  const ResourceCatalog& resources;
  // What the operation in hand asked for, not yet delivered.
  OutsideRequests requests{};
};

// The recorded sounds go to the sound player in the order they were made,
// while the sound is switched on, and every repaint request to the window;
// the record is emptied.
void DeliverRequests(GameHost& host);

// The timer's handler: one tick of the simulation, its requests delivered.
void TimerEvent(GameHost& host);

}  // namespace quorvil

// What the window's handlers work on: the game, and beyond it the window,
// the sound player and the pictures. The game's operations only record what
// the world outside must hear or see; the handlers deliver it after each
// operation.
#pragma once

#include "assets/resource_catalog.h"
#include "ports/sound_sink.h"
#include "model/game.h"
#include "ports/form_host.h"

namespace quorvil {

struct GameHost {
  Game& game;
  FormHost& form;
  SoundSink& sound;
  const ResourceCatalog& resources;
};

// The recorded sound requests go to the sound player in the order they were
// made and every repaint request to the window; the records are cleared.
void DeliverRequests(GameHost& host);

// The timer's handler: one tick of the simulation, its requests delivered.
void TimerEvent(GameHost& host);

}  // namespace quorvil

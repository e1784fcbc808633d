// Setting up a game: kinds, images, random turns, the rack, the aim, and the
// restart bound to Esc.
#pragma once

#include "assets/resource_catalog.h"
#include "model/game_state.h"
#include "model/outside_requests.h"
#include "model/table_pictures.h"

namespace quorvil {

// Seeds the C library's generator with the calendar time in seconds.
void SeedRandom();

// Racks a new game and loads the balls' pictures. A ball image that fails to
// load throws ResourceError and leaves the game set up to that slot.
void NewGame(GameState& state, TablePictures& pictures, const ResourceCatalog& resources);

// Esc: empties the counters, runs NewGame, halts the simulation until the
// next shot, clears the black-ball state and asks for a repaint.
void RestartGame(GameState& state, TablePictures& pictures, OutsideRequests& out,
                 const ResourceCatalog& resources);

}  // namespace quorvil

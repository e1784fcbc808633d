// The main window's construction and creation, without the GL set-up (the
// window does that first) and, for quorvil-sim, optionally without seeding.
#pragma once

#include "ui/game_host.h"
#include "ui/window_title.h"

namespace quorvil {

void ConstructForm(GameHost& host);

enum class Seeding { FromClock, KeepGenerator };

// Loads the cloth and wood, plays the start-up clicks, seeds the generator
// and starts the first game. A failing image throws and leaves the remaining
// steps undone.
void FormCreate(GameHost& host, Seeding seeding);

}  // namespace quorvil

// The mouse view controls: left drag turns, right drag zooms, both pan.
#pragma once

#include <cstdint>

#include "ui/game_host.h"

namespace quorvil {

void FormMouseMove(GameHost& host, int32_t x, int32_t y, bool left, bool right);

}  // namespace quorvil

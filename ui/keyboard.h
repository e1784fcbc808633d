// The keyboard controls: one virtual-key code per key-down.
#pragma once

#include <cstdint>

#include "ui/game_host.h"
#include "ui/key_codes.h"

namespace quorvil {

void FormKeyDown(GameHost& host, uint16_t key, bool ctrl);

}  // namespace quorvil

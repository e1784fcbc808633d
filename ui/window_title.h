// The main window's title: the game's name, its version and the credit line.
#pragma once

#include "quorvil_version.h"

namespace quorvil {

inline constexpr const char* kWindowTitle =
    "Quorvil " QUORVIL_VERSION " - Billard für zwei an einer Tastatur";

}  // namespace quorvil

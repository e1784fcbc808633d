// The errors GL has recorded since they were last read, as messages for the
// player's error box: a frame whose GL calls failed says so instead of
// leaving a black or half-drawn window without a word.
#pragma once

#include <string>
#include <vector>

namespace quorvil {

// Reads and clears GL's error flags on the calling thread's context, one
// message per flag set, e.g. "OpenGL error GL_INVALID_ENUM (0x0500)".
std::vector<std::string> TakeGlErrors();

}  // namespace quorvil

// The sound player as the game's window hands it the recorded requests:
// one sound at a time in the background; a new request cuts the one still
// sounding. Requests return at once and fail silently.
#pragma once

#include <string_view>

namespace quorvil {

class SoundSink {
 public:
  virtual ~SoundSink() = default;
  virtual void PlayResource(std::string_view name) = 0;
  virtual void PlayFile(std::string_view path) = 0;
  // Blocks the game's thread (the start-up clicks are spaced by it).
  virtual void Wait(int milliseconds) = 0;
};

}  // namespace quorvil

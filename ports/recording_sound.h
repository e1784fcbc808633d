// A sound player for the tests: it writes down every request by the name
// asked for and adds up the waits, and plays nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ports/sound_sink.h"

namespace quorvil {

struct RecordingSound : SoundSink {
  std::vector<std::string> requests;  // by the name asked for
  int waitedMs = 0;

  void PlayResource(std::string_view name) override { requests.emplace_back(name); }
  void PlayFile(std::string_view path) override { requests.emplace_back(path); }
  void Wait(int milliseconds) override { waitedMs += milliseconds; }
};

}  // namespace quorvil

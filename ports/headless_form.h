// The main window as quorvil-sim, the tests and the benchmarks see it: no
// window at all, only a record of what the game asked of it (title, help
// panel) and a count of its repaint requests. And a sound player that plays
// nothing, for code that does not listen.
#pragma once

#include <cstdint>
#include <string>

#include "ports/form_host.h"
#include "ports/sound_sink.h"

namespace quorvil {

class HeadlessForm : public FormHost {
 public:
  void SetTitle(const std::string& title) override { title_ = title; }
  bool HelpVisible() const override { return helpVisible_; }
  void SetHelpVisible(bool visible) override { helpVisible_ = visible; }
  void RequestRepaint() override { ++repaints_; }

  const std::string& title() const { return title_; }

  // Repaint requests since the count was last cleared, each one counted
  // although a window would fold them into one frame.
  uint64_t repaints() const { return repaints_; }
  void AddRepaints(uint64_t count) { repaints_ += count; }
  void ClearRepaints() { repaints_ = 0; }

 private:
  std::string title_;
  bool helpVisible_ = false;
  uint64_t repaints_ = 0;
};

struct SilentSound : SoundSink {
  void PlayResource(std::string_view) override {}
  void PlayFile(std::string_view) override {}
  void Wait(int) override {}
};

}  // namespace quorvil

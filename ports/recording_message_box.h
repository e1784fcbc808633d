// A message box for the tests: it keeps every message it was asked to show,
// caption and text, and shows nothing.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ports/message_box.h"

namespace quorvil {

struct RecordingMessageBox : MessageBox {
  std::vector<std::pair<std::string, std::string>> shown;  // caption, text
  void ShowError(std::string_view caption, std::string_view text) override {
    shown.emplace_back(caption, text);
  }
};

}  // namespace quorvil

// The error message box through SDL's simple message box, with no owner
// window. Where SDL cannot show one (no display), the text goes to standard
// error so that it is not lost.
//
// SDL shows the box from a child process and waits for it, deaf to signals.
// The box is therefore waited for on a thread of its own, so that SIGTERM
// and SIGINT still end the game while a box is open: ShowError then returns
// at once, and the box's process ends with the game's.
#pragma once

#include "ports/message_box.h"

namespace quorvil {

class SdlMessageBox : public MessageBox {
 public:
  SdlMessageBox();
  void ShowError(std::string_view caption, std::string_view text) override;

  // Whether a box left open by a stop is still being shown on its thread:
  // SDL must then not be shut down under it.
  static bool StillShown();
};

}  // namespace quorvil

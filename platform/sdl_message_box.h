// The error message box through SDL's simple message box, with no owner
// window. Where SDL cannot show one (no display), the text goes to standard
// error so that it is not lost.
//
// SDL on X shows the box from a forked child of the process that asks. A
// fork of the running game, with its drawing, sound and driver threads, may
// find a lock held by one of them and wait forever: the box never shows and
// the game, waiting for it, stands still. So the box is shown by a fresh
// start of the game's own program (`quorvil --error-box ...`), which has no
// other thread when SDL forks it. The game waits for that process while it
// watches for SIGTERM and SIGINT: asked to stop, it ends at once, and the
// box's process ends with it.
#pragma once

#include "ports/message_box.h"

namespace quorvil {

class SdlMessageBox : public MessageBox {
 public:
  // Waits until the player dismisses the box or the game is asked to stop.
  // Called on the game's main thread: the box's process ends when the
  // thread that started it does.
  void ShowError(std::string_view caption, std::string_view text) override;
};

// When the program was started to show a box (by ShowError), shows it and
// ends the process; otherwise returns at once. Call first thing in main.
void ShowErrorBoxIfAsked(int argc, char** argv);

}  // namespace quorvil

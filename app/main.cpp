// The program's entry: SDL's video, the window with its GL context and icon,
// the fonts, the sound, the form and its start-up, then the event loop until
// the window is closed or the program is asked to stop. Whatever escapes is
// shown in the error message box and the program ends with status 0; only
// a machine without a desktop to show the game on ends it with status 1.
// The game starts its own program again to show a box: that start shows
// the box and nothing else.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "app/main_window.h"
#include "assets/resource_catalog.h"
#include "platform/sdl_event_loop.h"
#include "platform/sdl_message_box.h"
#include "platform/sdl_session.h"
#include "platform/sdl_sound.h"
#include "platform/sdl_window.h"
#include "platform/stop_signals.h"
#include "platform/text_sdl_ttf.h"
#include "ui/window_title.h"

namespace {

constexpr int kTickPeriodMs = 10;

void RunGame(quorvil::MessageBox& messageBox) {
  quorvil::SdlSession sdl;
  std::unique_ptr<quorvil::SdlGlWindow> window =
      quorvil::SdlGlWindow::Open(quorvil::kWindowTitle, quorvil::WindowBounds{}, messageBox);
  // No usable GL context: the message box has said so; no frame is drawn.
  if (window == nullptr) return;
  if (const auto icon = quorvil::EmbeddedResources().Find("ID_ICON64")) window->SetIcon(*icon);

  quorvil::TextSdlTtf text;
  // Silent when the machine has no sound; the game plays on all the same.
  quorvil::SdlSound sound(quorvil::EmbeddedResources());
  quorvil::MainWindow form(*window, messageBox, sound, quorvil::EmbeddedResources(), text,
                           quorvil::EventLoopWaker());
  form.FormCreate(quorvil::Seeding::FromClock);

  window->Show();
  form.RequestRepaint();
  quorvil::RunEventLoop(*window, form, kTickPeriodMs);
  form.FormDestroy();
  if (window->DestroyedByAnotherClient()) {
    // SDL would wait forever for the destroyed window to unmap; nothing is
    // left to release or save, so the program ends here, as closed.
    std::fflush(nullptr);
    std::_Exit(0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  quorvil::ShowErrorBoxIfAsked(argc, argv);
  quorvil::CatchStopSignals();
  quorvil::SdlMessageBox messageBox;
  try {
    RunGame(messageBox);
  } catch (const quorvil::NoDesktop& missing) {
    // No box can be shown where there is no desktop: one line for the
    // terminal, and a status that tells a script the game never ran.
    std::fprintf(stderr, "%s\n", missing.what());
    return 1;
  } catch (const std::exception& error) {
    messageBox.ShowError(quorvil::kErrorBoxCaption, error.what());
  } catch (...) {
    messageBox.ShowError(quorvil::kErrorBoxCaption, "");
  }
  return 0;
}

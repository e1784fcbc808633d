#include "platform/sdl_message_box.h"

#include <SDL.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/stop_signals.h"

namespace quorvil {

namespace {

// A process forked while a box is being shown is the box's (SDL's, or the
// dialog program it starts): it is to end when the game ends, even when the
// game ends without waiting for it.
std::atomic<bool> showingBox{false};

extern "C" void EndWithTheGame() {
  if (showingBox.load()) prctl(PR_SET_PDEATHSIG, SIGKILL);
}

// One box, shown on its own thread; whoever finishes last frees it.
struct PendingBox {
  std::string caption;
  std::string text;
  std::mutex mutex;
  std::condition_variable done;
  bool dismissed = false;

  void Show() {
    showingBox = true;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr) != 0) {
      // No box could be shown: the message still reaches the player's terminal.
      std::fprintf(stderr, "%s: %s (no message box: %s)\n", caption.c_str(), text.c_str(), SDL_GetError());
    }
    showingBox = false;
    const std::lock_guard<std::mutex> lock(mutex);
    dismissed = true;
    done.notify_all();
  }
};

}  // namespace

SdlMessageBox::SdlMessageBox() {
  static std::once_flag installed;
  std::call_once(installed, [] { pthread_atfork(nullptr, nullptr, EndWithTheGame); });
}

void SdlMessageBox::ShowError(std::string_view caption, std::string_view text) {
  auto box = std::make_shared<PendingBox>();
  box->caption = caption;
  box->text = text;
  // The thread blocks every signal: they are the game's to take.
  sigset_t all, old;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &old);
  std::thread shower([box] { box->Show(); });
  pthread_sigmask(SIG_SETMASK, &old, nullptr);

  std::unique_lock<std::mutex> lock(box->mutex);
  while (!box->dismissed && !StopRequested()) {
    box->done.wait_for(lock, std::chrono::milliseconds(20));
  }
  lock.unlock();
  if (box->dismissed) {
    shower.join();
  } else {
    // Asked to stop with the box still open: the game ends without it.
    shower.detach();
  }
}

bool SdlMessageBox::StillShown() { return showingBox.load(); }

}  // namespace quorvil

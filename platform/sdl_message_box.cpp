#include "platform/sdl_message_box.h"

#include <SDL.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/stop_signals.h"

extern char** environ;

namespace quorvil {

namespace {

// argv[1] of the program started to show a box; argv[2] is the game's
// process id, argv[3] the caption, argv[4] the text.
constexpr const char* kErrorBoxArgument = "--error-box";

void ReportNoBox(const char* caption, const char* text, const char* why) {
  // No box could be shown: the message still reaches the player's terminal.
  std::fprintf(stderr, "%s: %s (no message box: %s)\n", caption, text, why);
}

extern "C" void EndWithTheBoxProcess() { prctl(PR_SET_PDEATHSIG, SIGKILL); }

// The game's own program, started afresh with the box's words. No signal
// is blocked in it, whatever its caller blocks: it is to end on them.
pid_t StartBoxProcess(std::string caption, std::string text, int& error) {
  std::string game = std::to_string(getpid());
  std::string program = "quorvil";
  std::string argument = kErrorBoxArgument;
  char* argv[] = {program.data(), argument.data(), game.data(), caption.data(), text.data(), nullptr};
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  pid_t pid = -1;
  error = posix_spawn(&pid, "/proc/self/exe", nullptr, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  return error == 0 ? pid : -1;
}

}  // namespace

void SdlMessageBox::ShowError(std::string_view caption, std::string_view text) {
  const std::string captionText(caption);
  const std::string messageText(text);
  int error = 0;
  const pid_t box = StartBoxProcess(captionText, messageText, error);
  if (box < 0) {
    ReportNoBox(captionText.c_str(), messageText.c_str(), std::strerror(error));
    return;
  }
  // Looked at every 20 ms: a stop request is seen at once, and the game
  // ends with the box still open; the box's process ends with it.
  while (!StopRequested()) {
    int status = 0;
    const pid_t ended = waitpid(box, &status, WNOHANG);
    if (ended == box || (ended < 0 && errno != EINTR)) return;
    usleep(20 * 1000);
  }
}

void ShowErrorBoxIfAsked(int argc, char** argv) {
  if (argc != 5 || std::strcmp(argv[1], kErrorBoxArgument) != 0) return;
  const char* caption = argv[3];
  const char* text = argv[4];
  // Ends with the game: when it has ended already, there is nobody to tell.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (std::to_string(getppid()) != argv[2]) _exit(0);
  // SDL's own child, which draws the box, ends with this process.
  pthread_atfork(nullptr, nullptr, EndWithTheBoxProcess);
  const int status = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, nullptr) == 0 ? 0 : 1;
  if (status != 0) ReportNoBox(caption, text, SDL_GetError());
  // Nothing of this process is kept or saved: it ends here, without the
  // exit handlers of the libraries it loaded as the game.
  std::fflush(nullptr);
  _exit(status);
}

}  // namespace quorvil

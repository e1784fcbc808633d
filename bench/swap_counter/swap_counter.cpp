// Watches the game's frames from outside, for the tick-rate measurement:
// preloaded into the game (LD_PRELOAD), it stands in front of SDL's buffer
// swap and of the GL calls that draw the cue, and writes one line per swap to
// the file named by QUORVIL_SWAP_LOG as the swap happens: the time in
// nanoseconds of the system's wall clock (date +%s%N reads the same clock),
// then 1 if that frame drew the cue, else 0. The cue is drawn only while the
// balls rest, so the first frame after a shot that draws it is the one that
// judged the shot. A line with the cue goes on with where it was drawn: the
// cue ball's x and y and how far the cue stands back from its centre (the
// pull plus the tip's gap), which tell whether the game played the shot it
// was meant to.
//
// The cue is the game's only cylinder: a frame draws it either through
// gluCylinder itself or by calling a display list compiled from it. The cue
// is placed by pushing the matrix, moving to the cue ball's centre (the first
// translation after the push), turning, and moving back along the cue (the
// last translation before the cylinder). All of these calls and the swap come
// from the thread that holds the GL context, so the notes need no lock.
#include <GL/gl.h>
#include <GL/glu.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Window;

namespace {

// The display lists that hold a cylinder; the game compiles the cue's with
// and without texture coordinates, and perhaps again after a lost context.
constexpr int kMaxCueLists = 64;
GLuint cueLists[kMaxCueLists];
int cueListCount = 0;
GLuint listBeingCompiled = 0;
GLenum compileMode = 0;
bool cueDrawn = false;
bool movedSincePush = false;
GLfloat firstMove[2] = {0.0f, 0.0f};
GLfloat lastMoveZ = 0.0f;
GLfloat cuePlace[3] = {0.0f, 0.0f, 0.0f};

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void NoteCue() {
  cueDrawn = true;
  cuePlace[0] = firstMove[0];
  cuePlace[1] = firstMove[1];
  cuePlace[2] = lastMoveZ;
}

bool IsCueList(GLuint list) {
  for (int i = 0; i < cueListCount; ++i)
    if (cueLists[i] == list) return true;
  return false;
}

int64_t NowNs() {
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Opened at the first swap and kept open; -1 when no log is wanted or it
// cannot be written.
int LogFile() {
  static const int file = [] {
    const char* path = std::getenv("QUORVIL_SWAP_LOG");
    if (path == nullptr || *path == '\0') return -1;
    return open(path, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
  }();
  return file;
}

}  // namespace

extern "C" {

void glPushMatrix() {
  static const auto real = Next<void (*)()>("glPushMatrix");
  movedSincePush = false;
  real();
}

void glTranslatef(GLfloat x, GLfloat y, GLfloat z) {
  static const auto real = Next<void (*)(GLfloat, GLfloat, GLfloat)>("glTranslatef");
  if (!movedSincePush) {
    firstMove[0] = x;
    firstMove[1] = y;
    movedSincePush = true;
  }
  lastMoveZ = z;
  real(x, y, z);
}

void glNewList(GLuint list, GLenum mode) {
  static const auto real = Next<void (*)(GLuint, GLenum)>("glNewList");
  listBeingCompiled = list;
  compileMode = mode;
  real(list, mode);
}

void glEndList() {
  static const auto real = Next<void (*)()>("glEndList");
  listBeingCompiled = 0;
  real();
}

void glDeleteLists(GLuint list, GLsizei range) {
  static const auto real = Next<void (*)(GLuint, GLsizei)>("glDeleteLists");
  // A name given back may come again for another shape.
  for (int i = 0; i < cueListCount;) {
    if (range > 0 && cueLists[i] >= list && cueLists[i] - list < GLuint(range)) {
      cueLists[i] = cueLists[--cueListCount];
    } else {
      ++i;
    }
  }
  real(list, range);
}

void gluCylinder(GLUquadric* quadric, GLdouble base, GLdouble top, GLdouble height, GLint slices,
                 GLint stacks) {
  static const auto real =
      Next<void (*)(GLUquadric*, GLdouble, GLdouble, GLdouble, GLint, GLint)>("gluCylinder");
  if (listBeingCompiled == 0 || compileMode == GL_COMPILE_AND_EXECUTE) NoteCue();
  if (listBeingCompiled != 0 && !IsCueList(listBeingCompiled) && cueListCount < kMaxCueLists) {
    cueLists[cueListCount++] = listBeingCompiled;
  }
  real(quadric, base, top, height, slices, stacks);
}

void glCallList(GLuint list) {
  static const auto real = Next<void (*)(GLuint)>("glCallList");
  if (IsCueList(list)) NoteCue();
  real(list);
}

void SDL_GL_SwapWindow(SDL_Window* window) {
  static const auto real = Next<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
  if (real != nullptr) real(window);
  const int64_t now = NowNs();
  const bool cue = cueDrawn;
  cueDrawn = false;
  const int file = LogFile();
  if (file < 0) return;
  char line[128];
  const int length =
      cue ? std::snprintf(line, sizeof line, "%lld 1 %.9g %.9g %.9g\n", static_cast<long long>(now),
                          double(cuePlace[0]), double(cuePlace[1]), double(cuePlace[2]))
          : std::snprintf(line, sizeof line, "%lld 0\n", static_cast<long long>(now));
  // One write per line, appended: a reader never sees half a line. A write
  // that fails costs the measurement its line, never the game its frame.
  if (write(file, line, static_cast<size_t>(length)) < 0) return;
}

}  // extern "C"

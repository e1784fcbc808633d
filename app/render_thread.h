// The thread that draws: it holds the window's GL context and draws and
// presents one frame at a time from its own copy of what the frame shows,
// so the game's thread keeps its 10 ms ticks however long a frame takes.
// The game's thread starts a frame only while none is in flight; requests
// that come meanwhile fold into the next one. What the drawing meets (a
// context that cannot be made current, a set-up that fails, text that
// cannot be set, GL's own errors, anything thrown) is handed back as
// messages for the game's thread to show; the drawing thread itself never
// ends the game.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "model/game.h"
#include "model/table_pictures.h"
#include "ports/text_rasterizer.h"
#include "ports/window_surface.h"
#include "render/gl_setup.h"
#include "render/repaint.h"

namespace quorvil {

class RenderThread {
 public:
  // Takes the surface's GL context over: no other thread may have it
  // current. The thread makes it current and sets up the fixed GL state and
  // what the frames keep; when that fails, it tries again at each frame.
  // frameFinished is called on the drawing thread after every frame, to
  // wake the game's thread for the next one.
  RenderThread(WindowSurface& surface, TextRasterizer& text, std::function<void()> frameFinished);
  // Lets the frame in flight finish, deletes the GL objects with the
  // context current and lets the context go again.
  ~RenderThread();
  RenderThread(const RenderThread&) = delete;
  RenderThread& operator=(const RenderThread&) = delete;

  // Starts a frame unless one is in flight, in one step: prepare runs first,
  // on the calling thread while the drawing thread waits, and gives what the
  // frame is drawn at, or nothing when there is nothing to draw; then the
  // frame is taken from the game and its pictures and drawn. True when a
  // frame was started.
  bool TryStart(const Game& game, const TablePictures& pictures,
                const std::function<std::optional<RepaintView>()>& prepare);

  // Returns once no frame is in flight.
  void WaitUntilIdle();

  // What the frames met since the last call, in the order met.
  std::vector<std::string> TakeFailures();

 private:
  void Run();
  // Waits for a frame to draw; false once the thread is to stop.
  bool NextFrame();
  // Hands what was met to the game's thread, and with the frame's end, the
  // copy back too.
  void Report(std::vector<std::string> failures, bool frameDone);
  // Makes the context current once and sets up the fixed GL state and what
  // the frames keep; what failed, if anything, and then nothing is kept.
  std::vector<std::string> SetUp();
  // Draws and presents the copy; why something is missing from it, if so.
  std::vector<std::string> DrawCopy();

  WindowSurface& surface_;
  TextRasterizer& text_;
  const std::function<void()> frameFinished_;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool busy_ = false;
  bool stopping_ = false;
  std::vector<std::string> failures_;
  // Written by the game's thread only while no frame is in flight, read by
  // the drawing thread only while one is. The pictures it names never
  // change, so the drawing reads them without a lock.
  FrameToDraw frame_;

  // The drawing thread's own: whether it has the context current, and the
  // GL objects the frames keep, there once the set-up went through.
  bool current_ = false;
  DrawLimit limit_;
  std::optional<RenderContext> render_;
  std::optional<Overlays> overlays_;

  std::thread thread_;  // last: it starts once everything it uses exists
};

}  // namespace quorvil

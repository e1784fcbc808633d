// The thread that draws: it holds the window's GL context and draws and
// presents one frame at a time from its own copy of what the frame shows,
// so the game's thread keeps its 10 ms ticks however long a frame takes.
// The game's thread starts a frame only while none is in flight; requests
// that come meanwhile fold into the next one. What the drawing meets (text
// that cannot be set, a failing GL call) is handed back as messages for the
// game's thread to show.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "model/game.h"
#include "platform/window_surface.h"
#include "render/repaint.h"
#include "render/text_rasterizer.h"

namespace quorvil {

class RenderThread {
 public:
  // Takes the surface's GL context over: no other thread may have it
  // current. The thread makes it current and sets up the fixed GL state.
  // frameFinished is called on the drawing thread after every frame, to
  // wake the game's thread for the next one.
  RenderThread(WindowSurface& surface, TextRasterizer& text, std::function<void()> frameFinished);
  // Lets the frame in flight finish, deletes the GL objects with the
  // context current and lets the context go again.
  ~RenderThread();
  RenderThread(const RenderThread&) = delete;
  RenderThread& operator=(const RenderThread&) = delete;

  // Whether a frame is being drawn. Only the game's thread starts frames,
  // so once false it stays false until that thread starts one.
  bool Busy() const;

  // Copies the game and starts drawing it. Only when not Busy().
  void Start(const Game& game, const RepaintView& view);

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
  // Draws and presents the copy; why something is missing from it, if so.
  std::vector<std::string> DrawCopy(RenderContext& render, Overlays& overlays);

  WindowSurface& surface_;
  TextRasterizer& text_;
  const std::function<void()> frameFinished_;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool busy_ = false;
  bool stopping_ = false;
  std::vector<std::string> failures_;
  // Written by the game's thread only while no frame is in flight, read by
  // the drawing thread only while one is. It stays at one place, so the
  // pictures' texture objects are found again frame after frame.
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  RepaintView view_;

  std::thread thread_;  // last: it starts once everything it uses exists
};

}  // namespace quorvil

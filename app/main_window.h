// The main window of the game: the form that holds the Game, answers the
// handlers' requests of its window (title, help panel, repaint) and runs the
// handlers for the events the platform delivers. The game's score line and
// the help panel are drawn over the 3D picture in every frame. Frames are
// drawn on a thread of their own (app/render_thread.h); everything else,
// the frame's state steps included, runs on the thread that calls in.
//
// An exception escaping a handler ends that handler only: its message goes
// to the error message box and the game goes on with the next event.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/render_thread.h"
#include "assets/resource_catalog.h"
#include "model/game.h"
#include "ports/form_host.h"
#include "ports/message_box.h"
#include "ports/sound_sink.h"
#include "ports/text_rasterizer.h"
#include "ports/window_events.h"
#include "ports/window_surface.h"
#include "ui/form_lifecycle.h"
#include "ui/game_host.h"

namespace quorvil {

inline constexpr const char* kErrorBoxCaption = "Quorvil";

class MainWindow : public FormHost, public WindowEventHandler {
 public:
  // The form's construction: the Game, the view fields, the hidden help
  // panel, the title. frameFinished is called on the drawing thread after
  // each frame: the event loop wakes up to start the next one.
  MainWindow(WindowSurface& surface, MessageBox& messageBox, SoundSink& sound,
             const ResourceCatalog& resources, TextRasterizer& text,
             std::function<void()> frameFinished = [] {});
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // The window's creation: the drawing thread takes the window's context
  // over and sets up the fixed GL state there, then the game's own start-up
  // (cloth and wood, the start-up clicks, the first game) runs. A failure
  // in the start-up is shown and leaves the rest undone.
  void FormCreate(Seeding seeding);

  // The game's handlers: the tick, keys, pointer moves; an expose asks for
  // a repaint.
  void Handle(const WindowEvent& event) override;

  // Starts one frame for every repaint asked for since the last one, when
  // no frame is in flight: the frame's state steps run here, then the
  // drawing thread draws the 3D picture, the status line and the help panel
  // and presents them. A client area with no width or height draws nothing,
  // nor does a hidden window. What finished frames met is shown first, in
  // an error box once per message. True when a frame was started.
  bool PaintIfMarked() override;

  // Returns once the frame in flight is on the screen, and shows what it
  // met; for looking at a finished frame.
  void WaitForFrame();

  // Ends the drawing thread, once, after the frame in flight; no frame is
  // drawn afterwards.
  void FormDestroy();

  Game& game() { return game_; }
  const std::string& statusText() const { return game_.state.scoreLine; }

  // FormHost
  void SetTitle(const std::string& title) override;
  bool HelpVisible() const override;
  void SetHelpVisible(bool visible) override;
  void RequestRepaint() override;

 private:
  // Runs the frame's state steps and gives what the frame is drawn at;
  // nothing when the client area has no pixels to draw. Runs only when the
  // drawing thread is idle, just before the game is copied for it.
  std::optional<RepaintView> FormPaint();
  void ShowPaintFailures();
  void ShowPaintFailure(const std::string& message);
  // Runs a handler; what escapes it goes to the error message box.
  template <typename Handler>
  void Guarded(Handler&& handler);

  WindowSurface& surface_;
  MessageBox& messageBox_;
  TextRasterizer& text_;
  std::function<void()> frameFinished_;
  std::unique_ptr<RenderThread> renderer_;  // from FormCreate until FormDestroy
  bool helpVisible_ = false;
  bool repaintMarked_ = false;
  bool visible_ = true;
  std::set<std::string> shownPaintFailures_;
  Game game_;
  TablePictures pictures_;
  GameHost host_;
};

}  // namespace quorvil

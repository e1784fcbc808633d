#include "app/main_window.h"

#include <exception>
#include <type_traits>
#include <utility>

#include "physics/frame_steps.h"
#include "ui/keyboard.h"
#include "ui/mouse.h"

namespace quorvil {

MainWindow::MainWindow(WindowSurface& surface, MessageBox& messageBox, SoundSink& sound,
                       const ResourceCatalog& resources, TextRasterizer& text,
                       std::function<void()> frameFinished)
    : surface_(surface),
      messageBox_(messageBox),
      text_(text),
      frameFinished_(std::move(frameFinished)),
      host_{game_, pictures_, *this, sound, resources} {
  ConstructForm(host_);
}

MainWindow::~MainWindow() { FormDestroy(); }

template <typename Handler>
void MainWindow::Guarded(Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    messageBox_.ShowError(kErrorBoxCaption, error.what());
  } catch (...) {
    messageBox_.ShowError(kErrorBoxCaption, "");
  }
}

void MainWindow::FormCreate(Seeding seeding) {
  Guarded([&] {
    surface_.ReleaseCurrent();
    renderer_ = std::make_unique<RenderThread>(surface_, text_, frameFinished_);
    quorvil::FormCreate(host_, seeding);
  });
}

void MainWindow::Handle(const WindowEvent& event) {
  Guarded([&] {
    std::visit(
        [&](const auto& e) {
          using Event = std::decay_t<decltype(e)>;
          if constexpr (std::is_same_v<Event, TimerTicked>) {
            TimerEvent(host_);
          } else if constexpr (std::is_same_v<Event, KeyPressed>) {
            FormKeyDown(host_, e.key, e.ctrl);
          } else if constexpr (std::is_same_v<Event, PointerMoved>) {
            FormMouseMove(host_, e.x, e.y, e.left, e.right);
          } else if constexpr (std::is_same_v<Event, WindowExposed>) {
            visible_ = true;
            RequestRepaint();
          } else if constexpr (std::is_same_v<Event, WindowHidden>) {
            visible_ = false;
          }
          // CloseRequested ends the event loop; the form has nothing to do.
        },
        event);
  });
}

bool MainWindow::PaintIfMarked() {
  if (renderer_ == nullptr) return false;
  ShowPaintFailures();
  // A window nobody can see gets no frame, and so no state steps: the
  // request waits until the window is exposed again. One frame is drawn at
  // a time; what is asked for meanwhile waits for the next.
  if (!repaintMarked_ || !visible_) return false;
  try {
    return renderer_->TryStart(game_, pictures_, [this] { return FormPaint(); });
  } catch (const std::exception& error) {
    ShowPaintFailure(error.what());
  } catch (...) {
    ShowPaintFailure("");
  }
  return false;
}

void MainWindow::WaitForFrame() {
  if (renderer_ == nullptr) return;
  renderer_->WaitUntilIdle();
  ShowPaintFailures();
}

void MainWindow::ShowPaintFailures() {
  for (const std::string& message : renderer_->TakeFailures()) ShowPaintFailure(message);
}

void MainWindow::ShowPaintFailure(const std::string& message) {
  // Frames are asked for after every tick: a failure that comes back with
  // each of them is shown once, not after every dismissal of the box.
  if (!shownPaintFailures_.insert(message).second) return;
  messageBox_.ShowError(kErrorBoxCaption, message);
}

std::optional<RepaintView> MainWindow::FormPaint() {
  // Cleared first: a frame that fails is not tried again until something
  // asks for one.
  repaintMarked_ = false;
  const ClientSize size = surface_.DrawableSize();
  // A window shrunk to nothing gets no frame, as the window system would
  // ask for none.
  if (size.width <= 0 || size.height <= 0) return std::nullopt;
  FrameStateSteps(game_.state);
  return RepaintView{size.width, size.height, helpVisible_, surface_.DesktopScale()};
}

void MainWindow::FormDestroy() { renderer_.reset(); }

void MainWindow::SetTitle(const std::string& title) { surface_.SetTitle(title); }

bool MainWindow::HelpVisible() const { return helpVisible_; }

void MainWindow::SetHelpVisible(bool visible) {
  if (visible == helpVisible_) return;
  helpVisible_ = visible;
  // The panel is part of the frame: showing or hiding it needs one, as the
  // window system repaints what a panel uncovers.
  RequestRepaint();
}

void MainWindow::RequestRepaint() { repaintMarked_ = true; }

}  // namespace quorvil

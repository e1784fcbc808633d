#include "app/main_window.h"

#include <exception>
#include <optional>
#include <type_traits>

#include "render/gl_setup.h"
#include "render/repaint.h"
#include "ui/keyboard.h"
#include "ui/mouse.h"

namespace quorvil {

MainWindow::MainWindow(WindowSurface& surface, MessageBox& messageBox, SoundSink& sound,
                       const ResourceCatalog& resources, TextRasterizer& text)
    : surface_(surface),
      messageBox_(messageBox),
      render_(std::make_unique<RenderContext>()),
      overlays_(text),
      game_(std::make_unique<Game>()),
      host_{*game_, *this, sound, resources} {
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
    surface_.MakeCurrent();
    SetUpFixedGlState();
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

void MainWindow::PaintIfMarked() {
  // A window nobody can see gets no frame, and so no state steps: the
  // request waits until the window is exposed again.
  if (!repaintMarked_ || !visible_) return;
  // Cleared first: a frame that fails is not tried again until something
  // asks for one.
  repaintMarked_ = false;
  if (render_ == nullptr) return;
  try {
    FormPaint();
  } catch (const std::exception& error) {
    ShowPaintFailure(error.what());
  } catch (...) {
    ShowPaintFailure("");
  }
}

void MainWindow::ShowPaintFailure(const std::string& message) {
  // Frames are asked for after every tick: a failure that comes back with
  // each of them is shown once, not after every dismissal of the box.
  if (!shownPaintFailures_.insert(message).second) return;
  messageBox_.ShowError(kErrorBoxCaption, message);
}

void MainWindow::FormPaint() {
  const ClientSize size = surface_.DrawableSize();
  // A window shrunk to nothing gets no frame, as the window system would
  // ask for none.
  if (size.width <= 0 || size.height <= 0) return;
  surface_.MakeCurrent();
  const std::optional<std::string> textFailure = PaintFrame(
      *game_, {size.width, size.height, helpVisible_, surface_.DesktopScale()}, *render_, overlays_);
  surface_.Present();
  // The overlays still drew their backgrounds: the frame stands, and why
  // their text is missing is told once.
  if (textFailure) ShowPaintFailure(*textFailure);
}

void MainWindow::FormDestroy() { render_.reset(); }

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

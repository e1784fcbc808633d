#include "tools/render_snapshot.h"

#include <exception>
#include <memory>

#include "physics/frame_steps.h"
#include "platform/text_sdl_ttf.h"
#include "render/snapshot.h"
#include "tools/snapshot_hook.h"

namespace quorvil::sim {

namespace {

bool SnapWithRenderer(Game& game, const TablePictures& pictures, bool helpVisible, int width, int height,
                      const std::string& file, std::string& error) {
  // Finding the faces is slow; it is done once, at the first snap.
  static std::unique_ptr<TextSdlTtf> text;
  try {
    if (text == nullptr) text = std::make_unique<TextSdlTtf>();
    // A size the renderer refuses stops the script, so the steps that
    // went before it are never seen.
    FrameStateSteps(game.state);
    WriteSnapshot(FrameOf(game, pictures, {width, height, helpVisible, 1.0}), file, *text);
    return true;
  } catch (const std::exception& failure) {
    error = failure.what();
    return false;
  }
}

}  // namespace

void RegisterRenderer() { RegisterSnapFunction(&SnapWithRenderer); }

}  // namespace quorvil::sim

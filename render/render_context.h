// What the renderer keeps beside the game state: the display lists of the
// GLU shapes (spheres, discs and the cue's cylinder) and the texture objects
// holding the table's pictures. It belongs to the picture, not to the game,
// and lives as long as the window (or the snapshot) does. It serves one GL
// context, and that context must be current when it is destroyed.
#pragma once

#include "render/shape_lists.h"
#include "render/texture_cache.h"

namespace quorvil {

class RenderContext {
 public:
  // Creating it needs no GL context; drawing with it does.
  RenderContext() = default;
  RenderContext(const RenderContext&) = delete;
  RenderContext& operator=(const RenderContext&) = delete;

  ShapeLists& shapes() { return shapes_; }
  TextureCache& textures() { return textures_; }

 private:
  ShapeLists shapes_;
  TextureCache textures_;
};

}  // namespace quorvil

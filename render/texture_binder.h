// How the drawing makes one of the table's pictures the texture it draws
// with. The game binds through TextureCache; the tests hold that against a
// reference which uploads every picture into one shared texture.
#pragma once

#include <GL/gl.h>

#include "model/table_pictures.h"

namespace quorvil {

class TextureBinder {
 public:
  virtual ~TextureBinder() = default;
  // Makes the picture the texture that textured drawing uses.
  virtual void Bind(const PictureRef& picture) = 0;
  // Nearest-texel filtering both ways and the wrap mode in s and t, for the
  // bound picture and every one bound after it until the next call.
  virtual void SetFilterAndWrap(GLint wrap) = 0;
};

}  // namespace quorvil

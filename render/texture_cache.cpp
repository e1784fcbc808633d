#include "render/texture_cache.h"

namespace quorvil {

TextureCache::~TextureCache() {
  for (const Entry& entry : entries_) {
    if (entry.name != 0) glDeleteTextures(1, &entry.name);
  }
}

void TextureCache::Bind(const PictureRef& picture) {
  Entry& entry = entries_.at(size_t(picture.id));
  if (entry.name == 0) glGenTextures(1, &entry.name);
  glBindTexture(GL_TEXTURE_2D, entry.name);
  bound_ = &entry;

  if (entry.version != picture.version) {
    // A row is 384 bytes, a multiple of every unpack alignment (1, 2, 4, 8),
    // so the rows are read without gaps whatever the alignment is.
    glTexImage2D(GL_TEXTURE_2D, 0, 3, kTextureSize, kTextureSize, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 picture.image->pixels.data());
    entry.version = picture.version;
    ++uploads_;
  }
  // Until the first SetFilterAndWrap every object keeps GL's initial
  // settings, as the one shared texture did.
  if (currentWrap_ && entry.wrap != currentWrap_) ApplyFilterAndWrap(entry, *currentWrap_);
}

void TextureCache::SetFilterAndWrap(GLint wrap) {
  currentWrap_ = wrap;
  if (bound_ != nullptr) ApplyFilterAndWrap(*bound_, wrap);
}

void TextureCache::ApplyFilterAndWrap(Entry& entry, GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  entry.wrap = wrap;
}

}  // namespace quorvil

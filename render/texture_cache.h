// The table's pictures (balls, cloth, wood) kept in GL texture objects, one
// per picture id, so a frame binds them instead of uploading 48 KB each time.
// A picture is uploaded again only when the version it comes with is not the
// one uploaded under its id, which happens at a new game that loads a
// different picture. Versions are never reused, so a picture is known by its
// id and version alone: no pixel is compared.
//
// The frame was first written for one shared texture that every textured
// object overwrote, and some objects draw with what the one before left
// (the wooden frame keeps the cloth's filters and wrap, the holes and the
// tray box sample the last ball's picture). The cache keeps that look: the
// filter and wrap last set travel with each bind, exactly as if there were
// still one texture.
#pragma once

#include <GL/gl.h>

#include <array>
#include <cstdint>
#include <optional>

#include "model/table_pictures.h"
#include "render/texture_binder.h"

namespace quorvil {

class TextureCache final : public TextureBinder {
 public:
  TextureCache() = default;
  // Deletes the texture objects: the GL context they were made in must be
  // current.
  ~TextureCache() override;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Makes the picture the texture that textured drawing uses, uploading it
  // first when its id has no texture object yet or one of another version.
  void Bind(const PictureRef& picture) override;

  // Nearest-texel filtering both ways and the wrap mode in s and t, for the
  // bound picture and every one bound after it until the next call.
  void SetFilterAndWrap(GLint wrap) override;

  // How many uploads the cache has made since it was created.
  int UploadCount() const { return uploads_; }

 private:
  struct Entry {
    GLuint name = 0;  // 0 until the id is first bound
    uint64_t version = 0;
    // The wrap this texture object was last given; none while it still has
    // GL's initial filters and wrap.
    std::optional<GLint> wrap;
  };

  void ApplyFilterAndWrap(Entry& entry, GLint wrap);

  std::array<Entry, kPictureCount> entries_{};
  Entry* bound_ = nullptr;
  std::optional<GLint> currentWrap_;
  int uploads_ = 0;
};

}  // namespace quorvil

// The table's eighteen pictures: one for each ball slot (the cue ball's stays
// plain white), the cloth and the wood. A picture never changes once made;
// loading a different one puts a new picture in its place with a new
// version, so the drawing can keep what it uploaded for as long as the id
// and the version it was uploaded under still name the picture, and needs
// neither the pixels nor a copy of them to know.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace quorvil {

inline constexpr int kTextureSize = 128;
inline constexpr int kTextureRowBytes = kTextureSize * 3;

// One 128 x 128 RGB picture as the GL takes it: the first row is the bottom
// row of the texture.
struct TextureImage {
  bool loaded;
  bool modulate;    // multiply with the lit colour (GL_MODULATE), else decal
  bool repeatWrap;  // repeat texture coordinates, else clamp
  std::array<uint8_t, kTextureSize * kTextureRowBytes> pixels;
};

// All white, modulated, clamped, and not loaded.
void InitTextureImage(TextureImage& image);

// Picture ids: a ball's picture has its slot's number.
inline constexpr int kClothPicture = 16;
inline constexpr int kWoodPicture = 17;
inline constexpr int kPictureCount = 18;

// A picture by id and version, and the picture itself, which never changes.
// Versions are counted for the whole program, so no two pictures ever share
// an id and a version, whichever game they belong to.
struct PictureRef {
  int32_t id = 0;
  uint64_t version = 0;
  std::shared_ptr<const TextureImage> image;
};

using PictureRefs = std::array<PictureRef, kPictureCount>;

class TablePictures {
 public:
  // Every picture as InitTextureImage makes it.
  TablePictures();

  const TextureImage& operator[](int id) const { return *refs_[id].image; }
  const PictureRefs& refs() const { return refs_; }

  // Puts `image` in the place of picture `id`. A picture equal to the one
  // there keeps its version, so a new game that loads the same images
  // uploads nothing again.
  void Replace(int id, const TextureImage& image);

 private:
  PictureRefs refs_;
};

}  // namespace quorvil

/*
 * Keeps each picture as a shared, unchanging image tagged with a version from one program-wide
 * counter. The constructor gives all eighteen ids one white image under distinct versions; Replace
 * installs a new image only when it differs.
 */
#include "model/table_pictures.h"

#include <atomic>

namespace quorvil {

namespace {

uint64_t NextVersion() {
  // Counts from 1, so the default version 0 of a PictureRef never names a picture.
  static std::atomic<uint64_t> last{0};
  return ++last;
}

bool SamePicture(const TextureImage& a, const TextureImage& b) {
  return a.loaded == b.loaded && a.modulate == b.modulate && a.repeatWrap == b.repeatWrap &&
         a.pixels == b.pixels;
}

}  // namespace

void InitTextureImage(TextureImage& image) {
  image.loaded = false;
  image.modulate = true;
  image.repeatWrap = false;
  image.pixels.fill(255);
}

TablePictures::TablePictures() {
  auto white = std::make_shared<TextureImage>();
  InitTextureImage(*white);
  for (int id = 0; id < kPictureCount; ++id) refs_[id] = {id, NextVersion(), white};
}

void TablePictures::Replace(int id, const TextureImage& image) {
  PictureRef& ref = refs_[id];
  // Equal means the same flags and every one of the pixel bytes alike.
  if (SamePicture(*ref.image, image)) return;
  ref.version = NextVersion();
  ref.image = std::make_shared<const TextureImage>(image);
}

}  // namespace quorvil

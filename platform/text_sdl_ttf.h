// Text for the overlays through SDL2_ttf, with the faces chosen by
// fontconfig: Times New Roman or, before any other serif face, Liberation
// Serif, which has its metrics; MS Sans Serif or Arial or, before any other
// sans face, Liberation Sans. Needs no SDL video or window.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "ports/text_rasterizer.h"

namespace quorvil {

class TextSdlTtf : public TextRasterizer {
 public:
  // Faces from the system's font configuration.
  TextSdlTtf();
  // Faces from the fonts that this fontconfig file lists instead.
  explicit TextSdlTtf(const std::string& fontConfigFile);
  ~TextSdlTtf() override;
  TextSdlTtf(const TextSdlTtf&) = delete;
  TextSdlTtf& operator=(const TextSdlTtf&) = delete;

  // A face that was not found, or a font file that cannot be opened, does
  // not stop the game: each call with it throws TextUnavailable instead.
  TextImage Render(std::string_view utf8, const FontSpec& font) override;
  int Width(std::string_view utf8, const FontSpec& font) override;
  int LineHeight(const FontSpec& font) override;

  // The font file fontconfig chose for a face; empty when it found none.
  const std::string& FontFile(Face face) const;

 private:
  // Opened once per face and size, kept for the life of the rasterizer; a
  // file that cannot be opened is tried again at the next call.
  TTF_Font* Font(const FontSpec& font);
  TTF_Font* Open(Face face, int size);

  std::string serifFile_;
  std::string sansFile_;
  // Set when the font library could not be started.
  std::string libraryFailure_;
  std::map<std::pair<Face, int>, TTF_Font*> opened_;
  std::map<std::tuple<Face, int, HeightMeasure>, TTF_Font*> fonts_;
};

}  // namespace quorvil

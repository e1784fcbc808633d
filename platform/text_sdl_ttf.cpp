#include "platform/text_sdl_ttf.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <initializer_list>

namespace quorvil {

namespace {

// The families asked for, best first. The window was laid out for Times New
// Roman and MS Sans Serif; Liberation Serif and Liberation Sans share the
// widths of Times New Roman and Arial, so the lines break as they were meant
// to. Naming them before the generic family makes fontconfig take them over
// any other face it would put in for "serif" or "sans-serif".
constexpr std::initializer_list<const char*> kSerifFamilies = {"Times New Roman", "Liberation Serif",
                                                               "serif"};
constexpr std::initializer_list<const char*> kSansFamilies = {"MS Sans Serif", "Arial",
                                                              "Liberation Sans", "sans-serif"};

// fontconfig's best match for the families, in the given configuration (the
// system's when null): the path of its font file, or an empty string when
// it offers none.
std::string BestFontFile(FcConfig* config, std::initializer_list<const char*> families) {
  FcPattern* pattern = FcPatternCreate();
  if (pattern == nullptr) return {};
  for (const char* family : families) {
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  }
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  std::string path;
  FcChar8* file = nullptr;
  if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    path = reinterpret_cast<const char*>(file);
  }
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return path;
}

const char* RequestedFamily(Face face) {
  return *(face == Face::Serif ? kSerifFamilies : kSansFamilies).begin();
}

// Text as SDL_ttf takes it: NUL-terminated.
std::string Terminated(std::string_view utf8) { return std::string(utf8); }

}  // namespace

TextSdlTtf::TextSdlTtf()
    : serifFile_(BestFontFile(nullptr, kSerifFamilies)),
      sansFile_(BestFontFile(nullptr, kSansFamilies)) {
  if (TTF_Init() != 0) libraryFailure_ = std::string("SDL_ttf: ") + TTF_GetError();
}

TextSdlTtf::TextSdlTtf(const std::string& fontConfigFile) {
  // A configuration of its own: the process's default one is left alone.
  FcConfig* config = FcConfigCreate();
  if (config != nullptr &&
      FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(fontConfigFile.c_str()), FcTrue) &&
      FcConfigBuildFonts(config)) {
    serifFile_ = BestFontFile(config, kSerifFamilies);
    sansFile_ = BestFontFile(config, kSansFamilies);
  }
  if (config != nullptr) FcConfigDestroy(config);
  if (TTF_Init() != 0) libraryFailure_ = std::string("SDL_ttf: ") + TTF_GetError();
}

TextSdlTtf::~TextSdlTtf() {
  for (auto& [key, font] : opened_) TTF_CloseFont(font);
  if (libraryFailure_.empty()) TTF_Quit();
}

const std::string& TextSdlTtf::FontFile(Face face) const {
  return face == Face::Serif ? serifFile_ : sansFile_;
}

TTF_Font* TextSdlTtf::Open(Face face, int size) {
  const auto key = std::make_pair(face, size);
  if (auto found = opened_.find(key); found != opened_.end()) return found->second;
  if (!libraryFailure_.empty()) throw TextUnavailable(libraryFailure_);
  const std::string& file = FontFile(face);
  // Without any font at all, both overlays fail alike: the player is told
  // once, not once for each.
  if (serifFile_.empty() && sansFile_.empty()) {
    throw TextUnavailable(std::string("no font found for \"") + RequestedFamily(Face::Serif) + "\" or \"" +
                          RequestedFamily(Face::Sans) + "\"");
  }
  if (file.empty()) throw TextUnavailable(std::string("no font found for \"") + RequestedFamily(face) + "\"");
  TTF_Font* font = TTF_OpenFont(file.c_str(), size);
  if (font == nullptr) throw TextUnavailable("SDL_ttf cannot open " + file + ": " + TTF_GetError());
  opened_.emplace(key, font);
  return font;
}

TTF_Font* TextSdlTtf::Font(const FontSpec& wanted) {
  const auto key = std::make_tuple(wanted.face, wanted.height, wanted.measure);
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;

  const int height = std::max(wanted.height, 1);
  // SDL_ttf sizes a face by its em in pixels. A character height is that
  // em; a cell height is met by the largest size whose ascent plus descent
  // still fits it.
  int size = height;
  TTF_Font* font = Open(wanted.face, size);
  if (wanted.measure == HeightMeasure::Cell) {
    while (size > 1 && TTF_FontHeight(font) > height) font = Open(wanted.face, --size);
  }
  fonts_.emplace(key, font);
  return font;
}

int TextSdlTtf::LineHeight(const FontSpec& wanted) { return TTF_FontHeight(Font(wanted)); }

int TextSdlTtf::Width(std::string_view utf8, const FontSpec& wanted) {
  TTF_Font* font = Font(wanted);
  if (utf8.empty()) return 0;
  int width = 0;
  int height = 0;
  if (TTF_SizeUTF8(font, Terminated(utf8).c_str(), &width, &height) != 0) return 0;
  return width;
}

TextImage TextSdlTtf::Render(std::string_view utf8, const FontSpec& wanted) {
  TTF_Font* font = Font(wanted);
  TextImage image;
  image.height = TTF_FontHeight(font);
  if (utf8.empty()) return image;

  // Rendered white on transparent: the alpha channel is the coverage.
  SDL_Surface* rendered =
      TTF_RenderUTF8_Blended(font, Terminated(utf8).c_str(), SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) return image;
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (surface == nullptr) return image;

  // SDL_ttf may add a row for glyphs reaching below the descent; the image
  // keeps the face's line height so every line shares one baseline.
  image.width = surface->w;
  const int rows = std::min(image.height, surface->h);
  image.coverage.assign(size_t(image.width) * size_t(image.height), 0);
  SDL_LockSurface(surface);
  const auto* base = static_cast<const uint8_t*>(surface->pixels);
  for (int y = 0; y < rows; ++y) {
    const uint8_t* row = base + size_t(y) * size_t(surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      image.coverage[size_t(y) * size_t(image.width) + size_t(x)] = row[size_t(x) * 4 + 3];
    }
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return image;
}

}  // namespace quorvil

#include "platform/text_sdl_ttf.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "render/overlay_images.h"
#include "tests/platform/font_set.h"
#include "tests/render/picture_probe.h"

namespace quorvil {
namespace {

TEST(TextSdlTtf, FindsAFaceForEachOverlay) {
  TextSdlTtf& text = testing::SharedText();
  EXPECT_FALSE(text.FontFile(Face::Serif).empty());
  EXPECT_FALSE(text.FontFile(Face::Sans).empty());
  EXPECT_NE(text.FontFile(Face::Serif), text.FontFile(Face::Sans));
}

TEST(TextSdlTtf, SizesFollowTheirMeasure) {
  TextSdlTtf& text = testing::SharedText();
  // A cell height is the whole line: the largest size that fits 30 pixels.
  const int cell = text.LineHeight(status_line::kFont);
  EXPECT_LE(cell, 30);
  EXPECT_GE(cell, 27);
  // A character height is the em: the line is somewhat taller than 11.
  const int line = text.LineHeight(help_panel::kFont);
  EXPECT_GE(line, 11);
  EXPECT_LE(line, 15);
  const TextImage image = text.Render("Spieler", status_line::kFont);
  EXPECT_EQ(image.height, cell);
  EXPECT_EQ(image.width, text.Width("Spieler", status_line::kFont));
  EXPECT_EQ(text.Width("", status_line::kFont), 0);
  EXPECT_EQ(text.Render("", status_line::kFont).width, 0);
}

TEST(TextSdlTtf, UmlautsAndSharpSHaveTheirOwnGlyphs) {
  // A character the face lacks comes out as the same stand-in box as any
  // other missing one; each German letter must look different from it and
  // from its plain letter.
  TextSdlTtf& text = testing::SharedText();
  for (const FontSpec& font : {status_line::kFont, help_panel::kFont}) {
    const std::vector<uint8_t> missing = text.Render("\xEE\x80\x80", font).coverage;  // U+E000
    const std::pair<const char*, const char*> letters[] = {
        {"ä", "a"}, {"ö", "o"}, {"ü", "u"}, {"Ä", "A"}, {"Ö", "O"}, {"Ü", "U"}, {"ß", "B"}};
    for (auto [german, plain] : letters) {
      SCOPED_TRACE(german);
      const std::vector<uint8_t> glyph = text.Render(german, font).coverage;
      EXPECT_FALSE(glyph.empty());
      EXPECT_NE(glyph, missing);
      EXPECT_NE(glyph, text.Render(plain, font).coverage);
    }
  }
}

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename(); }

TEST(TextSdlTtf, PrefersTheFacesWithTheWindowsFontsWidths) {
  struct FacesCase {
    const char* installed;
    std::vector<std::string> folders;
    const char* serif;
    const char* sans;
  };
  std::vector<std::string> both = testing::DejaVuFolders();
  for (const std::string& folder : testing::LiberationFolders()) both.push_back(folder);
  const FacesCase cases[] = {
      {"DejaVu only", testing::DejaVuFolders(), "DejaVuSerif.ttf", "DejaVuSans.ttf"},
      {"Liberation only", testing::LiberationFolders(), "LiberationSerif-Regular.ttf",
       "LiberationSans-Regular.ttf"},
      // The generic faces would be DejaVu's: the named ones come first.
      {"DejaVu and Liberation", both, "LiberationSerif-Regular.ttf", "LiberationSans-Regular.ttf"},
  };
  for (const FacesCase& c : cases) {
    SCOPED_TRACE(c.installed);
    const testing::FontSet fonts(c.folders);
    const TextSdlTtf text(fonts.ConfigFile());
    EXPECT_EQ(FileName(text.FontFile(Face::Serif)), c.serif);
    EXPECT_EQ(FileName(text.FontFile(Face::Sans)), c.sans);
  }
}

// The message a call with the font gives, or an empty one when it works.
std::string FailureOf(TextSdlTtf& text, const FontSpec& font) {
  std::string message;
  for (int call = 0; call < 3; ++call) {
    try {
      if (call == 0) text.Render("Spieler", font);
      if (call == 1) text.Width("Spieler", font);
      if (call == 2) text.LineHeight(font);
    } catch (const TextUnavailable& failure) {
      if (!message.empty()) {
        EXPECT_EQ(failure.what(), message);
      }
      message = failure.what();
    }
  }
  return message;
}

TEST(TextSdlTtf, WithoutAnyFontStartsAndReportsEachUse) {
  const testing::FontSet noFonts({});
  TextSdlTtf text(noFonts.ConfigFile());
  EXPECT_EQ(text.FontFile(Face::Serif), "");
  EXPECT_EQ(text.FontFile(Face::Sans), "");
  // One message for both: the player sees one box.
  EXPECT_EQ(FailureOf(text, status_line::kFont), "no font found for \"Times New Roman\" or \"MS Sans Serif\"");
  EXPECT_EQ(FailureOf(text, help_panel::kFont), "no font found for \"Times New Roman\" or \"MS Sans Serif\"");
}

TEST(TextSdlTtf, AFontFileRemovedWhileRunningFailsOnlyForSizesNotYetOpened) {
  // The game's own copy of the face, so that it can be taken away.
  testing::TempFolder fonts;
  const std::string face = testing::FaceFiles("Liberation Sans:style=Regular", "fonts-liberation2").at(0);
  std::filesystem::copy_file(face, fonts / "LiberationSans-Regular.ttf");
  const testing::FontSet set({fonts.path()});
  TextSdlTtf text(set.ConfigFile());
  ASSERT_TRUE(std::filesystem::equivalent(text.FontFile(Face::Sans), fonts / "LiberationSans-Regular.ttf"));
  EXPECT_EQ(FailureOf(text, help_panel::kFont), "");

  std::filesystem::remove(fonts / "LiberationSans-Regular.ttf");
  EXPECT_EQ(FailureOf(text, help_panel::kFont), "");
  const std::string failure = FailureOf(text, {Face::Sans, 22, HeightMeasure::Character});
  EXPECT_NE(failure.find(text.FontFile(Face::Sans)), std::string::npos) << failure;
}

}  // namespace
}  // namespace quorvil

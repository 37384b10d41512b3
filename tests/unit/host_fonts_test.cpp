// The installed fonts and their faces: the list fontconfig gives in PostScript-name order, and the
// default face standing in for a font that can't be had or a character no font has.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "model/text/Fonts.h"
#include "model/text/Shaping.h"

namespace {

TEST(HostFonts, TheListIsSortedByPostScriptNameAndHoldsTheDefaultFont) {
  const std::vector<host::FontInfo>& fonts = host::InstalledFonts();
  ASSERT_FALSE(fonts.empty());
  EXPECT_TRUE(std::is_sorted(fonts.begin(), fonts.end(), [](const host::FontInfo& a, const host::FontInfo& b) {
    return a.postScriptName < b.postScriptName;
  }));
  const host::FontInfo& font = host::DefaultFont();
  EXPECT_EQ(font.postScriptName, "DejaVuSans");
  EXPECT_EQ(font.family, "DejaVu Sans");
  EXPECT_EQ(font.style, "Book");
  EXPECT_TRUE(std::filesystem::exists(font.file));
  EXPECT_EQ(&host::InstalledFonts(), &fonts);  // asked once
}

TEST(HostFonts, AnUnknownFontAndAMissingCharacterFallBackToTheDefaultFace) {
  const host::Face& fallback = host::FaceNamed(host::kDefaultFontName);
  EXPECT_EQ(&host::FaceNamed("NoSuchFont-Regular"), &fallback);
  EXPECT_NE(&host::FaceNamed("LiberationSerif"), &fallback);
  // A private-use character that no installed font has is set with the default face's missing
  // glyph, which still advances.
  const std::u16string text = u"a\uE000";
  host::LayoutRun run{0, 2, {}};
  run.look.font = "LiberationSerif";
  const host::ShapedParagraph shaped = host::ShapeParagraph(text, 0, 2, {run});
  EXPECT_GT(shaped.advance[0], 0);
  EXPECT_GT(shaped.advance[1], 0);
  EXPECT_NEAR(shaped.ascent[1], fallback.ascender / fallback.unitsPerEm * 12, 1e-9);
}

}  // namespace

/*
 * Builds the sorted list of usable fonts from fontconfig and opens HarfBuzz faces on demand. A
 * font is listed only if it has a PostScript name and FreeType can open its file; name lookups are
 * binary searches that depend on the list's order. Faces are cached by name, and a name that
 * yields none falls back to the default font's face, and at last to a face without glyphs.
 */
#include "Fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <harfbuzz/hb.h>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

namespace host {
namespace {

// The pattern owns the string it hands out, so a copy is returned; a missing value gives an empty
// string.
std::string StringOf(FcPattern* pattern, const char* object, int index = 0) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, object, index, &value) != FcResultMatch || value == nullptr) return {};
  return reinterpret_cast<const char*>(value);
}

// The index of the English name among a pattern's names in several languages, and of the first
// one (the font's own language); 0 for both when the languages are not given.
std::pair<int, int> EnglishAndNativeIndex(FcPattern* pattern, const char* languages) {
  // An empty string marks the end of the list. Languages "ja", "en" give {1, 0}; a list without
  // "en" gives {0, 0}, so the first name then serves as the English one too.
  for (int i = 0;; ++i) {
    const std::string language = StringOf(pattern, languages, i);
    if (language.empty()) return {0, 0};
    if (language == "en") return {i, 0};
  }
}

// Whether FreeType reads the face: fontconfig also lists fonts FreeType can't open.
bool FreeTypeReads(FT_Library library, const std::string& file, int index) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.c_str(), index, &face) != 0) return false;
  FT_Done_Face(face);
  return true;
}

FontInfo InfoOf(FcPattern* pattern) {
  FontInfo info;
  info.postScriptName = StringOf(pattern, FC_POSTSCRIPT_NAME);
  // Names and their languages are parallel lists in the pattern, so an index found in one selects
  // from the other.
  const auto [englishFamily, nativeFamily] = EnglishAndNativeIndex(pattern, FC_FAMILYLANG);
  info.family = StringOf(pattern, FC_FAMILY, englishFamily);
  info.familyNative = StringOf(pattern, FC_FAMILY, nativeFamily);
  const auto [englishStyle, nativeStyle] = EnglishAndNativeIndex(pattern, FC_STYLELANG);
  info.style = StringOf(pattern, FC_STYLE, englishStyle);
  info.styleNative = StringOf(pattern, FC_STYLE, nativeStyle);
  const auto [englishFull, nativeFull] = EnglishAndNativeIndex(pattern, FC_FULLNAMELANG);
  info.fullName = StringOf(pattern, FC_FULLNAME, englishFull);
  if (info.fullName.empty()) info.fullName = StringOf(pattern, FC_FULLNAME, nativeFull);
  info.file = StringOf(pattern, FC_FILE);
  FcPatternGetInteger(pattern, FC_INDEX, 0, &info.faceIndex);
  return info;
}

std::vector<FontInfo> ListFonts() {
  std::vector<FontInfo> fonts;
  // The caller owns this configuration and destroys it below; each FontInfo holds copies of its
  // strings, so the list outlives it.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return fonts;
  FcPattern* all = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_POSTSCRIPT_NAME, FC_FAMILY, FC_FAMILYLANG, FC_STYLE, FC_STYLELANG,
                                          FC_FULLNAME, FC_FULLNAMELANG, FC_FILE, FC_INDEX, nullptr);
  FcFontSet* set = FcFontList(config, all, objects);
  FT_Library library = nullptr;
  if (set != nullptr && FT_Init_FreeType(&library) == 0) {
    for (int i = 0; i < set->nfont; ++i) {
      FontInfo info = InfoOf(set->fonts[i]);
      if (!info.postScriptName.empty() && FreeTypeReads(library, info.file, info.faceIndex))
        fonts.push_back(std::move(info));
    }
    FT_Done_FreeType(library);
  }
  if (set != nullptr) FcFontSetDestroy(set);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(all);
  FcConfigDestroy(config);
  // File and face index break ties between fonts that share a PostScript name, so the lookup,
  // which takes the first match, doesn't depend on fontconfig's order.
  std::sort(fonts.begin(), fonts.end(), [](const FontInfo& a, const FontInfo& b) {
    return std::tie(a.postScriptName, a.file, a.faceIndex) < std::tie(b.postScriptName, b.file, b.faceIndex);
  });
  return fonts;
}

struct FontDestroyer {
  void operator()(hb_font_t* font) const { hb_font_destroy(font); }
};

// A face read by HarfBuzz from the font's file; an empty face (no glyphs) when it can't be read.
struct OpenFace {
  // Holds the reference that keeps `face.font` valid, since Face itself carries a bare pointer.
  std::unique_ptr<hb_font_t, FontDestroyer> owner;
  Face face;
};

std::unique_ptr<OpenFace> Open(const FontInfo& info) {
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(info.file.c_str());
  if (blob == nullptr) return nullptr;
  hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(info.faceIndex));
  // The face holds its own reference to the blob, and the font below holds one to the face, so
  // ours can be dropped as soon as the next object exists.
  hb_blob_destroy(blob);
  const unsigned upem = hb_face_get_upem(hbFace);
  const unsigned glyphs = hb_face_get_glyph_count(hbFace);
  hb_font_t* font = hb_font_create(hbFace);
  hb_face_destroy(hbFace);
  // HarfBuzz gives an empty face rather than null for data it can't read, so a glyph count of 0 is
  // the sign of failure.
  if (glyphs == 0 || upem == 0) {
    hb_font_destroy(font);
    return nullptr;
  }
  auto open = std::make_unique<OpenFace>();
  open->owner.reset(font);
  // A scale equal to the units per em makes HarfBuzz answer in font units: at 2048 units per em,
  // an advance of 1024 is half the type size.
  hb_font_set_scale(font, static_cast<int>(upem), static_cast<int>(upem));
  hb_font_extents_t extents{};
  hb_font_get_h_extents(font, &extents);
  open->face = {font, double(upem), double(extents.ascender), double(extents.descender)};
  return open;
}

// A face that stands in when not even the default font can be read: no glyphs, plain metrics.
const Face& EmptyFace() {
  static const std::unique_ptr<OpenFace> empty = [] {
    auto open = std::make_unique<OpenFace>();
    // This is HarfBuzz's shared inert font, on which the owner's destroy call has no effect. The
    // metrics stay at Face's defaults.
    open->owner.reset(hb_font_get_empty());
    open->face.font = open->owner.get();
    return open;
  }();
  return empty->face;
}

}  // namespace

bool Face::HasCharacter(char32_t c) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(font, c, &glyph) != 0;
}

const std::vector<FontInfo>& InstalledFonts() {
  static const std::vector<FontInfo> fonts = ListFonts();
  return fonts;
}

const FontInfo* FindInstalledFont(const std::string& postScriptName) {
  const std::vector<FontInfo>& fonts = InstalledFonts();
  auto found =
      std::lower_bound(fonts.begin(), fonts.end(), postScriptName,
                       [](const FontInfo& font, const std::string& name) { return font.postScriptName < name; });
  return found != fonts.end() && found->postScriptName == postScriptName ? &*found : nullptr;
}

const FontInfo& DefaultFont() {
  static const FontInfo fallback{kDefaultFontName,
                                 "DejaVu Sans",
                                 "DejaVu Sans",
                                 "DejaVu Sans",
                                 "Book",
                                 "Book",
                                 "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                 0};
  const FontInfo* found = FindInstalledFont(kDefaultFontName);
  return found != nullptr ? *found : fallback;
}

// The reference lasts for the session: entries are never erased, and each face sits behind its own
// pointer, so later insertions don't move it.
const Face& FaceNamed(const std::string& postScriptName) {
  // Host thread only, like the rest of the model.
  static std::map<std::string, std::unique_ptr<OpenFace>, std::less<>> faces;
  auto cached = faces.find(postScriptName);
  if (cached == faces.end()) {
    const FontInfo* info = FindInstalledFont(postScriptName);
    // A null face is stored too, so a missing or unreadable font is tried only once under its
    // name.
    cached = faces.emplace(postScriptName, info != nullptr ? Open(*info) : nullptr).first;
  }
  if (cached->second != nullptr) return cached->second->face;
  // The recursion goes one level deep, as the default name fails this test.
  if (postScriptName != kDefaultFontName) return FaceNamed(kDefaultFontName);
  static const std::unique_ptr<OpenFace> fallback = Open(DefaultFont());
  return fallback != nullptr ? fallback->face : EmptyFace();
}

}  // namespace host

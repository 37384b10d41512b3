// The installed fonts: the list that fontconfig gives (asked once per process, kept for the whole
// session), the fonts FreeType can read, sorted by PostScript name and then file, and the faces
// that layout and outlines read glyphs from.
#pragma once

#include <string>
#include <vector>

struct hb_font_t;

namespace host {

// One font of the list, with the names the font suite answers. Native names are the family and
// style in the first language the font lists them in; the others are the English ones.
struct FontInfo {
  std::string postScriptName;
  std::string fullName;
  std::string family;
  std::string familyNative;
  std::string style;
  std::string styleNative;
  std::string file;
  int faceIndex = 0;
};

// The session's fonts, in list order.
const std::vector<FontInfo>& InstalledFonts();

// The installed font of the PostScript name; null when there is none.
const FontInfo* FindInstalledFont(const std::string& postScriptName);

// The face of the fonts used where a font can't be found or read: DejaVu Sans, found through
// fontconfig.
const FontInfo& DefaultFont();
inline constexpr const char* kDefaultFontName = "DejaVuSans";

// A face ready for shaping, scaled in font units (units per em), with its vertical metrics.
struct Face {
  hb_font_t* font = nullptr;  // owned by the face cache
  double unitsPerEm = 1000;
  double ascender = 800;    // above the baseline, font units
  double descender = -200;  // below it (negative), font units
  bool HasCharacter(char32_t c) const;
};

// The face of the font with the PostScript name; the default face when the name is unknown or its
// file can't be read. Faces are opened once and kept for the session.
const Face& FaceNamed(const std::string& postScriptName);

}  // namespace host

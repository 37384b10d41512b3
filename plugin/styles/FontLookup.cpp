/*
 * Finds installed fonts by comparing a text with several names of each font, and reads the names
 * of a font back. Tables of pointers to font suite members say which names count for a font, a
 * family and a style; NameOf runs one table entry and AnyNameEquals tries a whole table.
 * SearchFonts walks the host's font list with such a table, while SearchFontStyle chooses among
 * candidates the caller already holds, such as the result of a family search.
 */
#include "FontLookup.h"

#include <array>
#include <memory>
#include <set>

namespace {

// The host writes a zero-terminated name into a buffer of this many bytes, terminator included:
// at most 32,767 characters.
constexpr int32_t kFontNameBytes = 32768;

using UnicodeFontNameQuery = AIErr (*const AIFontSuite::*)(AIFontKey, ai::UnicodeString*, bool);

// One name of a font: a Unicode query with its native flag, or a zero-terminated one.
struct FontNameQuery {
  // Each table entry sets either this or `bytes`; NameOf looks at `bytes` first and calls this one
  // without a check, so an entry with neither would call through a null member pointer.
  UnicodeFontNameQuery unicode = nullptr;
  bool native = false;
  ByteFontNameQuery bytes = nullptr;
};

constexpr std::array<FontNameQuery, 5> kFontNames = {{
    {&AIFontSuite::GetFontNameUnicode, false, nullptr},
    {&AIFontSuite::GetFontNameUnicode, true, nullptr},
    {nullptr, false, &AIFontSuite::GetFullFontName},
    {nullptr, false, &AIFontSuite::GetSystemFontName},
    {nullptr, false, &AIFontSuite::GetUserFontUIName},
}};
constexpr std::array<FontNameQuery, 3> kFamilyNames = {{
    {&AIFontSuite::GetFontFamilyNameUnicode, false, nullptr},
    {&AIFontSuite::GetFontFamilyNameUnicode, true, nullptr},
    {nullptr, false, &AIFontSuite::GetFontFamilyUIName},
}};
constexpr std::array<FontNameQuery, 3> kStyleNames = {{
    {&AIFontSuite::GetFontStyleNameUnicode, false, nullptr},
    {&AIFontSuite::GetFontStyleNameUnicode, true, nullptr},
    {nullptr, false, &AIFontSuite::GetFontStyleUIName},
}};

std::optional<ai::UnicodeString> NameOf(AIFontKey font, const FontNameQuery& query) {
  if (query.bytes != nullptr) {
    std::optional<std::string> name = ReadByteFontName(font, query.bytes);
    if (!name) return std::nullopt;
    // The same one-argument constructor builds the wanted texts, so both sides of a comparison are
    // converted alike.
    return ai::UnicodeString(*name);
  }
  ai::UnicodeString name;
  if ((sAIFont->*query.unicode)(font, &name, query.native) != kNoErr) return std::nullopt;
  return name;
}

// Whether one of the names equals the text, letter case ignored; a name the host can't give takes
// no part.
template <size_t N>
bool AnyNameEquals(AIFontKey font, const std::array<FontNameQuery, N>& names, const ai::UnicodeString& text) {
  for (const FontNameQuery& query : names) {
    const std::optional<ai::UnicodeString> name = NameOf(font, query);
    // An empty text would match a font that successfully returns an empty name; SearchFonts turns
    // the empty text away beforehand.
    if (name && name->canonicalCaseCompare(text) == 0) return true;
  }
  return false;
}

struct CaseInsensitiveLess {
  bool operator()(const ai::UnicodeString& a, const ai::UnicodeString& b) const {
    // Uses the same comparison as AnyNameEquals, so "Regular" finds the entry "regular" here just
    // as it would there.
    return a.canonicalCaseCompare(b) < 0;
  }
};

bool IsRegularStyle(AIFontKey font) {
  static const std::set<ai::UnicodeString, CaseInsensitiveLess> regular = {ai::UnicodeString(std::string("normal")),
                                                                           ai::UnicodeString(std::string("regular")),
                                                                           ai::UnicodeString(std::string("roman"))};
  for (const FontNameQuery& query : kStyleNames) {
    const std::optional<ai::UnicodeString> name = NameOf(font, query);
    // The whole name has to match: "Regular Italic" is not a regular style.
    if (name && regular.count(*name) != 0) return true;
  }
  return false;
}

// The installed fonts whose names equal the text, in the host's order; with firstOnly the search
// ends at the first. A failing count or key ends it with what was found.
template <size_t N>
std::vector<AIFontKey> SearchFonts(const std::string& text, const std::array<FontNameQuery, N>& names, bool firstOnly) {
  std::vector<AIFontKey> found;
  if (text.empty()) return found;
  const ai::UnicodeString wanted(text);
  int32_t count = 0;
  if (sAIFont->CountFonts(&count) != kNoErr) return found;
  for (int32_t i = 0; i < count; ++i) {
    AIFontKey font = nullptr;
    if (sAIFont->IndexFontList(i, &font) != kNoErr) break;
    if (!AnyNameEquals(font, names, wanted)) continue;
    found.push_back(font);
    if (firstOnly) break;
  }
  return found;
}

std::string UnicodeNameOf(AIFontKey font, UnicodeFontNameQuery query) {
  ai::UnicodeString name;
  if ((sAIFont->*query)(font, &name, false) != kNoErr) return {};
  return name.as_UTF8();
}

}  // namespace

std::optional<std::string> ReadByteFontName(AIFontKey font, ByteFontNameQuery query) {
  auto buffer = std::make_unique_for_overwrite<char[]>(kFontNameBytes);
  // The buffer starts uninitialised; this makes the name empty if the host reports success without
  // writing.
  buffer[0] = '\0';
  if ((sAIFont->*query)(font, buffer.get(), kFontNameBytes) != kNoErr) return std::nullopt;
  // Ensures a terminator inside the buffer, so that building the string can't read past its end.
  buffer[kFontNameBytes - 1] = '\0';
  return std::string(buffer.get());
}

std::vector<AIFontKey> SearchFontName(const std::string& name) { return SearchFonts(name, kFontNames, true); }

std::vector<AIFontKey> SearchFontFamily(const std::string& family) { return SearchFonts(family, kFamilyNames, false); }

std::optional<AIFontKey> SearchFontStyle(const std::vector<AIFontKey>& candidates, const std::string& style) {
  if (candidates.empty()) return std::nullopt;
  const ai::UnicodeString wanted(style);
  std::optional<AIFontKey> regular;
  // One pass serves all three choices. For Light, Regular, Bold and the style "bold", Regular is
  // remembered on the second step, but Bold is returned on the third; for "heavy", which none has,
  // the loop ends and Regular is the answer.
  for (AIFontKey font : candidates) {
    if (font == nullptr) continue;
    if (AnyNameEquals(font, kStyleNames, wanted)) return font;
    if (!regular && IsRegularStyle(font)) regular = font;
  }
  return regular ? regular : candidates.front();
}

bool CharFeaturesToFont(const ATE::ICharFeatures& features, std::string& name, std::string& family,
                        std::string& style) {
  AIFontKey font = nullptr;
  // The texts are written only after this block, so a missing font or an engine exception leaves
  // the caller's values alone. Once a font is found the result is true, and a name the host can't
  // give becomes empty.
  try {
    bool assigned = false;
    const ATE::IFont engineFont = features.GetFont(&assigned);
    if (!assigned || sAIFont->FontFromATEFont(engineFont.GetRef(), &font) != kNoErr) return false;
  } catch (const ATE::Exception&) {
    return false;
  }
  name = UnicodeNameOf(font, &AIFontSuite::GetFontNameUnicode);
  family = UnicodeNameOf(font, &AIFontSuite::GetFontFamilyNameUnicode);
  style = UnicodeNameOf(font, &AIFontSuite::GetFontStyleNameUnicode);
  return true;
}

ATE::IFont EngineFontOf(AIFontKey font) {
  ATE::FontRef engineFont = nullptr;
  if (sAIFont->ATEFontFromFont(font, &engineFont) != kNoErr) return ATE::IFont();
  return ATE::IFont(engineFont);
}

// "AI Font Suite" over the session's installed fonts (model/text/Fonts.h). A font key is the
// font's entry in the list; the list never changes during a session, so keys stay valid.
#include <algorithm>
#include <cstring>
#include <string>

#include "AIFont.h"
#include "EngineFonts.h"
#include "HostSuites.h"
#include "model/text/Fonts.h"
#include "runtime/SuiteRegistry.h"

namespace host {
namespace {

constexpr const char* kFontSuiteName = kAIFontSuite.name;

// A key is the address of a list entry in disguise. It is compared with the address of each entry
// and never followed before it matches, so a null or made-up key gives nullptr without any memory
// being read through it.
const FontInfo* FontOf(AIFontKey key) {
  const std::vector<FontInfo>& fonts = InstalledFonts();
  const auto* font = reinterpret_cast<const FontInfo*>(key);
  const bool inList = std::any_of(fonts.begin(), fonts.end(), [font](const FontInfo& f) { return &f == font; });
  return inList ? font : nullptr;
}

AIErr CountFonts(int32_t* count) {
  if (AIErr err = Fault(kFontSuiteName, "CountFonts")) return err;
  if (count == nullptr) return kBadParameterErr;
  *count = static_cast<int32_t>(InstalledFonts().size());
  return kNoErr;
}

AIErr IndexFontList(int32_t index, AIFontKey* font) {
  if (AIErr err = Fault(kFontSuiteName, "IndexFontList")) return err;
  const std::vector<FontInfo>& fonts = InstalledFonts();
  // Indexes run from 0 to one less than what CountFonts gives. The const_cast below only fits the
  // entry's address to the key type; FontOf turns it back into a pointer to const.
  if (font == nullptr || index < 0 || size_t(index) >= fonts.size()) return kBadParameterErr;
  *font = reinterpret_cast<AIFontKey>(const_cast<FontInfo*>(&fonts[size_t(index)]));
  return kNoErr;
}

AIErr GetFontInfo(AIFontKey key, AIFontInformation* info) {
  if (AIErr err = Fault(kFontSuiteName, "GetFontInfo")) return err;
  const FontInfo* font = FontOf(key);
  if (font == nullptr || info == nullptr) return kBadParameterErr;
  // The distance from the start of the list is the index, which undoes IndexFontList: the key got
  // for index 4 gives 4 again. The subtraction is valid because FontOf has shown that the pointer
  // lies in this list.
  info->index = static_cast<int32_t>(font - InstalledFonts().data());
  info->faceIndex = font->faceIndex;
  return kNoErr;
}

// One byte-text name of a font: the name the function picks, cut to fit the buffer.
template <typename Pick>
AIErr ByteName(const char* function, AIFontKey key, char* name, int32_t size, Pick pick) {
  if (AIErr err = Fault(kFontSuiteName, function)) return err;
  const FontInfo* font = FontOf(key);
  // A size of 0 has to be refused: there would be no room for the terminator, and the subtraction
  // below would wrap to a huge length.
  if (font == nullptr || name == nullptr || size <= 0) return kBadParameterErr;
  // Held as a string of its own because a pick may build its text on the spot, as the one for
  // GetUserFontUIName does.
  const std::string text = pick(*font);
  // One byte is kept for the terminator: with a size of 4, Regular becomes Reg. A cut name still
  // answers kNoErr, and the cut counts bytes, not characters.
  const size_t length = std::min(text.size(), size_t(size) - 1);
  std::memcpy(name, text.data(), length);
  name[length] = '\0';
  return kNoErr;
}

// One Unicode name of a font: the English or the native one of a pair of fields.
AIErr UnicodeName(const char* function, AIFontKey key, ai::UnicodeString* name, std::string FontInfo::*english,
                  std::string FontInfo::*native, bool useNative) {
  // The fields come as pointers to members, so one body serves the family, style and full names.
  // Unlike ByteName it has no buffer to fit, so the name is never cut.
  if (AIErr err = Fault(kFontSuiteName, function)) return err;
  const FontInfo* font = FontOf(key);
  if (font == nullptr || name == nullptr) return kBadParameterErr;
  *name = ai::UnicodeString(font->*(useNative ? native : english));
  return kNoErr;
}

// The way from engine font to key goes through the PostScript name. The two failures differ: a
// handle that EngineFontNamed never gave is a bad parameter, while a known handle whose font isn't
// installed answers kNotFoundErr, which can happen for a font that a document merely names.
AIErr FontFromATEFont(ATE::FontRef engineFont, AIFontKey* key) {
  if (AIErr err = Fault(kFontSuiteName, "FontFromATEFont")) return err;
  const std::string* name = NameOfEngineFont(engineFont);
  if (name == nullptr || key == nullptr) return kBadParameterErr;
  const FontInfo* font = FindInstalledFont(*name);
  if (font == nullptr) return kNotFoundErr;
  *key = reinterpret_cast<AIFontKey>(const_cast<FontInfo*>(font));
  return kNoErr;
}

// The way back, also by PostScript name. EngineFontNamed keeps one handle for each name, so asking
// twice for the same font gives the same handle.
AIErr ATEFontFromFont(AIFontKey key, ATE::FontRef* engineFont) {
  if (AIErr err = Fault(kFontSuiteName, "ATEFontFromFont")) return err;
  const FontInfo* font = FontOf(key);
  if (font == nullptr || engineFont == nullptr) return kBadParameterErr;
  *engineFont = EngineFontNamed(font->postScriptName);
  return kNoErr;
}

// The names in the user interface are the family and style; the system name is the PostScript name.
const AIFontSuite kFontSuite = {
    CountFonts,
    IndexFontList,
    GetFontInfo,
    [](AIFontKey key, char* name, int32_t size) {
      // Each lambda passes its own name, so Fault can tell apart calls that share one body, even
      // this one and GetPostScriptFontName, which read the same field.
      return ByteName("GetSystemFontName", key, name, size, [](const FontInfo& f) { return f.postScriptName; });
    },
    [](AIFontKey key, char* name, int32_t size) {
      return ByteName("GetFullFontName", key, name, size, [](const FontInfo& f) { return f.fullName; });
    },
    [](AIFontKey key, char* name, int32_t size) {
      return ByteName("GetPostScriptFontName", key, name, size, [](const FontInfo& f) { return f.postScriptName; });
    },
    [](AIFontKey key, char* name, int32_t size) {
      return ByteName("GetFontFamilyUIName", key, name, size, [](const FontInfo& f) { return f.family; });
    },
    [](AIFontKey key, char* name, int32_t size) {
      return ByteName("GetFontStyleUIName", key, name, size, [](const FontInfo& f) { return f.style; });
    },
    [](AIFontKey key, char* name, int32_t size) {
      // Joined with one space: the family Sample Sans and the style Bold give Sample Sans Bold.
      // The fullName field is not used here.
      return ByteName("GetUserFontUIName", key, name, size, [](const FontInfo& f) { return f.family + " " + f.style; });
    },
    [](AIFontKey key, ai::UnicodeString* name, bool native) {
      return UnicodeName("GetFontFamilyNameUnicode", key, name, &FontInfo::family, &FontInfo::familyNative, native);
    },
    [](AIFontKey key, ai::UnicodeString* name, bool native) {
      return UnicodeName("GetFontStyleNameUnicode", key, name, &FontInfo::style, &FontInfo::styleNative, native);
    },
    [](AIFontKey key, ai::UnicodeString* name, bool native) {
      // The same field is passed for both names, so native makes no difference in this call.
      return UnicodeName("GetFontNameUnicode", key, name, &FontInfo::fullName, &FontInfo::fullName, native);
    },
    FontFromATEFont,
    ATEFontFromFont,
};

}  // namespace

void RegisterFontSuites(SuiteRegistry& registry) { registry.Register(kAIFontSuite, &kFontSuite); }

}  // namespace host

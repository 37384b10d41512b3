// The getFontList request: every font the host knows, each with the names it can be chosen by.
#include <array>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "AIFont.h"
#include "base/JsonReaders.h"
#include "base/TolvUtilsPlugin.h"
#include "styles/FontLookup.h"

namespace {

using UnicodeNameQuery = AIErr (*const AIFontSuite::*)(AIFontKey, ai::UnicodeString*, bool);

// One key of a font's entry and the host query that answers it. FontEntry walks the tables of
// these rows, so a name is added as a row, not as code.
struct ByteName {
  const char* key;
  ByteFontNameQuery query;
};

struct UnicodeName {
  const char* key;
  UnicodeNameQuery query;
  // Passed on as the query's last argument. The same query stands in two rows, once with each
  // value, to fill a key and its "Native" twin.
  bool native;
};

// The entry's keys in the order they are asked for.
constexpr std::array<ByteName, 5> kByteNames = {{
    {"systemFontName", &AIFontSuite::GetSystemFontName},
    {"fullFontName", &AIFontSuite::GetFullFontName},
    {"postScriptFontName", &AIFontSuite::GetPostScriptFontName},
    {"fontFamilyUIName", &AIFontSuite::GetFontFamilyUIName},
    {"fontStyleUIName", &AIFontSuite::GetFontStyleUIName},
}};
// The stated size must match the rows: too many don't compile, too few leave null keys and queries
// that FontEntry would still use.
constexpr std::array<UnicodeName, 6> kUnicodeNames = {{
    {"fontFamily", &AIFontSuite::GetFontFamilyNameUnicode, false},
    {"fontFamilyNative", &AIFontSuite::GetFontFamilyNameUnicode, true},
    {"fontStyle", &AIFontSuite::GetFontStyleNameUnicode, false},
    {"fontStyleNative", &AIFontSuite::GetFontStyleNameUnicode, true},
    {"fontName", &AIFontSuite::GetFontNameUnicode, false},
    {"fontNameNative", &AIFontSuite::GetFontNameUnicode, true},
}};
constexpr ByteName kUserFontUIName = {"userFontUIName", &AIFontSuite::GetUserFontUIName};

// A name that fails the check costs the entry only that key, so whoever reads the list must expect
// any key to be absent.
void AddName(nlohmann::json& entry, const char* key, const std::string& name) {
  if (CheckParseable(name)) entry[key] = name;
}

void AddByteName(nlohmann::json& entry, AIFontKey font, const ByteName& name) {
  if (const std::optional<std::string> text = ReadByteFontName(font, name.query)) AddName(entry, name.key, *text);
}

void AddUnicodeName(nlohmann::json& entry, AIFontKey font, const UnicodeName& name) {
  ai::UnicodeString text;
  if ((sAIFont->*name.query)(font, &text, name.native) == kNoErr) AddName(entry, name.key, text.as_UTF8());
}

// The entry of the font at the index; a failed key or information query ends the list.
nlohmann::json FontEntry(int32_t index) {
  AIFontKey font = nullptr;
  AIFontInformation info;
  // IndexFontList has to come first, since it fills the font that GetFontInfo is asked about; when
  // it fails, the second call is skipped.
  if (sAIFont->IndexFontList(index, &font) != kNoErr || sAIFont->GetFontInfo(font, &info) != kNoErr)
    throw std::runtime_error("font list ends");
  nlohmann::json entry = nlohmann::json::object();
  for (const ByteName& name : kByteNames) AddByteName(entry, font, name);
  for (const UnicodeName& name : kUnicodeNames) AddUnicodeName(entry, font, name);
  AddByteName(entry, font, kUserFontUIName);
  return entry;
}

}  // namespace

Reply TolvUtilsPlugin::GetFontList(const Request& request) {
  nlohmann::json reply = StartReply(ParseRequest(request), "getFontList");
  nlohmann::json fonts = nlohmann::json::array();
  // Only std::runtime_error ends the list quietly. With five fonts and a failure at index 3, the
  // reply holds what 0 to 2 gave, and 4 is never asked for. A failed count gives an empty list,
  // not an error.
  try {
    int32_t count = 0;
    if (sAIFont->CountFonts(&count) != kNoErr) throw std::runtime_error("no font count");
    for (int32_t i = 0; i < count; ++i) {
      nlohmann::json entry = FontEntry(i);
      // Nameless fonts are dropped, so a place in fontList is not the host's index: if font 1 of 0
      // to 2 has no names, font 2 comes second.
      if (!entry.empty()) fonts.push_back(std::move(entry));
    }
  } catch (const std::runtime_error&) {
    // The entries collected so far are the answer.
  }
  reply["fontList"] = std::move(fonts);
  return DumpReply(reply);
}

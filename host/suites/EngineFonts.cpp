#include "EngineFonts.h"

#include <map>
#include <set>

#include "model/Handles.h"

namespace host {
namespace {

struct EngineFont : ATEFontOpaque {
  std::string postScriptName;
};

// Host thread only, like the rest of the model. Map nodes never move, so handles stay valid.
std::map<std::string, EngineFont, std::less<>>& FontsByName() {
  static std::map<std::string, EngineFont, std::less<>> fonts;
  return fonts;
}

std::set<const ATEFontOpaque*>& KnownFonts() {
  static std::set<const ATEFontOpaque*> known;
  return known;
}

}  // namespace

ATE::FontRef EngineFontNamed(const std::string& postScriptName) {
  auto [entry, added] = FontsByName().try_emplace(postScriptName);
  if (added) {
    entry->second.postScriptName = postScriptName;
    KnownFonts().insert(&entry->second);
  }
  return &entry->second;
}

const std::string* NameOfEngineFont(ATE::FontRef font) {
  if (KnownFonts().count(font) == 0) return nullptr;
  return &static_cast<const EngineFont*>(font)->postScriptName;
}

}  // namespace host

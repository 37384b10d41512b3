// getSymbolList and getArtStyleList, the legacy requests that list the names of the current
// document's symbols and named graphic styles, and getLiveEffectList beside them.
#include "AIArtStyle.h"
#include "AILiveEffect.h"
#include "AISymbol.h"
#include "LegacyXml.h"
#include "TolvUtilsPlugin.h"

namespace {

constexpr bool kIncludeUnlisted = true;

// The items joined by ",": the list as built, without its last character.
ai::UnicodeString WithoutLastCharacter(const std::u16string& list) {
  return ai::UnicodeString(list.empty() ? list : list.substr(0, list.size() - 1));
}

// The name between single quotes, which are not escaped inside it, and the separator.
void AppendQuoted(std::u16string& list, const ai::UnicodeString& name) { list += u"'" + name.as_UTF16() + u"',"; }

}  // namespace

// The names as they are: a name that holds "," can't be told apart in the list.
ai::UnicodeString TolvUtilsPlugin::getSymbolList() {
  int32_t count = 0;
  if (sAISymbol->CountSymbols(&count, kIncludeUnlisted) != kNoErr) count = 0;
  std::u16string list;
  for (int32_t index = 0; index < count; ++index) {
    AISymbolHandle symbol = nullptr;
    ai::UnicodeString name;
    sAISymbol->GetNthSymbol(index, &symbol, kIncludeUnlisted);
    sAISymbol->GetSymbolName(symbol, &name);
    list += name.as_UTF16() + u",";
  }
  return WithoutLastCharacter(list);
}

// The document's basic style is left out.
ai::UnicodeString TolvUtilsPlugin::getArtStyleList() {
  int32_t count = 0;
  if (sAIArtStyle->CountNamedArtStyles(&count) != kNoErr) return LegacyAnswer("false");
  std::u16string list;
  for (int32_t index = 0; index < count; ++index) {
    AIArtStyleHandle style = nullptr;
    ai::UnicodeString name;
    bool isDefault = false;
    if (sAIArtStyle->GetNthNamedArtStyle(index, &style) != kNoErr) continue;
    sAIArtStyle->GetArtStyleName(style, &name, &isDefault);
    if (!isDefault) AppendQuoted(list, name);
  }
  return WithoutLastCharacter(list);
}

// An effect that can't be reached or named is left out.
ai::UnicodeString TolvUtilsPlugin::getLiveEffectList() {
  int32_t count = 0;
  if (sAILiveEffect->CountLiveEffects(&count) != kNoErr) return LegacyAnswer("false");
  std::u16string list;
  for (int32_t index = 0; index < count; ++index) {
    AILiveEffectHandle effect = nullptr;
    ai::UnicodeString name;
    if (sAILiveEffect->GetNthLiveEffect(index, &effect) != kNoErr) continue;
    if (sAILiveEffect->GetLiveEffectName(effect, &name) != kNoErr) continue;
    AppendQuoted(list, name);
  }
  return WithoutLastCharacter(list);
}

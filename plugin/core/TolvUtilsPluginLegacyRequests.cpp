// The legacy requests of the panel and their family: applyPaint, getSymbolList, getArtStyleList,
// getLiveEffectList, removeTagSelected, removeNthPaint and getFillsAndStrokes. They answer in the
// text form of LegacyXml.h.
#include <optional>

#include "AIArtStyle.h"
#include "AILiveEffect.h"
#include "AISymbol.h"
#include "AITag.h"
#include "LegacyPaint.h"
#include "LegacyXml.h"
#include "art/MatchingArt.h"
#include "art/StyleParsing.h"
#include "base/TolvUtilsPlugin.h"

// ---- applyPaint: paints the stroke and fill of the art carrying given host tags. Every value is
// read and checked before anything is painted: a request that can't be carried out in full changes
// nothing and answers "false".

namespace {

struct PaintRequest {
  ai::UnicodeString tag;  // comma-separated host tag names
  std::optional<LegacyPaint> stroke;
  std::optional<LegacyPaint> fill;
};

// Reads the side into `paint` when the text gives it; false when given but unusable.
bool ReadSide(const ai::UnicodeString& text, bool stroke, std::optional<LegacyPaint>& paint) {
  if (IsNoMatch(text)) return true;
  paint = ReadLegacyPaint(text, stroke);
  return paint.has_value();
}

// nullopt without a tag, without both stroke and fill, or with a side that can't be painted.
std::optional<PaintRequest> ReadPaintRequest(const ai::UnicodeString& parameters) {
  PaintRequest request{getParam(parameters, "tag"), std::nullopt, std::nullopt};
  const ai::UnicodeString stroke = getParam(parameters, "stroke");
  const ai::UnicodeString fill = getParam(parameters, "fill");
  if (IsNoMatch(request.tag) || (IsNoMatch(stroke) && IsNoMatch(fill))) return std::nullopt;
  if (!ReadSide(stroke, true, request.stroke) || !ReadSide(fill, false, request.fill)) return std::nullopt;
  return request;
}

// Groups are never painted themselves; an object the host can't paint is passed over.
void PaintArt(AIArtHandle art, const PaintRequest& request) {
  if (!IsNonGroupArt(art) || hasNamedTag(art, request.tag) <= 0) return;
  AIPathStyle style;
  if (sAIPathStyle->GetPathStyle(art, &style) != kNoErr) return;
  if (request.stroke && !PaintPathStyle(art, style, *request.stroke, true)) return;
  if (request.fill && !PaintPathStyle(art, style, *request.fill, false)) return;
  sAIPathStyle->SetPathStyle(art, &style);  // locked art refuses and keeps its paint
}

}  // namespace

ai::UnicodeString TolvUtilsPlugin::applyPaint(const ai::UnicodeString& parameters) {
  const std::optional<PaintRequest> request = ReadPaintRequest(parameters);
  if (!request) return LegacyAnswer("false");
  for (AIArtHandle art : QueryMatchingArt(kAllArtSpec)) PaintArt(art, *request);
  return request->tag;
}

// ---- getSymbolList, getArtStyleList and getLiveEffectList: the names of the current document's
// symbols and named graphic styles, and of the application's live effects.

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

// ---- removeNthPaint and getFillsAndStrokes: an object's paint fields through the host's style
// parser.

namespace {

// "'fill'" or "'stroke'"; nullopt when the field can't be read.
std::optional<std::u16string> PaintKind(const ParsedStyle& parsed, int32_t index) {
  AIParserPaintField field = parsed.PaintField(index);
  bool fill = false;
  if (field == nullptr || sAIArtStyleParser->IsFill(field, &fill) != kNoErr) return std::nullopt;
  return fill ? u"'fill'" : u"'stroke'";
}

}  // namespace

// A field that can't be removed, or a style that can't be rebuilt and set, answers "false": the
// art then keeps its paint.
ai::UnicodeString TolvUtilsPlugin::removeNthPaint(AIArtHandle art, int32_t index) {
  if (!IsNonGroupArt(art)) return LegacyAnswer("false");
  const ParsedStyle parsed(art);
  if (!parsed.Parsed()) return LegacyAnswer("false");
  if (!parsed.Ready()) return LegacyAnswer("true");
  const std::optional<int32_t> count = parsed.CountPaintFields();
  if (!count || index < 0 || index >= *count) return LegacyAnswer("false");
  if (!parsed.RemovePaintField(index) || !parsed.SetOn(art)) return LegacyAnswer("false");
  return LegacyAnswer("true");
}

// Fields that can't be read are left out of the list.
ai::UnicodeString TolvUtilsPlugin::getFillsAndStrokes(AIArtHandle art) {
  if (!IsNonGroupArt(art)) return LegacyAnswer("false");
  const ParsedStyle parsed(art);
  if (!parsed.Parsed()) return LegacyAnswer("false");
  if (!parsed.Ready()) return LegacyAnswer("{'paint':[]}");
  const std::optional<int32_t> count = parsed.CountPaintFields();
  if (!count) return LegacyAnswer("false");
  std::u16string paints;
  for (int32_t index = 0; index < *count; ++index) {
    const std::optional<std::u16string> kind = PaintKind(parsed, index);
    if (!kind) continue;
    if (!paints.empty()) paints += u",";
    paints += *kind;
  }
  return ai::UnicodeString(u"{'paints':[" + paints + u"]}");
}

// ---- removeTagSelected: removes a host tag from the selected art.

// The tag removed is the one named by the whole list text, so a list of several names picks the
// art by its items but removes only a tag named like the list itself. An object without that
// tag is left as it is.
ai::UnicodeString TolvUtilsPlugin::removeTagSelected(const ai::UnicodeString& tagList) {
  const std::string tagName = tagList.as_UTF8();
  for (AIArtHandle art : QueryMatchingArt(kSelectedArtSpec)) {
    if (!IsNonGroupArt(art) || hasNamedTag(art, tagList) <= 0) continue;
    sAITag->RemoveTag(art, tagName.c_str());
  }
  return LegacyAnswer("true");
}

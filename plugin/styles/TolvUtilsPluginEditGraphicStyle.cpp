// editGraphicStyle: changes the appearance of found art from a named style or a source object
// (merged or replacing), from a new style record with object attributes, or by search and
// replace of paint fields and effect lists.
#include <algorithm>
#include <optional>

#include "AIArtStyle.h"
#include "GStyle.h"
#include "ObjectAttributes.h"
#include "StyleParserHelpers.h"
#include "StyleReplacement.h"
#include "SwatchColors.h"
#include "art/ArtToRecolor.h"
#include "art/LayerLookups.h"
#include "base/RequestKeys.h"
#include "base/TolvUtilsPlugin.h"
#include "tags/TagSearch.h"

using nlohmann::json;

namespace {

// A request error: the reply's sentence.
struct StyleEditError {
  const char* sentence;
};

AIArtStyleHandle NamedSourceStyle(const std::string& name) {
  AIArtStyleHandle style = nullptr;
  const ai::UnicodeString hostName(name);
  if (!GraphicStyleNameExists(name) || sAIArtStyle->GetArtStyleByName(&style, &hostName, 0) != kNoErr)
    throw StyleEditError{"Named style not found"};
  return style;
}

AIArtStyleHandle SourceArtStyle(const std::string& search) {
  const std::vector<AIArtHandle> found = SearchTaggedArt(search);
  if (found.empty()) throw StyleEditError{"Source object not found"};
  AIArtStyleHandle style = nullptr;
  if (sAIArtStyle->GetArtStyle(found.front(), &style) != kNoErr || style == nullptr)
    throw StyleEditError{"Can't get source artwork style"};
  return style;
}

// The keys every road depends on, read before any of them is taken, so that a wrongly typed one
// is found whatever the road.
struct EditKeys {
  std::string tagSearch;
  std::string sourceTagSearch;
  bool replace = false;
  int32_t layerNumber = -1;
  std::string layerName;
  bool hasNewStyle = false;
  std::optional<GStyle> newStyle;
  ObjectAttributes attributes;
};

EditKeys ReadEditKeys(const json& request) {
  EditKeys keys;
  keys.tagSearch = ReadPresent<std::string>(request, "tagSearch", "");
  keys.sourceTagSearch = ReadPresent<std::string>(request, "sourceTagSearch", "");
  keys.replace = ReadPresent<bool>(request, "replace", false);
  keys.layerNumber = ReadPresentInt(request, "layerNumber", -1);
  keys.layerName = ReadPresent<std::string>(request, "layerName", "");
  keys.hasNewStyle = request.contains("newStyle");
  if (keys.hasNewStyle) {
    keys.newStyle = ReadStyleRecord(request.at("newStyle"));
    keys.attributes = ObjectAttributes(request.at("newStyle"));
  }
  return keys;
}

// The style a named style or a source object gives; none without either.
std::optional<AIArtStyleHandle> SourceStyle(const json& request, const std::string& sourceTagSearch) {
  if (request.contains("styleName")) return NamedSourceStyle(request.at("styleName").get<std::string>());
  if (sourceTagSearch.empty()) return std::nullopt;
  return SourceArtStyle(sourceTagSearch);
}

// The keys of the search or of the replacement paint field, each named whole.
struct PatternKeys {
  const char* fill;
  const char* color;
  const char* stroke;
  const char* effects;
};
constexpr PatternKeys kSearchKeys{"searchFill", "searchColor", "searchStroke", "searchEffects"};
constexpr PatternKeys kReplaceKeys{"replaceFill", "replaceColor", "replaceStroke", "replaceEffects"};

// The search or replacement paint field of the request: only the keys given.
PField PatternField(const json& request, const PatternKeys& keys, bool replacement) {
  PField field;
  field.isFillSet = SafeReadFromJSON(request, keys.fill, field.isFill);
  if (request.contains(keys.color)) {
    const json& color = request.at(keys.color);
    field.color = PFieldColor(color, field.colorSet);
    // An edit changes colours through the partial record alone: any key that says something of
    // the colour is a change. A library alone names no colour and changes nothing.
    field.partialColor = PartialPFieldColor(color);
    if (replacement)
      field.colorSet = field.partialColor.ColorElementsPresent() || !field.partialColor.swatchName.empty();
  }
  if (request.contains(keys.stroke)) {
    field.pFieldStroke = PFieldStroke(request.at(keys.stroke));
    field.pFieldStrokeSet = field.pFieldStroke.Present();
  }
  if (request.contains(keys.effects)) JsonToEffectsVector(request.at(keys.effects), field.pfEffects);
  field.pfEffectsSet = replacement ? request.contains(keys.effects) : !field.pfEffects.empty();
  return field;
}

std::vector<Effect> EffectList(const json& request, const char* key) {
  std::vector<Effect> effects;
  if (request.contains(key)) JsonToEffectsVector(request.at(key), effects);
  return effects;
}

struct EditTargets {
  std::vector<AIArtHandle> targets;
  std::vector<AIArtHandle> members;  // what is edited with "uiMethod"; the targets without it
};

EditTargets FindTargets(const EditKeys& keys, bool uiMethod) {
  EditTargets found;
  found.targets = SearchTaggedArt(keys.tagSearch);
  if (keys.layerNumber >= 1 || !keys.layerName.empty()) {
    AILayerHandle layer = GetLayer(keys.layerNumber, keys.layerName);
    if (!keys.tagSearch.empty()) {
      found.targets = FilterByLayer(found.targets, layer);
    } else if (AIArtHandle layerArt = GetLayerArt(layer)) {
      found.targets = {layerArt};
    } else {
      throw StyleEditError{"Layer not found or empty"};
    }
  }
  found.members = uiMethod ? FindArtToRecolor(found.targets) : found.targets;
  if (found.targets.empty() || found.members.empty()) throw StyleEditError{"No artwork found"};
  return found;
}

void ApplySourceStyle(AIArtStyleHandle source, bool replace, const std::vector<AIArtHandle>& members) {
  for (AIArtHandle member : members) {
    AIArtStyleHandle style = nullptr;
    AIArtStyleHandle merged = nullptr;
    if (replace) {
      sAIArtStyle->SetArtStyle(member, source);
    } else if (sAIArtStyle->GetArtStyle(member, &style) == kNoErr && MergeGraphicStyles(style, source, merged)) {
      sAIArtStyle->SetArtStyle(member, merged);
    }
  }
}

struct SearchAndReplace {
  PField searchField;
  PField replaceField;
  std::vector<Effect> searchEffects;
  std::vector<Effect> replaceEffects;
  bool replaceEffectsGiven = false;
};

void ApplySearchAndReplace(const SearchAndReplace& change, const std::vector<AIArtHandle>& members) {
  ArtStyleParsing parsing;
  for (AIArtHandle member : members) {
    StyleParserGuard parser;
    if (!parsing.ArtToParser(member, parser.Handle())) continue;
    bool searched = false;
    bool edited = false;
    if (change.searchField.Present() && change.replaceField.Present())
      searched = ReplaceGstyle(change.searchField, change.replaceField, parser.Handle(), &edited);
    if (!searched && !change.searchEffects.empty() && change.replaceEffectsGiven)
      searched = edited = ReplaceParserEffects(change.searchEffects, change.replaceEffects, parser.Handle());
    // A parser nothing was found in gives the art the style the host makes of it: when that is
    // the art's own, there is nothing to set.
    if (edited || (searched && !parsing.LastArtKeepsItsStyle())) ParserToArt(parser.Handle(), member);
  }
}

// Every paint field learns the members' first swatch colours, which an edit that names a swatch
// the document lacks copies. Only a colour that names a swatch can use them, so without one the
// members' styles are not read for them.
void GiveSourceColors(GStyle& style, const std::vector<AIArtHandle>& members) {
  const bool namesSwatch = std::any_of(style.paintFields.begin(), style.paintFields.end(),
                                       [](const PField& field) { return !field.partialColor.swatchName.empty(); });
  if (!namesSwatch) return;
  PFieldColor fill;
  PFieldColor stroke;
  FirstSwatchColors(members, fill, stroke);
  for (PField& field : style.paintFields) {
    if (fill.colorSpace != "None") field.fillSourceColor = fill;
    if (stroke.colorSpace != "None") field.strokeSourceColor = stroke;
  }
}

void ApplyStyle(const GStyle& style, const std::vector<AIArtHandle>& arts, bool replaceFields, bool replaceEffects,
                const ObjectAttributes* attributes) {
  ArtStyleParsing parsing;
  for (AIArtHandle art : arts) {
    style.AddToArt(art, replaceFields, replaceEffects, parsing);
    if (attributes != nullptr) attributes->AddToObject(art);
  }
}

struct NewStyleOptions {
  bool replace = false;
  bool uiMethod = true;
  bool effectsToMembers = false;
};

void ApplyNewStyle(GStyle style, const ObjectAttributes& attributes, const EditTargets& found,
                   const NewStyleOptions& options) {
  GiveSourceColors(style, found.members);
  if (!options.uiMethod) {
    ApplyStyle(style, found.targets, options.replace, options.replace, &attributes);
    return;
  }
  if (options.effectsToMembers) {
    ApplyStyle(style, found.members, options.replace, false, &attributes);
    return;
  }
  // The members take the paint, the found objects the effects around it and the attributes.
  GStyle paint = style;
  paint.preEffects.clear();
  paint.postEffects.clear();
  ApplyStyle(paint, found.members, options.replace, false, nullptr);
  GStyle effects = std::move(style);
  effects.paintFields.clear();
  effects.paintFieldsJson.clear();
  effects.contentsPosition.reset();
  effects.blendSet = false;
  ApplyStyle(effects, found.targets, false, options.replace, &attributes);
}

}  // namespace

Reply TolvUtilsPlugin::EditGraphicStyle(const Request& requestText) {
  const json& request = ParseRequest(requestText);
  json reply = StartReply(request, "editGraphicStyle");
  EditKeys keys = ReadEditKeys(request);
  reply["tagSearch"] = keys.tagSearch;
  NewStyleOptions options;
  options.replace = keys.replace;
  try {
    const std::optional<AIArtStyleHandle> source = SourceStyle(request, keys.sourceTagSearch);
    // A source style wins: the new style is then not used.
    if (keys.hasNewStyle && !source && !keys.newStyle) throw StyleEditError{"Can't read the new style"};
    SearchAndReplace change{PatternField(request, kSearchKeys, false), PatternField(request, kReplaceKeys, true),
                            EffectList(request, "searchPreAndPostEffects"),
                            EffectList(request, "replacePreAndPostEffects"),
                            request.contains("replacePreAndPostEffects")};
    options.uiMethod = ReadPresent<bool>(request, "uiMethod", true);
    options.effectsToMembers = ReadPresent<bool>(request, "applyEffectsToGroupMembers", false);
    const EditTargets found = FindTargets(keys, options.uiMethod);
    if (source) ApplySourceStyle(*source, options.replace, found.members);
    else if (keys.newStyle) ApplyNewStyle(std::move(*keys.newStyle), keys.attributes, found, options);
    else ApplySearchAndReplace(change, found.members);
  } catch (const StyleEditError& error) {
    reply["error"] = error.sentence;
  }
  return DumpReply(reply);
}

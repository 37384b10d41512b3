// getGraphicStyle: the appearance of a layer's art, of a named graphic style or of the first art a
// tag search finds, as a graphic style record.
#include <optional>

#include "AIArtStyle.h"
#include "GStyle.h"
#include "StyleParserHelpers.h"
#include "art/LayerLookups.h"
#include "base/JsonOut.h"
#include "base/RequestKeys.h"
#include "base/TolvUtilsPlugin.h"
#include "tags/TagSearch.h"

using nlohmann::json;

namespace {

// The art's style; none when the host can't give it, so that no undefined style is parsed.
std::optional<AIArtStyleHandle> ArtStyleToRead(AIArtHandle art) {
  AIArtStyleHandle style = nullptr;
  if (sAIArtStyle->GetArtStyle(art, &style) != kNoErr || style == nullptr) return std::nullopt;
  return style;
}

std::optional<AIArtStyleHandle> NamedStyle(const std::string& name) {
  if (!GraphicStyleNameExists(name)) return std::nullopt;
  AIArtStyleHandle style = nullptr;
  const ai::UnicodeString hostName(name);
  if (sAIArtStyle->GetArtStyleByName(&style, &hostName, 0) != kNoErr) return std::nullopt;
  return style;
}

// The record of the style as JSON text; none when the parser rejects it.
std::optional<std::string> StyleRecord(AIArtStyleHandle style) {
  StyleParserGuard parser;
  bool parseable = false;
  if (sAIArtStyleParser->NewParser(&parser.Handle()) != kNoErr ||
      sAIArtStyleParser->ParseStyle(parser.Handle(), style) != kNoErr ||
      sAIArtStyleParser->IsStyleParseable(parser.Handle(), &parseable) != kNoErr || !parseable)
    return std::nullopt;
  return WriteText(GStyle(parser.Handle()));
}

}  // namespace

Reply TolvUtilsPlugin::GetGraphicStyle(const Request& requestText) {
  const json& request = ParseRequest(requestText);
  json reply = StartReply(request, "getGraphicStyle");
  const int32_t layerNumber = ReadPresentInt(request, "layerNumber", -1);
  const auto layerName = ReadPresent<std::string>(request, "layerName", "");
  const auto styleName = ReadPresent<std::string>(request, "styleName", "");
  const auto tagSearch = ReadPresent<std::string>(request, "tagSearch", "");
  reply["tagSearch"] = tagSearch;
  const std::vector<AIArtHandle> found = SearchTaggedArt(tagSearch);

  std::optional<AIArtStyleHandle> style;
  if (layerNumber >= 1 || !layerName.empty()) {
    AIArtHandle layerArt = GetLayerArt(GetLayer(layerNumber, layerName));
    if (layerArt == nullptr) {
      reply["error"] = "Layer not found or empty";
      return DumpReply(reply);
    }
    style = ArtStyleToRead(layerArt);
  } else if (!styleName.empty()) {
    style = NamedStyle(styleName);
    if (!style) {
      reply["error"] = "Named style not found";
      return DumpReply(reply);
    }
  } else if (!found.empty()) {
    style = ArtStyleToRead(found.front());
  } else {
    reply["error"] = "No artwork found";
    return DumpReply(reply);
  }
  if (!style) return DumpReply(reply);
  if (std::optional<std::string> record = StyleRecord(*style)) return DumpWithMember(reply, "graphicStyle", *record);
  return DumpReply(reply);
}

// getObjectAttributes and setObjectAttributes: what belongs to an object as a whole (visibility,
// lock, name, note, text wrap, accumulated rotation...) together with the switches of its
// appearance that count for the whole object (overprint, even-odd rule, stroke alignment).
#include "GlobalGStyle.h"
#include "ObjectAttributes.h"
#include "art/LayerLookups.h"
#include "base/RequestKeys.h"
#include "base/TolvUtilsPlugin.h"
#include "tags/TagSearch.h"

using nlohmann::json;

namespace {

// The object's attributes with the keys of its global style added; null when neither has any.
json AttributesOf(AIArtHandle art) {
  json attributes = ObjectAttributes(art).WriteJson();
  const json style = GlobalGStyle(art).WriteJson();
  if (style.is_object()) attributes.update(style);
  return attributes;
}

}  // namespace

Reply TolvUtilsPlugin::GetObjectAttributes(const Request& requestText) {
  const json& request = ParseRequest(requestText);
  json reply = StartReply(request, "getObjectAttributes");
  const auto tagSearch = ReadPresent<std::string>(request, "tagSearch", "");
  const auto layerNumber = ReadPresent<int32_t>(request, "layerNumber", -1);
  const auto layerName = ReadPresent<std::string>(request, "layerName", "");
  reply["tagSearch"] = tagSearch;

  AIArtHandle art = nullptr;
  if (layerNumber >= 1 || !layerName.empty()) {
    art = GetLayerArt(GetLayer(layerNumber, layerName));
    if (art == nullptr) {
      reply["error"] = "Layer not found or empty";
      return DumpReply(reply);
    }
  } else {
    const std::vector<AIArtHandle> found = SearchTaggedArt(tagSearch);
    if (found.empty()) {
      reply["error"] = "No artwork found";
      return DumpReply(reply);
    }
    art = found.front();
  }
  reply["objectAttributes"] = AttributesOf(art);
  return DumpReply(reply);
}

Reply TolvUtilsPlugin::SetObjectAttributes(const Request& requestText) {
  const json& request = ParseRequest(requestText);
  json reply = StartReply(request, "setObjectAttributes");
  const auto tagSearch = ReadPresent<std::string>(request, "tagSearch", "");
  reply["tagSearch"] = tagSearch;
  const std::vector<AIArtHandle> found = tagSearch.empty() ? std::vector<AIArtHandle>{} : SearchTaggedArt(tagSearch);
  if (found.empty()) {
    reply["error"] = "No artwork found";
    return DumpReply(reply);
  }
  // Both records are read before anything changes, so a wrongly typed key changes nothing.
  const ObjectAttributes attributes(request);
  const GlobalGStyle style(request);
  for (AIArtHandle art : found) {
    attributes.AddToObject(art);
    style.AddToArt(art);
  }
  return DumpReply(reply);
}

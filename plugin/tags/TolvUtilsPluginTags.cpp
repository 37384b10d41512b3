// The tag requests that write, list and remove tags: setTags, getTags, getAllTags, tagNotify,
// removeTags and removeTagsSelected. The entries themselves are TagEntries.h's business.
#include <cctype>

#include "TagSearch.h"
#include "art/ArtEnumeration.h"
#include "art/ArtSelection.h"
#include "art/LayerLookups.h"
#include "art/RequestTagTexts.h"
#include "art/TagEntries.h"
#include "art/TagNames.h"
#include "base/RequestKeys.h"
#include "base/TolvUtilsPlugin.h"

using nlohmann::json;

namespace {

// The tags listed in a request ("tags", array of texts), in order with repeats; empty when absent.
// A text that no tag can hold is refused, as the writers refuse it.
std::vector<std::string> ListedTags(const json& request) {
  std::vector<std::string> tags = ReadPresent(request, "tags", std::vector<std::string>{});
  for (const std::string& tag : tags) RefuseUnstorableTag(tag);
  return tags;
}

}  // namespace

Reply TolvUtilsPlugin::setTags(const Request& request) {
  const json& parsed = ParseRequest(request);
  const bool replace = ReadPresent(parsed, "replace", false);
  json reply = StartReply(parsed, "setTags");
  const std::string search = ReadPresent<std::string>(parsed, "tagSearch", "");
  const TagSet tags = ReadTagTexts(parsed, "tags");
  // A search that finds nothing (or can't be read) writes nothing: no fall-back to the selection.
  const ArtList art = search.empty() ? GetTopFullySelectedObjects() : SearchTaggedArt(search);
  SetTags(art, tags, replace);
  reply["tagSearch"] = search;
  reply["tags"] = tags;
  reply["replace"] = replace;
  return DumpReply(reply);
}

Reply TolvUtilsPlugin::getTags(const Request& request) {
  const json& parsed = ParseRequest(request);
  const bool mixed = ReadPresent(parsed, "mixed", true);
  const bool contents = ReadPresent(parsed, "contents", true);
  json reply = StartReply(parsed, "getTags");

  const ArtList selected = GetTopFullySelectedObjects();
  TagSet result, contentTags;
  size_t firstCount = 0;
  bool countsDiffer = false;
  for (size_t i = 0; i < selected.size(); ++i) {
    TagSet tags = ReadTags(selected[i]);
    if (i == 0) {
      firstCount = tags.size();
    } else if (tags.size() != firstCount) {
      countsDiffer = true;
    }
    if (mixed || i == 0) {
      result.merge(tags);
    } else {
      std::erase_if(result, [&](const std::string& tag) { return !tags.contains(tag); });
    }
    if (contents) contentTags.merge(GetNestedTags(selected[i]));
  }
  // True exactly when the selected objects do not all carry the same non-empty set of tags.
  reply["mixed"] = selected.empty() || result.empty() || result.size() != firstCount || countsDiffer;
  reply["tags"] = result;
  reply["contents"] = contents;
  if (contents) reply["contentTags"] = contentTags;
  return DumpReply(reply);
}

Reply TolvUtilsPlugin::GetAllTags(const Request& request) {
  const json& parsed = ParseRequest(request);
  json reply = StartReply(parsed, "getAllTags");
  const bool contents = ReadPresent(parsed, "contents", true);
  TagSet tags, contentTags;
  for (AIArtHandle art : GetTopObjects()) {
    tags.merge(ReadTags(art));
    if (contents) contentTags.merge(GetNestedTags(art));
  }
  reply["tags"] = tags;
  reply["contents"] = contents;
  if (contents) reply["contentTags"] = contentTags;
  return DumpReply(reply);
}

Reply TolvUtilsPlugin::TagNotify(const Request& request) {
  const json& parsed = ParseRequest(request);
  json reply = StartReply(parsed, "tagNotify");
  std::string mode;
  SafeReadFromJSON(parsed, "mode", mode);
  for (char& c : mode) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (mode == "on" || mode == "off") {
    tagNotifyEnabled = mode == "on";
  } else {
    reply["mode"] = tagNotifyEnabled ? "On" : "Off";  // any other text asks for the state
  }
  return DumpReply(reply);
}

Reply TolvUtilsPlugin::RemoveTags(const Request& request) {
  const json& parsed = ParseRequest(request);
  const bool all = ReadPresent(parsed, "all", false);
  json reply = StartReply(parsed, "removeTags");
  const std::vector<std::string> tags = ListedTags(parsed);
  const std::string search = ReadPresent<std::string>(parsed, "tagSearch", "");
  bool applyToContents = true;
  SafeReadFromJSON(parsed, "applyToContents", applyToContents);
  reply["all"] = all;
  reply["tags"] = all ? std::vector<std::string>{} : tags;

  // The found art always lies within all art, so it is taken whole.
  const ArtList candidates = search.empty() ? GetAllObjects(false) : SearchTaggedArt(search);
  if (applyToContents) {
    const ArtSet inside = GetArtTree(candidates);
    if (inside.empty()) reply["error"] = "No artwork found";
    RemoveTagsFrom(inside, tags, all);
  } else {
    if (candidates.empty()) reply["error"] = "No artwork found";
    RemoveTagsFrom(candidates, tags, all);
  }
  return DumpReply(reply);
}

Reply TolvUtilsPlugin::RemoveTagsSelected(const Request& request) {
  const json& parsed = ParseRequest(request);
  const bool all = ReadPresent(parsed, "all", false);
  json reply = StartReply(parsed, "removeTagsSelected");
  const std::vector<std::string> tags = ListedTags(parsed);
  const bool contents = ReadPresent(parsed, "contents", true);

  const ArtList selected = GetTopFullySelectedObjects();
  RemoveTagsFrom(selected, tags, all);
  if (contents) {
    for (AIArtHandle top : selected) {
      ArtList inside = GetArtTree(top);
      std::erase(inside, top);
      RemoveTagsFrom(inside, tags, all);
    }
  }
  reply["all"] = all;
  reply["tags"] = all ? std::vector<std::string>{} : tags;
  reply["contents"] = contents;
  return DumpReply(reply);
}

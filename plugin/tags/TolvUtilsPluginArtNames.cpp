// tagsToName and nameToTags: an object's tags written into its name as a comma-separated list,
// and the comma-separated parts of its name stored as tags.
#include "AIArt.h"
#include "AITag.h"
#include "TagSearch.h"
#include "art/ArtEnumeration.h"
#include "art/ArtNameParts.h"
#include "art/ArtSelection.h"
#include "art/TagEntries.h"
#include "art/TagNames.h"
#include "art/UnicodeText.h"
#include "base/RequestKeys.h"
#include "base/TolvUtilsPlugin.h"

using nlohmann::json;

namespace {

struct NameRequest {
  bool selected = false;
  bool replace = false;
  std::string tagSearch;
  bool applyToContents = true;
};

NameRequest ReadNameRequest(const json& request, json& reply) {
  NameRequest read;
  read.selected = ReadPresent(request, "selected", false);
  read.replace = ReadPresent(request, "replace", false);
  read.tagSearch = ReadPresent<std::string>(request, "tagSearch", "");
  SafeReadFromJSON(request, "applyToContents", read.applyToContents);
  reply["tagSearch"] = read.tagSearch;
  reply["selected"] = read.selected;
  reply["replace"] = read.replace;
  return read;
}

// The objects worked on, in handle order: the found art within the pool (the selected tops, or
// all art), or the whole pool without a search; by default what lies inside them instead.
ArtSet ObjectsToName(const NameRequest& request) {
  const ArtList pool = request.selected ? GetTopFullySelectedObjects() : GetAllObjects(false);
  ArtList candidates;
  if (request.tagSearch.empty()) {
    candidates = pool;
  } else {
    const std::vector<AIArtHandle> found = SearchTaggedArt(request.tagSearch);
    const ArtSet foundSet(found.begin(), found.end());
    for (AIArtHandle art : pool) {
      if (foundSet.contains(art)) candidates.push_back(art);
    }
  }
  if (request.applyToContents) return GetArtTree(candidates);
  return ArtSet(candidates.begin(), candidates.end());
}

// A changed object ends selected when the request worked on the selection, deselected
// otherwise; it is switched to the other state first, so the host sees a change either way.
void SwitchSelection(AIArtHandle art, bool selected) {
  sAIArt->SetArtUserAttr(art, kArtSelected, selected ? 0 : kArtSelected);
  sAIArt->SetArtUserAttr(art, kArtSelected, selected ? kArtSelected : 0);
}

// The object's own name (not the host's default one); empty when it has none or it can't be read.
std::u32string OwnName(AIArtHandle art) {
  ai::UnicodeString name;
  bool isDefault = true;  // a failed read counts as the default name
  if (sAIArt->GetArtName(art, &name, &isDefault) != kNoErr || isDefault) return {};
  return ToUtf32(name.as_UTF8());
}

// Writes the object's tags into its name; answers whether the name was set.
bool TagsToNameOf(AIArtHandle art, bool replace) {
  std::vector<std::u32string> parts;
  std::set<std::u32string> keys;
  if (!replace) {
    const std::u32string name = OwnName(art);
    if (!name.empty()) {
      for (const std::u32string& piece : Tokenize(name, U",")) AppendUniqueNameValue(parts, keys, piece);
    }
  }
  const std::optional<std::vector<std::string>> tags = ReadOwnTagValues(art);
  if (!tags) return false;
  for (const std::string& tag : *tags) AppendUniqueNameValue(parts, keys, NormalizeTagName(ToUtf32(tag)));

  std::u32string joined;
  for (const std::u32string& part : parts) {
    if (!joined.empty()) joined += U", ";
    joined += part;
  }
  if (joined.empty()) return false;  // no parts and no tags: the name stays, also with "replace"
  const ai::UnicodeString name(ToUtf8(joined));
  sAIArt->SetArtName(art, &name);
  return true;
}

// The tags a name stands for: the tag forms of its comma-separated parts, words joined by "-".
std::set<std::u32string> NameTags(AIArtHandle art) {
  std::set<std::u32string> tags;
  const std::u32string name = OwnName(art);
  if (name.empty()) return tags;
  for (const std::u32string& piece : Tokenize(name, U",")) {
    std::u32string tag = NamePartTag(piece);
    if (!tag.empty()) tags.insert(std::move(tag));
  }
  return tags;
}

// Writes the tags of the object's name; answers whether the object changed.
bool NameToTagsOf(AIArtHandle art, bool replace) {
  const std::set<std::u32string> nameTags = NameTags(art);
  int32_t count = 0;
  if (sAITag->CountTags(art, &count) != kNoErr) return false;
  std::vector<std::string> toWrite;
  bool changed = false;
  if (replace) {
    RemoveAllTags(art);
    int32_t left = 0;
    if (sAITag->CountTags(art, &left) != kNoErr) return false;
    for (const std::u32string& tag : nameTags) toWrite.push_back(ToUtf8(tag));
    changed = left != count || !toWrite.empty();
  } else {
    const std::optional<std::vector<std::string>> values = ReadOwnTagValues(art);
    const TagSet present = values ? TagSet(values->begin(), values->end()) : TagSet{};
    for (const std::u32string& tag : nameTags) {
      std::string utf8 = ToUtf8(tag);
      if (!present.contains(utf8)) toWrite.push_back(std::move(utf8));
    }
    changed = !toWrite.empty();
  }
  for (const std::string& tag : toWrite) WriteTagEntry(art, tag);
  return changed;
}

// Both conversions: find the objects, convert each, and select those that changed as asked.
Reply ConvertNames(const Request& request, const char* eventType, bool (*convert)(AIArtHandle, bool)) {
  const json& parsed = ParseRequest(request);
  json reply = StartReply(parsed, eventType);
  const NameRequest read = ReadNameRequest(parsed, reply);
  const ArtSet objects = ObjectsToName(read);
  if (objects.empty()) reply["error"] = "No artwork found";
  for (AIArtHandle art : objects) {
    if (convert(art, read.replace)) SwitchSelection(art, read.selected);
  }
  return DumpReply(reply);
}

}  // namespace

Reply TolvUtilsPlugin::TagsToName(const Request& request) { return ConvertNames(request, "tagsToName", TagsToNameOf); }

Reply TolvUtilsPlugin::NameToTags(const Request& request) { return ConvertNames(request, "nameToTags", NameToTagsOf); }

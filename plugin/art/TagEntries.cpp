/*
 * Stores tags as named entries on art and finds, reads and removes them again. The entry name is
 * computed from the tag's text and the value is the text itself, so searching and removing compare
 * names alone, while reading takes the values. Every walk over entries filters with OwnTag, which
 * keeps entries of other names from being read as tags or removed. WriteTags and SetTags normalise
 * all texts before they touch an object, and both write through SetEntry, which expects the normal
 * form.
 */
#include "TagEntries.h"

#include <algorithm>
#include <iterator>

#include "AITag.h"
#include "ArtEnumeration.h"
#include "ArtOrdering.h"
#include "TagNames.h"

namespace {

constexpr const char* kTagEntryType = "string";

// The number of entries of every kind on the object; false when the host cannot tell.
bool CountEntries(AIArtHandle art, int32_t& count) { return sAITag->CountTags(art, &count) == kNoErr; }

// The name of entry `index`, copied; false when it cannot be read.
bool EntryName(AIArtHandle art, int32_t index, std::string& name) {
  const char* text = nullptr;
  if (sAITag->GetNthTagName(art, index, &text) != kNoErr || text == nullptr) return false;
  name = text;
  return true;
}

// Name and value come from the same text, so writing a tag again addresses the same entry name.
void SetEntry(AIArtHandle art, const std::string& normalTag) {
  sAITag->SetTag(art, TagName(normalTag).c_str(), kTagEntryType, normalTag.c_str());
}

// Removes, from the last entry to the first so that lower indices stay valid, every own entry
// whose name `remove` accepts.
template <typename Accept>
void RemoveOwnEntries(AIArtHandle art, int32_t count, Accept remove) {
  for (int32_t index = count - 1; index >= 0; --index) {
    std::string name;
    // The name is held as a copy, because the host's own text need not outlive a change to the
    // entries.
    if (EntryName(art, index, name) && OwnTag(name.c_str()) && remove(name)) sAITag->RemoveTag(art, name.c_str());
  }
}

template <typename Accept>
void RemoveOwnEntries(AIArtHandle art, Accept remove) {
  int32_t count = 0;
  if (CountEntries(art, count)) RemoveOwnEntries(art, count, remove);
}

// Texts with the same normal form merge into one: "My Tag" and "my_tag" both give "my_tag".
TagSet NormalForms(const TagSet& tags) {
  TagSet normal;
  for (const std::string& tag : tags) {
    if (!tag.empty()) normal.insert(NormalizeTagName(tag));
  }
  return normal;
}

// How many of the wanted entry names the object's own entries hold; nullopt when the host cannot
// count its entries.
std::optional<size_t> CountWantedEntries(AIArtHandle art, const std::set<std::string>& wanted) {
  int32_t count = 0;
  if (!CountEntries(art, count)) return std::nullopt;
  // A set, so that a name met twice counts once and the size can be compared with that of wanted.
  std::set<std::string> found;
  std::string name;
  for (int32_t index = 0; index < count; ++index)
    if (EntryName(art, index, name) && OwnTag(name.c_str()) && wanted.contains(name)) found.insert(name);
  return found.size();
}

}  // namespace

std::optional<std::vector<std::string>> ReadOwnTagValues(AIArtHandle art) {
  std::vector<const char*> views;
  if (!ViewOwnTagValues(art, views)) return std::nullopt;
  return std::vector<std::string>(views.begin(), views.end());
}

bool ViewOwnTagValues(AIArtHandle art, std::vector<const char*>& values) {
  values.clear();
  int32_t count = 0;
  if (!CountEntries(art, count)) return false;
  for (int32_t index = 0; index < count; ++index) {
    const char* name = nullptr;
    const char* value = nullptr;
    if (sAITag->GetNthTagName(art, index, &name) != kNoErr || name == nullptr || !OwnTag(name)) continue;
    if (sAITag->GetTag(art, name, kTagEntryType, &value) != kNoErr || value == nullptr) continue;
    values.push_back(value);
  }
  return true;
}

ArtList GetTaggedArt(const std::vector<std::string>& tags, bool all) {
  std::set<std::string> wanted;
  for (const std::string& tag : tags) wanted.insert(TagName(tag));
  ArtList tagged;
  for (AIArtHandle art : GetAllObjects(false)) {
    const std::optional<size_t> found = CountWantedEntries(art, wanted);
    // With two names wanted and one found, the object is listed for any but not for all. An empty
    // tag list makes 0 == 0 true for all, which lists every object whose entries can be counted,
    // while any lists none.
    if (found && (all ? *found == wanted.size() : *found > 0)) tagged.push_back(art);
  }
  return tagged;
}

TagSet ReadTags(AIArtHandle art) {
  std::optional<std::vector<std::string>> values = ReadOwnTagValues(art);
  // An object whose entries cannot be counted looks the same here as one without tags;
  // ReadOwnTagValues tells the two apart.
  if (!values) return {};
  return TagSet(std::make_move_iterator(values->begin()), std::make_move_iterator(values->end()));
}

void WriteTagEntry(AIArtHandle art, const std::string& normalTag) { SetEntry(art, normalTag); }

TagSet ReadTags(const ArtList& arts) {
  TagSet tags;
  for (AIArtHandle art : arts) tags.merge(ReadTags(art));
  return tags;
}

TagSet GetNestedTags(AIArtHandle art) {
  if (art == nullptr) return {};
  ArtList below = GetArtTree(art);
  // The tree includes the object itself, whose own tags do not belong in the answer.
  std::erase(below, art);
  return ReadTags(below);
}

void WriteTags(AIArtHandle& art, const TagSet& tags) {
  // Every text is normalised before the first is written: a text that can't be a tag writes none.
  std::vector<std::string> normal;
  normal.reserve(tags.size());
  for (const std::string& tag : tags) normal.push_back(NormalizeTagName(tag));
  for (const std::string& tag : normal) SetEntry(art, tag);
}

void SetTags(const ArtList& arts, const TagSet& tags, bool replace) {
  const TagSet normal = NormalForms(tags);
  for (AIArtHandle art : arts) {
    int32_t count = 0;
    // Checked before anything else, since ReadTags would answer a failed count with an empty set
    // and every tag would then be written.
    if (!CountEntries(art, count)) continue;
    if (replace) RemoveOwnEntries(art, count, [](const std::string&) { return true; });
    // After a replace the own entries count as gone, so each tag is written; otherwise tags whose
    // value is already there are skipped.
    const TagSet present = replace ? TagSet{} : ReadTags(art);
    for (const std::string& tag : normal) {
      if (!present.contains(tag)) SetEntry(art, tag);
    }
  }
}

void RemoveAllTags(AIArtHandle& art) {
  RemoveOwnEntries(art, [](const std::string&) { return true; });
}

void RemoveListedTags(AIArtHandle& art, const std::vector<std::string>& tags) {
  std::set<std::string> names;
  // Hashing the text as given means that only a text equal to the stored normal form reaches its
  // entry.
  for (const std::string& tag : tags) names.insert(TagName(tag));
  RemoveOwnEntries(art, [&](const std::string& name) { return names.contains(name); });
}

void AddSeriesTagToArt(const ArtList& arts, const std::string& base, int64_t start) {
  const std::map<AIArtHandle, int> numbers = ArtOrderNumbers(arts);
  for (AIArtHandle art : arts) {
    const auto number = numbers.find(art);
    // An object that was given no number is left untagged.
    if (number == numbers.end()) continue;
    // With base "row " and start 5, the object numbered 2 gets "row 7", which WriteTags normalises
    // and stores as "row_7".
    WriteTags(art, {SerialTag(base, start + number->second)});
  }
}

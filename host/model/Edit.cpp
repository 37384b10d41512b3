#include "Edit.h"

#include "Copy.h"
#include "SelectionWatch.h"

namespace host {

// A change of the selected flag is announced to the selection watches each time it is applied,
// also by undo and redo.
void SetFlags(ArtObject& art, uint32_t flags) {
  if (art.flags == flags) return;
  Apply(art.document, [&art, other = flags]() mutable {
    if ((art.flags ^ other) & kArtSelected) SelectionWatch::Touch();
    std::swap(art.flags, other);
  });
}

void Move(ArtObject& art, Place to) {
  if (PlaceOf(art) == to) return;
  Apply(art.document, [&art, other = to]() mutable {
    Place here = PlaceOf(art);
    Unlink(art);
    Link(art, other);
    other = here;
  });
}

namespace {

// Puts `value` under the key (none: deletes the entry) and leaves the state before in its place.
// A value given for a key that has one takes its place in the same entry, so that walks standing
// on the dictionary keep their place; only adding or removing an entry counts as a layout change.
void SwapEntry(DictionaryObject& dictionary, const std::string& key, std::optional<Value>& value) {
  auto& entries = dictionary.entries;
  auto at = entries.lower_bound(key);
  const bool present = at != entries.end() && at->first == key;
  if (present && value) {
    std::swap(at->second, *value);
    return;
  }
  std::optional<Value> before;
  if (present) {
    before = std::move(at->second);
    at = entries.erase(at);
  }
  if (value) entries.emplace_hint(at, key, std::move(*value));
  value = std::move(before);
  ++dictionary.layoutChanges;
}

// The entries, in key order, go at the end of an empty free-standing dictionary: nothing to search
// for and nothing to swap out.
void AppendEntries(DictionaryObject& dictionary, const std::map<std::string, Value>& entries) {
  for (const auto& [key, value] : entries) {
    dictionary.entries.emplace_hint(dictionary.entries.end(), key, CopyValue(value, nullptr));
    ++dictionary.layoutChanges;
    NoteModelEdit();
  }
}

}  // namespace

// A free-standing dictionary keeps no history: its change is made in place, with no swap kept.
void SetEntry(DictionaryObject& dictionary, const std::string& key, std::optional<Value> value) {
  if (dictionary.document == nullptr) {
    SwapEntry(dictionary, key, value);
    NoteModelEdit();
    return;
  }
  Apply(dictionary.document, [dictionary = Ref<DictionaryObject>(&dictionary), key,
                              other = std::move(value)]() mutable { SwapEntry(*dictionary, key, other); });
}

// A plug-in's new dictionary that a read fills (a blend's values, say) is empty and free-standing.
void SetEntries(DictionaryObject& dictionary, const std::map<std::string, Value>& entries) {
  if (dictionary.document == nullptr && dictionary.entries.empty()) return AppendEntries(dictionary, entries);
  for (const auto& [key, value] : entries) SetEntry(dictionary, key, CopyValue(value, dictionary.document));
}

void SetItems(ArrayObject& array, std::vector<Value> items) {
  Apply(array.document,
        [array = Ref<ArrayObject>(&array), other = std::move(items)]() mutable { std::swap(array->items, other); });
}

}  // namespace host

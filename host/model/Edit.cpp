#include "Edit.h"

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

void SetEntry(DictionaryObject& dictionary, const std::string& key, std::optional<Value> value) {
  auto swap = [dictionary = Ref<DictionaryObject>(&dictionary), key, other = std::move(value)]() mutable {
    auto& entries = dictionary->entries;
    auto found = entries.find(key);
    std::optional<Value> now;
    if (found != entries.end()) {
      now = std::move(found->second);
      entries.erase(found);
    }
    if (other) entries.emplace(key, std::move(*other));
    other = std::move(now);
  };
  Apply(dictionary.document, std::move(swap));
}

void SetItems(ArrayObject& array, std::vector<Value> items) {
  Apply(array.document, [array = Ref<ArrayObject>(&array), other = std::move(items)]() mutable {
    std::swap(array->items, other);
  });
}

}  // namespace host

// Tags stored on art objects: one entry per tag, named TagName of its normal form, holding the
// normal form as a "string" value. Entries of other names belong to others and are left alone.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ArtTrees.h"

using TagSet = std::set<std::string>;

TagSet ReadTags(AIArtHandle art);
TagSet ReadTags(const ArtList& arts);
// The tags of everything below the object, not its own; empty for a null handle.
TagSet GetNestedTags(AIArtHandle art);
// The values of the object's own entries in the order of its entries (entries that cannot be
// read skipped); nullopt when the host cannot count its entries.
std::optional<std::vector<std::string>> ReadOwnTagValues(AIArtHandle art);
// The same values without copying them: `values` becomes the host's texts, valid until the
// object's entries change; false, with `values` empty, when the host cannot count its entries.
// A reader of many objects passes one vector for all of them.
bool ViewOwnTagValues(AIArtHandle art, std::vector<const char*>& values);

// Sets the entry of one tag already in normal form (no normalising here).
void WriteTagEntry(AIArtHandle art, const std::string& normalTag);

// Writes every text normalised (the empty text too), keeping the entries already there. A text
// that holds U+0000 throws BadInput before anything is written.
void WriteTags(AIArtHandle& art, const TagSet& tags);
// Writes the non-empty texts normalised on every object; `replace` first removes the object's
// own entries. An object whose entries cannot be counted is left untouched. A text that holds
// U+0000 throws BadInput before anything is written or removed.
void SetTags(const ArtList& arts, const TagSet& tags, bool replace);

// Removes every own entry of the object.
void RemoveAllTags(AIArtHandle& art);
// Removes the entries of the texts, taken as stored (not normalised): "Foo" does not remove "foo".
void RemoveListedTags(AIArtHandle& art, const std::vector<std::string>& tags);
// Either form on every object of a list or set: all own entries when `all`, else those of the texts.
template <typename Objects>
void RemoveTagsFrom(const Objects& objects, const std::vector<std::string>& tags, bool all) {
  for (AIArtHandle art : objects) {
    if (all) {
      RemoveAllTags(art);
    } else {
      RemoveListedTags(art, tags);
    }
  }
}

// The objects, in document order, whose own entries hold every one (all) or any one (!all) of the
// tags' entries; the texts are taken as given.
ArtList GetTaggedArt(const std::vector<std::string>& tags, bool all);

// Tags each object base + (its place in document order among the listed objects + start).
void AddSeriesTagToArt(const ArtList& arts, const std::string& base, int64_t start);

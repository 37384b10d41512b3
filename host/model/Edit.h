// The primitives through which every change to a document goes. Each one applies its change and
// records it in the document's undo history as a swap (see UndoHistory.h); nothing else writes
// the model of an open document, so nothing escapes undo.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Document.h"
#include "Tree.h"

namespace host {

// Applies a swap-change once and records it, under the key of the state it swaps if it has one
// (UndoHistory::LastChangeOf). Changes to objects of no document (free-standing dictionaries and
// arrays) are applied only, never copied into a history entry. Any recorded change marks the
// document modified.
template <typename Change>
void Apply(DocumentObject* document, Change change, const void* key = nullptr) {
  change();
  NoteModelEdit();
  if (document == nullptr || !document->history.IsRecording()) return;
  document->history.Record(UndoHistory::Change(std::move(change)), key);
  document->modified = true;
}

// Applies a change of the state at `key` without a record of its own when the change recorded
// last is of that state (UndoHistory::LastChangeOf) and takes it back with the rest of its series;
// false, with nothing applied, otherwise.
template <typename Change>
bool ApplyJoined(DocumentObject* document, const void* key, Change change) {
  if (document == nullptr || document->history.LastChangeOf(key) == nullptr) return false;
  change();
  NoteModelEdit();
  document->modified = true;
  return true;
}

// Sets one field of an object that lives as long as the document (art, layer, document).
template <typename T>
void Set(DocumentObject* document, T& field, T value) {
  if (field == value) return;
  Apply(document, [&field, other = std::move(value)]() mutable { std::swap(field, other); });
}

// Sets an art object's stored user attributes.
void SetFlags(ArtObject& art, uint32_t flags);

// Relinks an art object; a place with a null parent detaches it.
void Move(ArtObject& art, Place to);

// Sets (or, with nullopt, deletes) one entry.
void SetEntry(DictionaryObject& dictionary, const std::string& key, std::optional<Value> value);
// Sets every entry of `entries` to a copy of its value made for the dictionary's document.
void SetEntries(DictionaryObject& dictionary, const std::map<std::string, Value>& entries);
void SetItems(ArrayObject& array, std::vector<Value> items);

}  // namespace host

#include "StoredTagTable.h"

#include <utility>

// FNV-1a over the bytes: tag texts are short.
uint64_t StoredTagTable::Hash(std::string_view text) {
  uint64_t hash = 0xCBF29CE484222325ull;
  for (const char c : text) hash = (hash ^ uint8_t(c)) * 0x100000001B3ull;
  return hash;
}

// The slot holding the text, or the empty slot where it would go.
size_t StoredTagTable::FindSlot(std::string_view text, uint64_t hash) const {
  const size_t mask = slots_.size() - 1;
  for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const Slot& at = slots_[slot];
    if (at.entry == kEmpty || (at.hash == hash && texts_[at.entry] == text)) return slot;
  }
}

const int64_t* StoredTagTable::Find(std::string_view text) const {
  if (slots_.empty()) return nullptr;
  const Slot& at = slots_[FindSlot(text, Hash(text))];
  return at.entry == kEmpty ? nullptr : &numbers_[at.entry];
}

int64_t StoredTagTable::Add(std::string_view text, int64_t number) {
  if (2 * (texts_.size() + 1) > slots_.size()) Grow();
  const uint64_t hash = Hash(text);
  slots_[FindSlot(text, hash)] = {hash, uint32_t(texts_.size())};
  texts_.emplace_back(text);
  numbers_.push_back(number);
  return number;
}

void StoredTagTable::Grow() {
  constexpr size_t kFirstSize = 64;
  std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots_.empty() ? kFirstSize : 2 * slots_.size()));
  for (const Slot& slot : old) {
    if (slot.entry != kEmpty) slots_[FindSlot(texts_[slot.entry], slot.hash)] = slot;
  }
}

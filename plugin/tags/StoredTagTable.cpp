/*
 * Records each new text and its number at one shared index, growing the slot table first so that
 * probing can end at an empty slot.
 */
#include "StoredTagTable.h"

#include <utility>

int64_t StoredTagTable::Add(const Measured& text, int64_t number) {
  // With 64 slots, the 33rd text gives 66 > 64 and doubles the table.
  if (2 * (texts_.size() + 1) > slots_.size()) Grow();
  slots_[FindSlot(text)] = {text.hash, uint32_t(texts_.size())};
  texts_.emplace_back(text.text);
  numbers_.push_back(number);
  return number;
}

void StoredTagTable::Grow() {
  constexpr size_t kFirstSize = 64;
  std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots_.empty() ? kFirstSize : 2 * slots_.size()));
  for (const Slot& slot : old) {
    if (slot.entry != kEmpty) slots_[FindSlot({texts_[slot.entry], slot.hash})] = slot;
  }
}

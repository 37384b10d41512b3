#include "StoredTagTable.h"

#include <algorithm>
#include <utility>

namespace {

constexpr uint64_t kFnvOffset = 0xCBF29CE484222325ull;
constexpr uint64_t kFnvPrime = 0x100000001B3ull;

// Tag texts are short: comparing them in place costs less than a call.
bool SameText(const std::string& kept, std::string_view text) {
  return kept.size() == text.size() && std::equal(text.begin(), text.end(), kept.begin());
}

}  // namespace

// FNV-1a over the bytes, taken while the end is looked for.
StoredTagTable::Measured StoredTagTable::Measure(const char* text) {
  uint64_t hash = kFnvOffset;
  const char* end = text;
  for (; *end != '\0'; ++end) hash = (hash ^ uint8_t(*end)) * kFnvPrime;
  return {std::string_view(text, size_t(end - text)), hash};
}

// The slot holding the text, or the empty slot where it would go.
size_t StoredTagTable::FindSlot(const Measured& text) const {
  const size_t mask = slots_.size() - 1;
  for (size_t slot = text.hash & mask;; slot = (slot + 1) & mask) {
    const Slot& at = slots_[slot];
    if (at.entry == kEmpty || (at.hash == text.hash && SameText(texts_[at.entry], text.text))) return slot;
  }
}

const int64_t* StoredTagTable::Find(const Measured& text) const {
  if (slots_.empty()) return nullptr;
  const Slot& at = slots_[FindSlot(text)];
  return at.entry == kEmpty ? nullptr : &numbers_[at.entry];
}

int64_t StoredTagTable::Add(const Measured& text, int64_t number) {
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

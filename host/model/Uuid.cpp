#include "Uuid.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "NodeStore.h"

namespace host {
namespace {

constexpr std::string_view kGeneratedPrefix = "00000000-0000-4000-8000-";
constexpr size_t kGeneratedDigits = 12;

// Interned texts never move or die, and telling whether an address is one of them is a lookup of
// its chunk (NodeStore.h), not of the text.
NodeStore<InternedUUID>& InternedUUIDs() {
  static auto* texts = new NodeStore<InternedUUID>;
  return *texts;
}

// The interned texts found by their text: open addressing over a power-of-two table kept at most
// half full, one pointer a slot. Every art object's UUID is here, so a node-based map's
// allocation per text would be a large part of what an object costs.
class InternedByText {
 public:
  const InternedUUID* Find(std::string_view text) const {
    if (slots_.empty()) return nullptr;
    for (size_t slot = Home(text);; slot = Next(slot)) {
      if (slots_[slot] == nullptr || slots_[slot]->text() == text) return slots_[slot];
    }
  }

  // Records a text not recorded yet.
  void Add(const InternedUUID* text) {
    if (2 * (used_ + 1) > slots_.size()) Grow();
    Place(text);
    ++used_;
  }

 private:
  size_t Home(std::string_view text) const { return std::hash<std::string_view>{}(text) & (slots_.size() - 1); }
  size_t Next(size_t slot) const { return (slot + 1) & (slots_.size() - 1); }

  void Place(const InternedUUID* text) {
    size_t slot = Home(text->text());
    while (slots_[slot] != nullptr) slot = Next(slot);
    slots_[slot] = text;
  }

  void Grow() {
    constexpr size_t kFirstSize = 1024;
    std::vector<const InternedUUID*> old =
        std::exchange(slots_, std::vector<const InternedUUID*>(std::max(kFirstSize, 2 * slots_.size())));
    for (const InternedUUID* text : old) {
      if (text != nullptr) Place(text);
    }
  }

  std::vector<const InternedUUID*> slots_;
  size_t used_ = 0;
};

}  // namespace

InternedUUID::InternedUUID(std::string_view text) : size_(uint32_t(text.size())), inline_{} {
  char* kept = inline_;
  if (text.size() > kInlineBytes) {
    long_ = std::make_unique<char[]>(text.size());
    kept = long_.get();
  }
  std::copy(text.begin(), text.end(), kept);
}

const InternedUUID* InternUUID(std::string_view text) {
  static auto* byText = new InternedByText;
  if (const InternedUUID* known = byText->Find(text)) return known;
  const InternedUUID* interned = &InternedUUIDs().Emplace(text);
  byText->Add(interned);
  return interned;
}

bool IsInternedUUID(const void* address) { return NodeStore<InternedUUID>::Find(address) != nullptr; }

std::string GeneratedUUID(uint64_t number) {
  char digits[kGeneratedDigits + 1];
  std::snprintf(digits, sizeof digits, "%012llx", static_cast<unsigned long long>(number));
  return std::string(kGeneratedPrefix) + digits;
}

uint64_t GeneratedUUIDNumber(std::string_view text) {
  if (text.size() != kGeneratedPrefix.size() + kGeneratedDigits || !text.starts_with(kGeneratedPrefix)) return 0;
  uint64_t number = 0;
  for (char c : text.substr(kGeneratedPrefix.size())) {
    int digit = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
    if (digit < 0) return 0;
    number = number * 16 + digit;
  }
  return number;
}

}  // namespace host

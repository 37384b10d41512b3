// The distinct tag texts met while indexing a document, each with a number, looked up by the
// host's text in place. A document holds hundreds of thousands of tag entries but few distinct
// texts, so every entry is one look-up in a small open-addressing table that copies nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class StoredTagTable {
 public:
  // The number of the text: the one recorded for it, or `make(text)` recorded now when the text
  // is met for the first time. The text is measured and hashed in one pass.
  template <typename MakeNumber>
  int64_t NumberOf(const char* text, MakeNumber make) {
    const Measured measured = Measure(text);
    if (const int64_t* known = Find(measured)) return *known;
    return Add(measured, make(measured.text));
  }

 private:
  struct Measured {
    std::string_view text;
    uint64_t hash = 0;
  };
  struct Slot {
    uint64_t hash = 0;
    uint32_t entry = kEmpty;
  };
  static constexpr uint32_t kEmpty = UINT32_MAX;

  // FNV-1a over the bytes, taken while the end is looked for.
  static Measured Measure(const char* text) {
    uint64_t hash = 0xCBF29CE484222325ull;
    const char* end = text;
    for (; *end != '\0'; ++end) hash = (hash ^ uint8_t(*end)) * 0x100000001B3ull;
    return {std::string_view(text, size_t(end - text)), hash};
  }

  // Tag texts are short: compared in place, without a call.
  static bool SameText(const std::string& kept, std::string_view text) {
    if (kept.size() != text.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
      if (kept[i] != text[i]) return false;
    }
    return true;
  }

  // The slot holding the text, or the empty slot where it would go.
  size_t FindSlot(const Measured& text) const {
    const size_t mask = slots_.size() - 1;
    for (size_t slot = text.hash & mask;; slot = (slot + 1) & mask) {
      const Slot& at = slots_[slot];
      if (at.entry == kEmpty || (at.hash == text.hash && SameText(texts_[at.entry], text.text))) return slot;
    }
  }

  const int64_t* Find(const Measured& text) const {
    if (slots_.empty()) return nullptr;
    const Slot& at = slots_[FindSlot(text)];
    return at.entry == kEmpty ? nullptr : &numbers_[at.entry];
  }

  int64_t Add(const Measured& text, int64_t number);
  void Grow();

  std::vector<Slot> slots_;  // a power of two long, at most half full
  std::vector<std::string> texts_;
  std::vector<int64_t> numbers_;
};

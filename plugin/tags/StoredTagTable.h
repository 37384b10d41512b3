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

  static Measured Measure(const char* text);
  const int64_t* Find(const Measured& text) const;
  int64_t Add(const Measured& text, int64_t number);
  size_t FindSlot(const Measured& text) const;
  void Grow();

  std::vector<Slot> slots_;  // a power of two long, at most half full
  std::vector<std::string> texts_;
  std::vector<int64_t> numbers_;
};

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
  // The number recorded for the text, or nullptr when the text was not met yet.
  const int64_t* Find(std::string_view text) const;
  // Records a text not met yet; gives back the number.
  int64_t Add(std::string_view text, int64_t number);

 private:
  struct Slot {
    uint64_t hash = 0;
    uint32_t entry = kEmpty;
  };
  static constexpr uint32_t kEmpty = UINT32_MAX;

  static uint64_t Hash(std::string_view text);
  size_t FindSlot(std::string_view text, uint64_t hash) const;
  void Grow();

  std::vector<Slot> slots_;  // a power of two long, at most half full
  std::vector<std::string> texts_;
  std::vector<int64_t> numbers_;
};

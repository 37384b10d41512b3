// A set of addresses in one flat table: open addressing over a power-of-two table kept at most
// half full. Adding an address allocates nothing until the table grows, so a reader can note one
// address per object of a large document cheaply.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace host::io {

class AddressSet {
 public:
  // Adds the address (not null); false when it was there already.
  bool Insert(const void* address) {
    if (2 * (used_ + 1) > slots_.size()) Grow();
    size_t slot = Home(address);
    for (; slots_[slot] != nullptr; slot = Next(slot))
      if (slots_[slot] == address) return false;
    slots_[slot] = address;
    ++used_;
    return true;
  }

 private:
  size_t Home(const void* address) const {
    // Aligned addresses share their low bits: multiply them into the high bits and take those.
    const uint64_t bits = reinterpret_cast<uintptr_t>(address);
    return size_t((bits * 0x9E3779B97F4A7C15ULL) >> 32) & (slots_.size() - 1);
  }
  size_t Next(size_t slot) const { return (slot + 1) & (slots_.size() - 1); }

  void Grow() {
    constexpr size_t kFirstSize = 1024;
    std::vector<const void*> old =
        std::exchange(slots_, std::vector<const void*>(std::max(kFirstSize, 2 * slots_.size())));
    for (const void* address : old) {
      if (address == nullptr) continue;
      size_t slot = Home(address);
      while (slots_[slot] != nullptr) slot = Next(slot);
      slots_[slot] = address;
    }
  }

  std::vector<const void*> slots_;
  size_t used_ = 0;
};

}  // namespace host::io

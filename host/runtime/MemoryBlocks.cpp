/*
 * Records each malloc block with its requested size, so a pointer is freed only while it is
 * listed.
 */
#include "MemoryBlocks.h"

#include <cstdlib>

namespace host {

MemoryBlocks::~MemoryBlocks() {
  for (auto& [block, size] : blocks_) std::free(block);
}

void* MemoryBlocks::New(size_t size) {
  // malloc(0) may return null, so one byte is requested while the recorded size stays 0.
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block != nullptr) blocks_.emplace(block, size);
  return block;
}

bool MemoryBlocks::Dispose(void* block) {
  auto found = blocks_.find(block);
  if (found == blocks_.end()) return false;
  std::free(block);
  blocks_.erase(found);
  return true;
}

size_t MemoryBlocks::SizeOf(const void* block) const {
  auto found = blocks_.find(const_cast<void*>(block));
  return found == blocks_.end() ? 0 : found->second;
}

}  // namespace host

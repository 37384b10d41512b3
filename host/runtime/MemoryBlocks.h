// Memory blocks the host hands to plug-ins (matching-art results); the plug-in gives them back
// through the memory suite. Unknown or already freed blocks are recognised, never freed twice.
#pragma once

#include <cstddef>
#include <unordered_map>

namespace host {

class MemoryBlocks {
 public:
  MemoryBlocks() = default;
  MemoryBlocks(const MemoryBlocks&) = delete;
  MemoryBlocks& operator=(const MemoryBlocks&) = delete;
  ~MemoryBlocks();

  void* New(size_t size);
  bool Dispose(void* block);
  bool Owns(const void* block) const { return blocks_.count(const_cast<void*>(block)) != 0; }
  size_t SizeOf(const void* block) const;
  size_t Outstanding() const { return blocks_.size(); }

 private:
  std::unordered_map<void*, size_t> blocks_;
};

}  // namespace host

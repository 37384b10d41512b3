#include "NodeStore.h"

#include <sys/mman.h>

// Nodes hold the only pointers to some heap blocks; a leak checker must scan the chunks as it
// scans the heap.
#if defined(__SANITIZE_ADDRESS__)
#define TOLV_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOLV_LEAK_CHECKED 1
#endif
#endif
#ifdef TOLV_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace host::node_space {
namespace {

// Address space is reserved in inaccessible stretches and handed out chunk by chunk, so that
// retired chunks merge back into few mappings instead of one per chunk. A stretch is reserved
// when the one before is used up: the reservation grows with the documents, and a limit on the
// process's address space (ulimit -v) holds the model as it holds any other memory.
constexpr size_t kStretchBytes = size_t{64} << 20;

struct Stretch {
  std::byte* next = nullptr;
  std::byte* end = nullptr;
};

std::byte* ReserveStretch() {
  void* reserved = mmap(nullptr, kStretchBytes + kChunkBytes, PROT_NONE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (reserved == MAP_FAILED) throw std::bad_alloc();
  const auto value = reinterpret_cast<uintptr_t>(reserved);
  const uintptr_t aligned = (value + kChunkBytes - 1) & ~(uintptr_t{kChunkBytes} - 1);
  return static_cast<std::byte*>(reserved) + (aligned - value);
}

size_t chunksInUse = 0;

}  // namespace

void* TakeChunk() {
  static Stretch stretch;
  if (stretch.next == stretch.end) {
    stretch.next = ReserveStretch();
    stretch.end = stretch.next + kStretchBytes;
  }
  std::byte* chunk = stretch.next;
  if (mprotect(chunk, kChunkBytes, PROT_READ | PROT_WRITE) != 0) throw std::bad_alloc();
  stretch.next += kChunkBytes;
  ++chunksInUse;
#ifdef TOLV_LEAK_CHECKED
  __lsan_register_root_region(chunk, kChunkBytes);
#endif
  return chunk;
}

// A fresh inaccessible mapping in the chunk's place gives its pages back and keeps its addresses
// reserved (and the sanitizers' bookkeeping of the pages goes with them).
void RetireChunk(void* chunk) {
#ifdef TOLV_LEAK_CHECKED
  __lsan_unregister_root_region(chunk, kChunkBytes);
#endif
  if (mmap(chunk, kChunkBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED, -1, 0) ==
      MAP_FAILED) {
    madvise(chunk, kChunkBytes, MADV_DONTNEED);
    mprotect(chunk, kChunkBytes, PROT_NONE);
  }
  --chunksInUse;
}

size_t BytesInUse() { return chunksInUse * kChunkBytes; }

}  // namespace host::node_space

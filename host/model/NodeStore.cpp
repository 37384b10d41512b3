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
// when the one before is used up and no retired chunk is left: the reservation grows with the
// documents open at once, and a limit on the process's address space (ulimit -v) holds the model
// as it holds any other memory.
constexpr size_t kStretchBytes = size_t{64} << 20;

struct Stretch {
  std::byte* next = nullptr;
  std::byte* end = nullptr;
};

std::byte* ReserveStretch() {
  const size_t length = kStretchBytes + kChunkBytes;
  void* reserved = mmap(nullptr, length, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (reserved == MAP_FAILED) throw std::bad_alloc();
  const auto value = reinterpret_cast<uintptr_t>(reserved);
  if (value + length - 1 > kAddressBits) {  // no room left for the generation in a handle
    munmap(reserved, length);
    throw std::bad_alloc();
  }
  const uintptr_t aligned = (value + kChunkBytes - 1) & ~(uintptr_t{kChunkBytes} - 1);
  return static_cast<std::byte*>(reserved) + (aligned - value);
}

// Never destroyed: stores still open at exit retire their chunks after the other statics are gone.
std::vector<Chunk>& Retired() {
  static auto* chunks = new std::vector<Chunk>;
  return *chunks;
}

size_t chunksInUse = 0;
size_t chunksMade = 0;
size_t bytesReserved = 0;

Chunk FreshChunk() {
  static Stretch stretch;
  if (stretch.next == stretch.end) {
    stretch.next = ReserveStretch();
    stretch.end = stretch.next + kStretchBytes;
    bytesReserved += kStretchBytes;
  }
  // Room for every chunk to be retired, so that retiring (from destructors) never allocates.
  if (Retired().capacity() <= chunksMade) Retired().reserve(2 * (chunksMade + 1));
  ++chunksMade;
  Chunk chunk{stretch.next, 1};
  stretch.next += kChunkBytes;
  return chunk;
}

}  // namespace

Chunk TakeChunk() {
  Chunk chunk;
  if (Retired().empty()) {
    chunk = FreshChunk();
  } else {
    chunk = Retired().back();
    Retired().pop_back();
  }
  if (mprotect(chunk.base, kChunkBytes, PROT_READ | PROT_WRITE) != 0) {
    Retired().push_back(chunk);
    throw std::bad_alloc();
  }
  ++chunksInUse;
#ifdef TOLV_LEAK_CHECKED
  __lsan_register_root_region(chunk.base, kChunkBytes);
#endif
  return chunk;
}

// A fresh inaccessible mapping in the chunk's place gives its pages back; the next chunk taken
// there starts zeroed.
void RetireChunk(Chunk chunk) {
#ifdef TOLV_LEAK_CHECKED
  __lsan_unregister_root_region(chunk.base, kChunkBytes);
#endif
  if (mmap(chunk.base, kChunkBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED, -1, 0) ==
      MAP_FAILED) {
    madvise(chunk.base, kChunkBytes, MADV_DONTNEED);
    mprotect(chunk.base, kChunkBytes, PROT_NONE);
  }
  --chunksInUse;
  if (chunk.generation < kLastGeneration) Retired().push_back({chunk.base, chunk.generation + 1});
}

size_t BytesInUse() { return chunksInUse * kChunkBytes; }

size_t BytesReserved() { return bytesReserved; }

}  // namespace host::node_space

// Where a document keeps its art objects and layers. Nodes sit in chunks of address space; a chunk
// whose document closed is given to a later store, one generation on. A handle is a node's
// address with its chunk's generation in the bits above the address, so a handle a plug-in kept
// from a closed document never names a newer object in the same memory, while closed documents'
// memory is used again. Telling whether an address or a handle is a node of an open document is
// one hash lookup and a bounds check, whatever the number of open documents or objects. The
// model is used from one thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

namespace host {

namespace node_space {

inline constexpr size_t kChunkBytes = size_t{64} * 1024;

// Handles keep the generation above the address bits every user-space address fits in.
static_assert(sizeof(uintptr_t) == 8, "handles need 64-bit addresses");
inline constexpr unsigned kGenerationShift = 48;
inline constexpr uintptr_t kAddressBits = (uintptr_t{1} << kGenerationShift) - 1;
inline constexpr uint32_t kLastGeneration = 0xFFFF;

struct Chunk {
  std::byte* base = nullptr;
  uint32_t generation = 0;  // 1 for fresh address space, one more each time the chunk is taken again
};

// A chunk kChunkBytes long and aligned to it, readable, writable and zeroed: the last one retired
// when there is one, else fresh address space.
Chunk TakeChunk();
// Gives the chunk's memory back to the system and keeps its addresses for the next chunk taken;
// a chunk whose generations are spent is never taken again.
void RetireChunk(Chunk chunk);
// The bytes of the chunks taken and not retired, for measuring what the model keeps.
size_t BytesInUse();
// The address space reserved for chunks so far.
size_t BytesReserved();

}  // namespace node_space

template <typename T>
class NodeStore {
 public:
  NodeStore() = default;
  // Destroys the nodes in the order they were made and retires their chunks.
  ~NodeStore() {
    LastFound() = {};
    for (const auto& chunk : chunks_) {
      for (size_t i = 0; i < chunk->used; ++i) At(*chunk, i)->~T();
      Registry().erase(Key(chunk->base));
      node_space::RetireChunk(*chunk);
    }
  }
  NodeStore(const NodeStore&) = delete;
  NodeStore& operator=(const NodeStore&) = delete;

  template <typename... Args>
  T& Emplace(Args&&... args) {
    if (chunks_.empty() || chunks_.back()->used == kPerChunk) AddChunk();
    Chunk& chunk = *chunks_.back();
    T* node = new (chunk.base + chunk.used * sizeof(T)) T(std::forward<Args>(args)...);
    ++chunk.used;
    ++size_;
    return *node;
  }

  size_t size() const { return size_; }

  // The node at the address when it is one of a live store, else null. Any address may be asked.
  static T* Find(const void* address) {
    const Chunk* chunk = nullptr;
    return Locate(reinterpret_cast<uintptr_t>(address), chunk);
  }

  // The node a handle names when it is one of a live store and the handle was made for it (not
  // for a node of a closed document in the same memory), else null. Any value may be asked.
  static T* FromHandle(const void* handle) {
    const auto value = reinterpret_cast<uintptr_t>(handle);
    const Chunk* chunk = nullptr;
    T* node = Locate(value & node_space::kAddressBits, chunk);
    return node != nullptr && chunk->generation == value >> node_space::kGenerationShift ? node : nullptr;
  }

  // The handle of a node of a live store.
  static const void* HandleOf(const T* node) {
    if (node == nullptr) return nullptr;
    const auto value = reinterpret_cast<uintptr_t>(node);
    const Chunk* chunk = ChunkAt(BaseOf(value));
    const uintptr_t generation = chunk != nullptr ? chunk->generation : 0;
    // A handle is a tagged value that is never dereferenced as it stands: the cast is the point.
    return reinterpret_cast<const void*>(  // NOLINT(performance-no-int-to-ptr)
        value | generation << node_space::kGenerationShift);
  }

  // Every node, in the order they were made.
  template <typename Visit>
  void ForEach(Visit visit) {
    for (const auto& chunk : chunks_)
      for (size_t i = 0; i < chunk->used; ++i) visit(*At(*chunk, i));
  }

 private:
  static_assert(sizeof(T) <= node_space::kChunkBytes && alignof(T) <= alignof(std::max_align_t));
  static constexpr size_t kPerChunk = node_space::kChunkBytes / sizeof(T);

  struct Chunk : node_space::Chunk {
    size_t used = 0;
  };

  static uintptr_t BaseOf(uintptr_t address) { return address & ~(uintptr_t{node_space::kChunkBytes} - 1); }
  static T* Locate(uintptr_t address, const Chunk*& chunk) {
    const uintptr_t base = BaseOf(address);
    chunk = ChunkAt(base);
    if (chunk == nullptr) return nullptr;
    const uintptr_t offset = address - base;
    if (offset % sizeof(T) != 0 || offset / sizeof(T) >= chunk->used) return nullptr;
    return At(*chunk, offset / sizeof(T));
  }
  static uintptr_t Key(const std::byte* base) { return reinterpret_cast<uintptr_t>(base); }
  static T* At(const Chunk& chunk, size_t index) {
    return std::launder(reinterpret_cast<T*>(chunk.base + index * sizeof(T)));
  }
  // Never destroyed: stores still open at exit unlist themselves after the other statics are gone.
  static std::unordered_map<uintptr_t, const Chunk*>& Registry() {
    static auto* chunks = new std::unordered_map<uintptr_t, const Chunk*>;
    return *chunks;
  }

  // Handles asked one after another mostly lie in one chunk: the last one found is kept.
  static std::pair<uintptr_t, const Chunk*>& LastFound() {
    static std::pair<uintptr_t, const Chunk*> last;
    return last;
  }
  static const Chunk* ChunkAt(uintptr_t base) {
    const auto& last = LastFound();
    if (last.second != nullptr && last.first == base) return last.second;
    return LookUpChunk(base);
  }
  // Kept out of line, so that the check of a handle in the last chunk inlines into every caller.
  [[gnu::noinline]] static const Chunk* LookUpChunk(uintptr_t base) {
    auto& last = LastFound();
    const auto found = Registry().find(base);
    if (found == Registry().end()) return nullptr;
    last = *found;
    return found->second;
  }

  void AddChunk() {
    auto chunk = std::make_unique<Chunk>();
    static_cast<node_space::Chunk&>(*chunk) = node_space::TakeChunk();
    Registry().emplace(Key(chunk->base), chunk.get());
    chunks_.push_back(std::move(chunk));
  }

  std::vector<std::unique_ptr<Chunk>> chunks_;
  size_t size_ = 0;
};

}  // namespace host

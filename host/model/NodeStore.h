// Where a document keeps its art objects and layers. Nodes sit in chunks of address space that
// are never handed out again, not even after their document closes: a handle a plug-in kept from
// a closed document can then never name a newer object at the same address. Telling whether an
// address is a node of an open document is one hash lookup and a bounds check, whatever the
// number of open documents or objects. The model is used from one thread.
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

// A chunk of never-used address space, kChunkBytes long and aligned to it, readable and writable.
void* TakeChunk();
// Gives the chunk's memory back to the system; its addresses stay reserved for the process.
void RetireChunk(void* chunk);
// The bytes of the chunks taken and not retired, for measuring what the model keeps.
size_t BytesInUse();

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
      node_space::RetireChunk(chunk->base);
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
    const auto value = reinterpret_cast<uintptr_t>(address);
    const uintptr_t base = value & ~(uintptr_t{node_space::kChunkBytes} - 1);
    const Chunk* chunk = ChunkAt(base);
    if (chunk == nullptr) return nullptr;
    const uintptr_t offset = value - base;
    if (offset % sizeof(T) != 0 || offset / sizeof(T) >= chunk->used) return nullptr;
    return At(*chunk, offset / sizeof(T));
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

  struct Chunk {
    std::byte* base = nullptr;
    size_t used = 0;
  };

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
    chunk->base = static_cast<std::byte*>(node_space::TakeChunk());
    Registry().emplace(Key(chunk->base), chunk.get());
    chunks_.push_back(std::move(chunk));
  }

  std::vector<std::unique_ptr<Chunk>> chunks_;
  size_t size_ = 0;
};

}  // namespace host

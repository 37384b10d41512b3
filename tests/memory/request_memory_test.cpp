// Requests that run out of memory: this executable replaces the allocation functions with ones
// that can hold the process to a budget of live bytes, the way an exhausted machine does, so
// that a failed allocation, its unwinding and the error reply all run short of memory.
#include <gtest/gtest.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include <nlohmann/json.hpp>

#include "core/OperationTable.h"
#include "core/RequestGuard.h"
#include "fixture_tags.h"
#include "plugin_document_fixture.h"

namespace {

std::atomic<size_t> gLive{0};
std::atomic<size_t> gLimit{SIZE_MAX};

void* Allocate(size_t size) {
  for (;;) {
    if (gLive.load() + size <= gLimit.load()) {
      if (void* block = std::malloc(size == 0 ? 1 : size)) {
        gLive += malloc_usable_size(block);
        return block;
      }
    }
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

void Free(void* block) {
  if (block == nullptr) return;
  gLive -= malloc_usable_size(block);
  std::free(block);
}

}  // namespace

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { Free(block); }
void operator delete[](void* block) noexcept { Free(block); }
void operator delete(void* block, size_t) noexcept { Free(block); }
void operator delete[](void* block, size_t) noexcept { Free(block); }
// The forms that answer null instead of throwing, so that every block meets the same pair.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Free(block); }

namespace {

// Holds the process to `budget` more live bytes than it has now, for the object's lifetime.
class MemoryBudget {
 public:
  explicit MemoryBudget(size_t budget) { gLimit = gLive.load() + budget; }
  ~MemoryBudget() { gLimit = SIZE_MAX; }
  MemoryBudget(const MemoryBudget&) = delete;
  MemoryBudget& operator=(const MemoryBudget&) = delete;
};

Operation Find(std::string_view name) {
  const OperationRow* row = FindOperationRow(name);
  return row != nullptr ? row->operation : nullptr;
}

class RequestMemoryTest : public PluginDocumentTest {
 protected:
  // One tagged object, afresh: the copies a run made before it ran short stay in its document.
  static void OpenLogo() {
    Open(R"([{"name": "L", "art": [{"type": "path", "uuid": "logo", "tags": ["logo"], "rect": [0, 10, 10, 0]}]}])");
    WriteFixtureTags();
  }

  TolvUtilsPlugin plugin_{nullptr};
};

TEST_F(RequestMemoryTest, ARequestThatRunsOutOfMemoryIsAnsweredAndTheNextOneRuns) {
  const Operation duplicate = Find("duplicate");
  ASSERT_NE(duplicate, nullptr);
  const auto getByTags = [&] {
    return GuardedCall(Find("getByTags"), "getByTags", plugin_, Request(R"({"tagSearch":"logo"})")).text;
  };
  OpenLogo();
  getByTags();  // the first request sets memory aside, before any budget
  // Enough copies to run past every budget below, within the copies one request may make.
  const std::string request = R"({"tagSearch":"logo","numberOfCopies":90000,"tags":["copy"],"seriesTag":"n-"})";
  // Budgets below the memory the guard sets aside are answered without running the request.
  for (const size_t budget : {size_t{1} << 16, size_t{2} << 20, size_t{4} << 20, size_t{8} << 20, size_t{16} << 20}) {
    SCOPED_TRACE(budget);
    OpenLogo();
    std::string text;
    {
      const MemoryBudget limit(budget);
      text = GuardedCall(duplicate, "duplicate", plugin_, Request(request.c_str())).text;
    }
    EXPECT_EQ(nlohmann::json::parse(text)["error"], kCantCompleteRequest) << text.substr(0, 200);
  }
  // The guard leaves the process's own failure handling as it found it.
  EXPECT_EQ(std::get_new_handler(), nullptr);
  const std::string answer = getByTags();
  EXPECT_FALSE(nlohmann::json::parse(answer).contains("error")) << answer;
}

}  // namespace

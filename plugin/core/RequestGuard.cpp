#include "RequestGuard.h"

#include <new>

#include <nlohmann/json.hpp>

#include "BadInput.h"

namespace {

// Memory set aside for requests, taken at the first one (and again after one used it), so that
// it is there before a request starts to run short. While a request runs, an allocation that
// fails gives the reserve back and then throws: what runs while the stack unwinds (a JSON value's
// destructor allocates a little) and the error reply still find memory, where a second failure
// would end the host. The outermost guarded call arms it; batch items run inside that one.
class MemoryReserve {
 public:
  MemoryReserve() {
    if (armed_) return;
    if (held_ == nullptr) held_ = new (std::nothrow) char[kBytes];
    if (held_ == nullptr) return;
    armed_ = owner_ = true;
    previous_ = std::set_new_handler(Release);
  }
  ~MemoryReserve() {
    if (!owner_) return;
    armed_ = false;
    if (held_ != nullptr) std::set_new_handler(previous_);  // else Release put it back already
  }
  MemoryReserve(const MemoryReserve&) = delete;
  MemoryReserve& operator=(const MemoryReserve&) = delete;

 private:
  static constexpr size_t kBytes = size_t{1} << 20;

  // The new-handler: called by a failed allocation, on the request's own thread.
  static void Release() {
    delete[] held_;
    held_ = nullptr;
    std::set_new_handler(previous_);
    throw std::bad_alloc();
  }

  static inline char* held_ = nullptr;
  static inline bool armed_ = false;
  static inline std::new_handler previous_ = nullptr;
  bool owner_ = false;
};

std::string ErrorReply(std::string_view name, const char* sentence) {
  return nlohmann::json{{"eventType", name}, {"error", sentence}}.dump();
}

}  // namespace

const char* FailureSentence() {
  try {
    throw;
  } catch (const nlohmann::json::exception&) {
    return kCantReadRequest;
  } catch (const BadInput&) {
    return kCantReadRequest;
  } catch (...) {
    return kCantCompleteRequest;
  }
}

Reply GuardedCall(Operation operation, std::string_view name, TolvUtilsPlugin& plugin,
                  const Request& request) {
  const MemoryReserve reserve;
  try {
    return operation(plugin, request);
  } catch (...) {
    return ErrorReply(name, FailureSentence());
  }
}

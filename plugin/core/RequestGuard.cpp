#include "RequestGuard.h"

#include <memory>
#include <new>

#include <nlohmann/json.hpp>

namespace {

// Memory set aside for requests, taken at the first one (and again by the next one after one
// used it), so that it is there before a request starts to run short. While a request runs, an
// allocation that fails gives the reserve back and then throws: what runs while the stack
// unwinds (a JSON value's destructor allocates a little) and the error reply still find memory,
// where a second failure would end the host. The outermost guarded call installs the handler
// (batch items run inside it) and puts the host's own back when it ends: a request that runs out
// of memory ends, whatever the host's handler would do.
class MemoryReserve {
 public:
  MemoryReserve() {
    if (held_ == nullptr) held_.reset(new (std::nothrow) char[kBytes]);
    if (held_ == nullptr || armed_) return;
    armed_ = owner_ = true;
    previous_ = std::set_new_handler(Release);
  }
  ~MemoryReserve() {
    if (!owner_) return;
    armed_ = false;
    std::set_new_handler(previous_);
  }
  MemoryReserve(const MemoryReserve&) = delete;
  MemoryReserve& operator=(const MemoryReserve&) = delete;

  // False when not even the reserve could be set aside: the request is then not run.
  static bool Held() { return held_ != nullptr; }

 private:
  static constexpr size_t kBytes = size_t{1} << 20;

  // The new-handler: called by a failed allocation, on the request's own thread.
  static void Release() {
    held_.reset();
    throw std::bad_alloc();
  }

  // Owned, so that it goes with the module when the host unloads it.
  static inline std::unique_ptr<char[]> held_;
  static inline bool armed_ = false;
  static inline std::new_handler previous_ = nullptr;
  bool owner_ = false;
};

// The error reply; an empty text when even that can't be allocated, rather than an exception
// that would reach the host.
Reply ErrorReply(std::string_view name, const char* sentence) {
  try {
    return nlohmann::json{{"eventType", name}, {"error", sentence}}.dump();
  } catch (const std::bad_alloc&) {
    return std::string();
  }
}

}  // namespace

Reply GuardedCall(Operation operation, std::string_view name, TolvUtilsPlugin& plugin, const Request& request) {
  const MemoryReserve reserve;
  if (!MemoryReserve::Held()) return ErrorReply(name, kCantCompleteRequest);
  try {
    return operation(plugin, request);
  } catch (...) {
    return ErrorReply(name, RequestFailureSentence());
  }
}

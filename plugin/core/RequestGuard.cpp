#include "RequestGuard.h"

#include <nlohmann/json.hpp>

#include "BadInput.h"

namespace {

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
  try {
    return operation(plugin, request);
  } catch (...) {
    return ErrorReply(name, FailureSentence());
  }
}

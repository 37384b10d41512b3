#include "RequestGuard.h"

#include <nlohmann/json.hpp>

namespace {

std::string ErrorReply(std::string_view name, const char* sentence) {
  return nlohmann::json{{"eventType", name}, {"error", sentence}}.dump();
}

}  // namespace

std::string GuardedCall(Operation operation, std::string_view name, TolvUtilsPlugin& plugin,
                        const std::string& request) {
  try {
    return operation(plugin, request);
  } catch (const nlohmann::json::exception&) {
    return ErrorReply(name, kCantReadRequest);
  } catch (...) {
    return ErrorReply(name, kCantCompleteRequest);
  }
}

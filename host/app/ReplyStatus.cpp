/*
 * Decides whether a reply reports a failure, from parsed JSON or from text; text that can't be
 * parsed becomes a discarded value, which is no object.
 */
#include "ReplyStatus.h"

#include <nlohmann/json.hpp>

namespace host {

bool HoldsError(const nlohmann::json& reply) {
  if (!reply.is_object()) return false;
  const auto error = reply.find("error");
  if (error != reply.end() && !error->is_null()) return true;
  const auto batchErrors = reply.find("errorsPresent");
  return batchErrors != reply.end() && *batchErrors == true;
}

bool ReplyHoldsError(const std::string& text) { return HoldsError(nlohmann::json::parse(text, nullptr, false)); }

}  // namespace host

/*
 * Keeps pushed and suspended contexts on one stack, where a handle is the stack's size just after
 * its push. Pop and Resume accept only the top entry of their own kind and otherwise change
 * nothing.
 */
#include "Contexts.h"

namespace host {

size_t Contexts::Push(SPPluginRef plugin, uint64_t start) {
  stack_.push_back({plugin, nullptr, false, start});
  return stack_.size();
}

bool Contexts::Pop(size_t depth) {
  // Zero is tested first because it equals the size of an empty stack, which has no back().
  if (depth == 0 || depth != stack_.size() || stack_.back().isSuspension) return false;
  lastEndedStart_ = stack_.back().start;
  stack_.pop_back();
  return true;
}

size_t Contexts::Suspend(DocumentObject& document, uint64_t start) {
  stack_.push_back({nullptr, &document, true, start});
  return stack_.size();
}

bool Contexts::Resume(size_t depth, const DocumentObject& document) {
  if (depth == 0 || depth != stack_.size()) return false;
  const Context& innermost = stack_.back();
  if (!innermost.isSuspension || innermost.suspended != &document) return false;
  stack_.pop_back();
  return true;
}

std::optional<uint64_t> Contexts::InnermostStart() const {
  for (auto context = stack_.rbegin(); context != stack_.rend(); ++context)
    if (!context->isSuspension) return context->start;
  return std::nullopt;
}

}  // namespace host

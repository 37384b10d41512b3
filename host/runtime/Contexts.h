// Application contexts: the contexts plug-ins push around work they do outside a host message,
// and the contexts of documents suspended meanwhile. Contexts nest and end in reverse order; a
// handle is the depth a context began at, counted from 1. Each context keeps the number of the
// last change recorded before it began, so that its changes can be undone exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "AITypes.h"
#include "model/Handles.h"

namespace host {

class Contexts {
 public:
  size_t Push(SPPluginRef plugin, uint64_t start);
  // Ends the innermost context when it is the pushed one of that depth.
  bool Pop(size_t depth);
  size_t Suspend(DocumentObject& document, uint64_t start);
  // Ends the innermost context when it is the suspended context of that document.
  bool Resume(size_t depth, const DocumentObject& document);

  // How many contexts are open.
  size_t size() const { return stack_.size(); }
  // Where the innermost pushed plug-in context began, if one is open.
  std::optional<uint64_t> InnermostStart() const;
  // Where the most recently ended plug-in context began.
  std::optional<uint64_t> LastEndedStart() const { return lastEndedStart_; }

 private:
  struct Context {
    SPPluginRef plugin = nullptr;               // a pushed context
    const DocumentObject* suspended = nullptr;  // a suspended document context (compared only)
    bool isSuspension = false;
    uint64_t start = 0;
  };
  std::vector<Context> stack_;
  std::optional<uint64_t> lastEndedStart_;
};

}  // namespace host

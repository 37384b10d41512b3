// The panel event bus: listeners of every loaded plug-in copy, synchronous delivery, and a record
// of every event sent.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "PlugPlug.h"

namespace host {

// An event as recorded: texts copied, null texts kept apart from empty ones.
struct PanelEvent {
  std::string type;
  int32_t scope = 0;
  std::string appId;
  std::optional<std::string> extensionId;
  std::optional<std::string> data;
};

class PanelBus {
 public:
  // While unbound the panel library cannot be found: every call of a plug-in fails.
  bool bound = true;

  int32_t AddListener(const char* type, csxs::event::EventListenerFn listener, void* context);
  int32_t RemoveListener(const char* type, csxs::event::EventListenerFn listener, void* context);
  // Records the event, then hands it to every listener of its type, one after the other, before
  // returning; a listener may dispatch again (delivery is re-entrant).
  int32_t Dispatch(const csxs::event::Event& event);
  // An event from a panel (the host's side of the bus): delivered, not recorded as sent.
  int32_t Deliver(const csxs::event::Event& event);

  size_t ListenerCount(const std::string& type) const;
  size_t ListenerCount() const { return listeners_.size(); }
  const std::vector<PanelEvent>& Sent() const { return sent_; }
  void ClearSent() { sent_.clear(); }

 private:
  struct Listener {
    std::string type;
    csxs::event::EventListenerFn function;
    void* context;
    bool operator==(const Listener&) const = default;
  };
  std::vector<Listener> listeners_;
  std::vector<PanelEvent> sent_;
};

// The name under which tests make calls of the panel library fail.
inline constexpr const char* kPanelLibraryFaultName = "PlugPlug";

// Codes of the bus.
inline constexpr int32_t kPanelNoError = 0;
inline constexpr int32_t kPanelBadParameter = 2;
inline constexpr int32_t kPanelListenerNotFound = 3;

// The panel library's entry points by name, for the basic suite's library lookup.
void* FindPanelLibrarySymbol(const char* symbol);

}  // namespace host

/*
 * Carries events to listeners registered for their type, calling them synchronously, and records
 * those that are dispatched. Plug-ins get plain functions by name from FindPanelLibrarySymbol, and
 * these forward to the current application's bus. Dispatch asks for an injected fault and records
 * the event before Deliver runs the listeners; a direct call of Deliver does neither.
 */
#include "PanelBus.h"

#include <algorithm>
#include <cstring>

#include "Application.h"

namespace host {
namespace {

// A std::string can't be built from a null pointer, so null becomes an absent value, distinct from
// empty text.
std::optional<std::string> Copy(const char* text) { return text ? std::optional<std::string>(text) : std::nullopt; }

}  // namespace

int32_t PanelBus::AddListener(const char* type, csxs::event::EventListenerFn listener, void* context) {
  // The fault check comes before the argument checks, so a call with bad arguments still counts
  // towards a sweep.
  if (int32_t err = App().faults.Check(kPanelLibraryFaultName, "AddEventListener")) return err;
  if (type == nullptr || listener == nullptr) return kPanelBadParameter;
  listeners_.push_back({type, listener, context});
  return kPanelNoError;
}

int32_t PanelBus::RemoveListener(const char* type, csxs::event::EventListenerFn listener, void* context) {
  if (int32_t err = App().faults.Check(kPanelLibraryFaultName, "RemoveEventListener")) return err;
  if (type == nullptr || listener == nullptr) return kPanelBadParameter;
  // Type, function and context together name the registration. AddListener accepts duplicates, and
  // one call removes only the earliest match.
  auto found = std::find(listeners_.begin(), listeners_.end(), Listener{type, listener, context});
  if (found == listeners_.end()) return kPanelListenerNotFound;
  listeners_.erase(found);
  return kPanelNoError;
}

int32_t PanelBus::Dispatch(const csxs::event::Event& event) {
  if (int32_t err = App().faults.Check(kPanelLibraryFaultName, "DispatchEvent")) return err;
  if (event.type == nullptr) return kPanelBadParameter;
  // Recorded before delivery, so an event without listeners is kept too, and one dispatched by a
  // listener follows the event that caused it. A null appId is stored as empty text.
  sent_.push_back({event.type, event.scope, event.appId ? event.appId : "", Copy(event.extensionId), Copy(event.data)});
  return Deliver(event);
}

int32_t PanelBus::Deliver(const csxs::event::Event& event) {
  if (event.type == nullptr) return kPanelBadParameter;
  // Listeners may be added or removed while the event is delivered: walk a snapshot and skip
  // those removed meanwhile.
  std::vector<Listener> targets;
  for (const Listener& listener : listeners_) {
    if (listener.type == event.type) targets.push_back(listener);
  }
  for (const Listener& target : targets) {
    if (std::find(listeners_.begin(), listeners_.end(), target) == listeners_.end()) continue;
    target.function(&event, target.context);
  }
  return kPanelNoError;
}

size_t PanelBus::ListenerCount(const std::string& type) const {
  return std::count_if(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.type == type; });
}

namespace {

// Loading and unloading report success without changing anything or asking for a fault.
int32_t LoadExtension(const char*) { return kPanelNoError; }
int32_t UnloadExtension(const char*) { return kPanelNoError; }
int32_t AddEventListener(const char* type, csxs::event::EventListenerFn listener, void* context) {
  // App() is looked up at each call, so a function pointer obtained before ResetApp reaches the
  // new application's bus.
  return App().panel.AddListener(type, listener, context);
}
int32_t RemoveEventListener(const char* type, csxs::event::EventListenerFn listener, void* context) {
  return App().panel.RemoveListener(type, listener, context);
}
int32_t DispatchEvent(const csxs::event::Event* event) {
  // Dispatch takes a reference, so null is refused here, before any fault check.
  return event ? App().panel.Dispatch(*event) : kPanelBadParameter;
}

}  // namespace

void* FindPanelLibrarySymbol(const char* symbol) {
  // An unbound panel offers no symbols, the same answer as for an unknown name.
  if (!App().panel.bound) return nullptr;
  struct Entry {
    const char* name;
    void* function;
  };
  static const Entry entries[] = {
      {"PlugPlugLoadExtension", reinterpret_cast<void*>(&LoadExtension)},
      {"PlugPlugUnloadExtension", reinterpret_cast<void*>(&UnloadExtension)},
      {"PlugPlugAddEventListener", reinterpret_cast<void*>(&AddEventListener)},
      {"PlugPlugRemoveEventListener", reinterpret_cast<void*>(&RemoveEventListener)},
      {"PlugPlugDispatchEvent", reinterpret_cast<void*>(&DispatchEvent)},
  };
  for (const Entry& entry : entries) {
    if (std::strcmp(entry.name, symbol) == 0) return entry.function;
  }
  return nullptr;
}

}  // namespace host

// Notifier registrations and the delivery of notifications to every registered plug-in.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AITypes.h"
#include "model/Handles.h"

struct PluginObject;

struct NotifierObject : AINotifierOpaque {
  PluginObject* owner = nullptr;
  std::string ownerName;
  std::string type;
  bool active = true;
};

template <>
struct host::HandleTraits<AINotifierOpaque> {
  using Object = NotifierObject;
};

namespace host {

struct NotifyResult {
  PluginObject* plugin;
  AIErr result;
};

class Notifiers {
 public:
  NotifierObject* Add(PluginObject* owner, const std::string& ownerName, const std::string& type);
  bool Owns(const NotifierObject* notifier) const;
  void RemoveOwnedBy(PluginObject* owner);
  // Sends the notification to every active registration of the type, in registration order, and
  // returns what each plug-in answered.
  std::vector<NotifyResult> Notify(const std::string& type, void* data = nullptr);

  const std::vector<std::unique_ptr<NotifierObject>>& All() const { return notifiers_; }

 private:
  std::vector<std::unique_ptr<NotifierObject>> notifiers_;
};

}  // namespace host

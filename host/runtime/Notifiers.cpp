/*
 * Keeps the registrations and turns a notification into one message per matching registration.
 * Each is held by unique_ptr, so its address stays the same as the vector grows, which lets Notify
 * collect plain pointers before it calls any plug-in.
 */
#include "Notifiers.h"

#include <algorithm>

#include "Plugins.h"

namespace host {

NotifierObject* Notifiers::Add(PluginObject* owner, const std::string& ownerName, const std::string& type) {
  auto notifier = std::make_unique<NotifierObject>();
  notifier->owner = owner;
  notifier->ownerName = ownerName;
  notifier->type = type;
  notifiers_.push_back(std::move(notifier));
  return notifiers_.back().get();
}

bool Notifiers::Owns(const NotifierObject* notifier) const {
  return std::any_of(notifiers_.begin(), notifiers_.end(), [&](const auto& n) { return n.get() == notifier; });
}

void Notifiers::RemoveOwnedBy(PluginObject* owner) {
  std::erase_if(notifiers_, [&](const auto& n) { return n->owner == owner; });
}

std::vector<NotifyResult> Notifiers::Notify(const std::string& type, void* data) {
  // A plug-in may register notifiers while it is being notified: walk a snapshot.
  std::vector<NotifierObject*> targets;
  for (const auto& notifier : notifiers_) {
    // Activity and type are judged here, before the first message, so a notifier added by a
    // handler waits for the next notification.
    if (notifier->active && notifier->type == type) targets.push_back(notifier.get());
  }
  std::vector<NotifyResult> results;
  for (NotifierObject* notifier : targets) {
    // Owns compares addresses without dereferencing them; a target removed by an earlier handler
    // is skipped and leaves no result.
    if (!Owns(notifier)) continue;
    AINotifierMessage message;
    message.notifier = notifier;
    message.type = notifier->type.c_str();
    message.notifyData = data;
    AIErr result = SendMessage(*notifier->owner, kAINotifierCaller, kAINotifySelector, &message.d, &message);
    results.push_back({notifier->owner, result});
  }
  return results;
}

}  // namespace host

/*
 * Sets the tag notification flag under the same guard as the other requests.
 */
#include "TagNotifySwitch.h"

#include "RequestGuard.h"
#include "base/JsonReaders.h"

namespace {

template <bool On>
Reply Switch(TolvUtilsPlugin& plugin, const Request& request) {
  RequireUtf8(*request.Text());
  plugin.tagNotifyEnabled = On;
  return std::string();
}

}  // namespace

std::string SwitchTagNotification(TolvUtilsPlugin& plugin, const OperationRow& row, const std::string& request) {
  // A listener other than TagNotifyOn switches off, so only the two flag rows may come here.
  const Operation operation = row.panel == PanelListener::TagNotifyOn ? Switch<true> : Switch<false>;
  return GuardedCall(operation, row.name, plugin, Request(request)).text;
}

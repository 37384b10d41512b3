/*
 * Sets the undo flag and undo kind around an application context that stays open until the guarded
 * call has returned.
 */
#include "RequestRunner.h"

#include "AppContext.h"
#include "RequestGuard.h"

Reply RunOperation(TolvUtilsPlugin& plugin, const OperationRow& row, PanelListener preparation,
                   const Request& request) {
  using enum PanelListener;
  if (preparation == NoContext) return GuardedCall(row.operation, row.name, plugin, request);
  if (preparation == OpensContext) plugin.undoContextOpen = true;
  if (preparation == ClosesContextKindKept) plugin.undoContextOpen = false;
  AppContext context(plugin.GetPluginRef());
  if (preparation == ClosesContextThenKind) plugin.undoContextOpen = false;
  if (preparation == OpensContext) plugin.SetUndoKind(0);
  // For ClosesContextThenKind the flag is already cleared here, so SetContext picks a step of its
  // own instead of appending.
  if (preparation == Common || preparation == ClosesContextThenKind) plugin.SetContext();
  return GuardedCall(row.operation, row.name, plugin, request);
}

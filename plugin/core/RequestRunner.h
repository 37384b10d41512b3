// Prepares the host for one request and runs its operation: the application context, the undo
// context flag and the undo kind, as the request's preparation asks.
#pragma once

#include <string>

#include "OperationTable.h"

// `preparation` is one of Common, KindKept, OpensContext, ClosesContextKindKept,
// ClosesContextThenKind or NoContext. Nothing the operation throws leaves this function.
Reply RunOperation(TolvUtilsPlugin& plugin, const OperationRow& row, PanelListener preparation, const Request& request);

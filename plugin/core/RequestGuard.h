// Runs an operation so that nothing it throws reaches the host.
#pragma once

#include <string>

#include "OperationTable.h"
#include "base/FailureSentence.h"

// The operation's reply; when it throws, a reply with the short name as "eventType" and an
// "error": kCantReadRequest for a request that is not JSON, holds a wrongly typed key or input
// refused as BadInput,
// kCantCompleteRequest for any other failure.
Reply GuardedCall(Operation operation, std::string_view name, TolvUtilsPlugin& plugin, const Request& request);

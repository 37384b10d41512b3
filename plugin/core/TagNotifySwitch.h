// tagNotifyOn and tagNotifyOff, which the script and the panel road serve themselves.
#pragma once

#include <string>

#include "OperationTable.h"

// Switches tag notification on or off, as the row's listener (TagNotifyOn or TagNotifyOff) says,
// without a context. The two read no request, but a text that is not valid UTF-8 is refused as
// every request's is and switches nothing. Returns the empty text, or the error reply.
std::string SwitchTagNotification(TolvUtilsPlugin& plugin, const OperationRow& row, const std::string& request);

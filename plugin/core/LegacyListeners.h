// What the panel's three legacy XML listeners do once the application context is pushed: each
// takes the event's data text and gives the result text that the controller sends back in the
// legacy reply. None of them sets the undo kind.
#pragma once

#include "UnicodeString.h"
#include "base/TolvUtilsPlugin.h"

// applyPaint of the data's "payload" parameter.
ai::UnicodeString ApplyPaint(TolvUtilsPlugin& plugin, const ai::UnicodeString& data);
// The symbol list, percent-encoded; the data is not read.
ai::UnicodeString GetCurrentSymbolList(TolvUtilsPlugin& plugin, const ai::UnicodeString& data);
// The graphic style list, percent-encoded; the data is not read.
ai::UnicodeString GetArtStyleList(TolvUtilsPlugin& plugin, const ai::UnicodeString& data);

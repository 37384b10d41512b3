// The counters of the loaded plug-in object, as name templates read them and export jobs fire
// them. Without a plug-in object there are no counters: nothing is counted and a counter part of a
// name template gives no text.
#pragma once

#include "Counters.h"

// Null when no plug-in object is set.
Counters* PluginCounters();

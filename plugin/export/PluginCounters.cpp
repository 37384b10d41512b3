/*
 * Lends out the plug-in object's counters, which stay owned by that object.
 */
#include "PluginCounters.h"

#include "base/TolvUtilsPlugin.h"

Counters* PluginCounters() { return gPlugin == nullptr ? nullptr : gPlugin->counters.get(); }

// The "counters" operation: lists, reads, changes, fires, adds, removes and rebuilds the
// plug-in's counters. The plug-in object's ProcessCounters passes its own list.
#pragma once

#include "Counters.h"
#include "base/Reply.h"
#include "base/Request.h"

// Request JSON text in, reply JSON text out. Throws the JSON library's exception for text that
// is not JSON, a "uid" or "method" that is not text, or a "counters" element that is not text.
Reply ProcessCountersRequest(Counters& counters, const Request& requestText);

// The counters' counts as one text, for comparing whole lists at once.
#pragma once

#include <cstdint>
#include <string>

#include "export/Counters.h"

inline const std::string kFreshCounts = "artboard:1 file:1 row_file:1 running_file:1 template_file:1 job:1 export:1";

// "name:count" of every counter, in list order.
inline std::string Counts(const Counters& counters) {
  std::string text;
  for (std::uint64_t position = 0; position < counters.Size(); ++position) {
    const Counter& counter = counters.At(position);
    text += (text.empty() ? "" : " ") + counter.name + ":" + std::to_string(counter.count);
  }
  return text;
}

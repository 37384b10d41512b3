// The current local date and time in file names. A pattern is written in letter tokens ("YYYY",
// "MM", "DD", "HH", "mm", "ss", "SSS", ...); between them only the name delimiters survive, with
// "|", "¦" and ":" written as ";".
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

// The text of a "time_stamp", "date" or "time" name part: its "format" (a text, also an empty
// one) or the command's default pattern, formatted at this moment. Empty for a part without a
// command text.
std::string JsonToTimeStr(const nlohmann::json& part);

// The pattern formatted at this moment in local time; the clock is read once per call.
std::string JSFormattedTime(const std::string& pattern);

// The pattern formatted at the given instant (microseconds since the epoch) in local time.
std::string FormatTimeAt(const std::string& pattern, int64_t microsecondsSinceEpoch);

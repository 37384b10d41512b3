// Reading what art and named styles paint: the shorthand "fill", "stroke", "strokeWidth" and
// "evenOdd", or a whole "appearance".
#pragma once

#include <functional>

#include "CheckedJson.h"
#include "model/Document.h"

namespace host::io {

// Reads the entries of a JSON object into a dictionary (the document reader's own reading).
using EntriesReader = std::function<void(const Json& json, DictionaryObject& dictionary, const Place& where)>;

// The object's paint: the shorthand or "appearance", not both.
PathStyle ReadPaint(const Json& object, const Place& where, const DocumentObject& document,
                    const EntriesReader& readEntries);

}  // namespace host::io

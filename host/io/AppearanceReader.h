// Reading what art and named styles paint: the shorthand "fill", "stroke", "strokeWidth" and
// "evenOdd", or a whole "appearance"; and the fill and stroke styles that dictionaries keep.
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
// A text frame's own paint: its "appearance", else none (NoPaint).
PathStyle ReadOwnAppearance(const Json& object, const Place& where, const DocumentObject& document,
                            const EntriesReader& readEntries);
// A group's paint: as ReadPaint, and none of those keys is an appearance without paint fields
// (NoPaint), as a group starts.
PathStyle ReadGroupPaint(const Json& object, const Place& where, const DocumentObject& document,
                         const EntriesReader& readEntries);

// How a stroke is drawn: "width", "dash", "cap", "join" and "miterLimit" of the object.
StrokeStyle ReadStrokeDrawing(const Json& object, const Place& where);

// The value of a {"fillStyle": {...}} or {"strokeStyle": {...}} entry (`kind` says which): a
// "color", "overprint", and for a stroke how it is drawn.
Value ReadStyleEntry(const std::string& kind, const Json& object, const Place& where, const DocumentObject& document);

}  // namespace host::io

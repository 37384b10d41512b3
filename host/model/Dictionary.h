// Dictionaries, arrays and the typed values their entries hold. A dictionary or array that
// belongs to a document records its changes in that document's undo history; a free-standing
// one (made by a plug-in, not yet stored) records nothing.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "AITypes.h"
#include "Counted.h"
#include "Handles.h"
#include "Paint.h"
#include "UnicodeString.h"

struct ArrayObject;

namespace host {

// An art object kept inside an entry: a detached copy that belongs to the document of the
// dictionary, reachable only through the entry and so invisible to every enumeration.
struct ArtCopy {
  ArtObject* art = nullptr;
  friend bool operator==(const ArtCopy&, const ArtCopy&) = default;
};

// The order of the alternatives is the order of ValueType.
using Value = std::variant<int32_t, bool, double, std::string, ai::UnicodeString, Ref<ArrayObject>,
                           Ref<DictionaryObject>, ArtCopy, FillStyleEntry, StrokeStyleEntry>;
enum class ValueType { Integer, Boolean, Real, String, UnicodeString, Array, Dictionary, Art, FillStyle, StrokeStyle };

inline ValueType TypeOf(const Value& value) { return static_cast<ValueType>(value.index()); }

// Dictionary keys are interned: the same text always gives the same address, for the process.
const std::string& InternKey(std::string_view text);
// The same for a plug-in's text, which mostly comes from the same literal every time.
const std::string& InternKey(const char* text);
// Whether a plug-in's C text reads the same as a kept text (which may hold a NUL). Keys are
// short: compared byte by byte, the text is read no further than its end or the first byte that
// differs, without being measured first.
inline bool ReadsAs(const std::string& kept, const char* text) {
  for (const char c : kept)
    if (*text == '\0' || *text++ != c) return false;
  return *text == '\0';
}
// Whether the address is one InternKey handed out.
bool IsInternedKey(const std::string* key);

}  // namespace host

struct DictionaryObject : AIDictionaryOpaque, host::Counted<DictionaryObject> {
  DocumentObject* document = nullptr;
  const ArtObject* owner = nullptr;            // the object whose own dictionary this is, if any
  std::map<std::string, host::Value> entries;  // iterated in key order
  // Counts the entries added and removed (SetEntry): a walk trusts the entry it stands at only
  // while this has not moved.
  uint64_t layoutChanges = 0;
};

struct ArrayObject : AIArrayOpaque, host::Counted<ArrayObject> {
  DocumentObject* document = nullptr;
  std::vector<host::Value> items;
};

// A value handed to a plug-in on its own (an entry reference).
struct EntryObject : AIEntryOpaque, host::Counted<EntryObject> {
  explicit EntryObject(host::Value v) : value(std::move(v)) {}
  host::Value value;
};

/*
 * Walks a host dictionary with the host's iterator and joins its entries into one line of text.
 * DictionaryInfo owns the iterator and runs the loop, while EntryInfo describes the entry the
 * iterator stands on, using TypeName and ValueText. A failing step ends the walk, and the text
 * gathered so far is returned.
 */
#include "DictionaryInfo.h"

#include <array>
#include <optional>
#include <sstream>

#include "AIDictionaryIterator.h"
#include "AIEntry.h"

namespace {

// The index is the host's entry type.
constexpr std::array<const char*, 10> kEntryTypeNames = {"Integer", "Boolean",    "Real", "String",    "UnicodeString",
                                                         "Array",   "Dictionary", "Art",  "FillStyle", "StrokeStyle"};

// The range check comes before the cast, so a negative type is "Unknown" and never turns into a
// huge index.
std::string TypeName(int16_t type) {
  const bool known = type >= 0 && static_cast<size_t>(type) < kEntryTypeNames.size();
  return known ? kEntryTypeNames[static_cast<size_t>(type)] : "Unknown";
}

// " = value" for the entry types that have a value to show, else nothing.
std::string ValueText(AIEntryRef entry, int16_t type) {
  // At most one test matches the type; a failed conversion leaves the text empty, so the entry
  // still shows its type and key.
  std::ostringstream text;
  int32_t integer = 0;
  bool boolean = false;
  double real = 0;
  const char* string = nullptr;
  ai::UnicodeString unicode;
  if (type == kIntegerType && sAIEntry->ToInteger(entry, &integer) == kNoErr) text << " = " << integer;
  if (type == kBooleanType && sAIEntry->ToBoolean(entry, &boolean) == kNoErr)
    text << " = " << (boolean ? "true" : "false");
  if (type == kRealType && sAIEntry->ToReal(entry, &real) == kNoErr) text << " = " << real;
  if (type == kStringType && sAIEntry->ToString(entry, &string) == kNoErr && string != nullptr) text << " = " << string;
  if (type == kUnicodeStringType && sAIEntry->ToUnicodeString(entry, &unicode) == kNoErr)
    text << " = " << unicode.as_UTF8();
  return text.str();
}

// One entry's description, or nullopt when the host can't tell it.
std::optional<std::string> EntryInfo(AIDictionaryIterator iterator) {
  AIDictKey key = nullptr;
  const char* keyText = nullptr;
  AIEntryRef entry = nullptr;
  // The key is read before the entry is fetched, so giving up here leaves no entry to release.
  if (sAIDictionaryIterator->GetKey(iterator, &key) != kNoErr || sAIDictionary->GetKeyText(key, &keyText) != kNoErr)
    return std::nullopt;
  if (sAIDictionaryIterator->GetEntry(iterator, &entry) != kNoErr) return std::nullopt;
  // Stays -1 if the host can't tell the type, which reads as "Unknown". An integer 1 under "Mode"
  // gives "Integer Mode = 1".
  int16_t type = -1;
  sAIEntry->GetType(entry, &type);
  std::string info = TypeName(type) + " " + keyText + ValueText(entry, type);
  sAIEntry->Release(entry);
  return info;
}

}  // namespace

std::string DictionaryInfo(AIDictionaryRef dictionary) {
  AIDictionaryIterator iterator = nullptr;
  if (dictionary == nullptr || sAIDictionaryIterator->NewIterator(dictionary, &iterator) != kNoErr) return "";
  std::string info;
  bool atEnd = true;
  while (sAIDictionaryIterator->AtEnd(iterator, &atEnd) == kNoErr && !atEnd) {
    const std::optional<std::string> entry = EntryInfo(iterator);
    // Leaves the loop and not the function, so that the iterator is still disposed of.
    if (!entry) break;
    info += (info.empty() ? "" : ", ") + *entry;
    if (sAIDictionaryIterator->Next(iterator) != kNoErr) break;
  }
  sAIDictionaryIterator->DisposeIterator(iterator);
  return info;
}

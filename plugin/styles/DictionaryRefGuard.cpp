/*
 * Creates host dictionaries and keys, giving null on failure, and releases a guarded dictionary
 * when its guard ends.
 */
#include "DictionaryRefGuard.h"

#include <utility>

DictionaryRefGuard::~DictionaryRefGuard() {
  if (sAIDictionary != nullptr && dictionary_ != nullptr) sAIDictionary->Release(dictionary_);
}

// Leaves null behind, so the destructor releases nothing and the caller takes over the reference.
AIDictionaryRef DictionaryRefGuard::Release() { return std::exchange(dictionary_, nullptr); }

AIDictKey DictionaryKey(const char* text) {
  AIDictKey key = nullptr;
  if (sAIDictionary->Key(text, &key) != kNoErr) return nullptr;
  return key;
}

AIDictionaryRef NewDictionary() {
  AIDictionaryRef dictionary = nullptr;
  if (sAIDictionary->CreateDictionary(&dictionary) != kNoErr) return nullptr;
  return dictionary;
}

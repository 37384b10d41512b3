// Holds one host dictionary reference and releases it when the scope ends; and the dictionary
// keys of the style records.
#pragma once

#include "AIDictionary.h"

class DictionaryRefGuard {
 public:
  explicit DictionaryRefGuard(AIDictionaryRef dictionary = nullptr) : dictionary_(dictionary) {}
  ~DictionaryRefGuard();
  DictionaryRefGuard(const DictionaryRefGuard&) = delete;
  DictionaryRefGuard& operator=(const DictionaryRefGuard&) = delete;

  AIDictionaryRef Get() const { return dictionary_; }
  // Gives the reference to the caller, who releases it.
  AIDictionaryRef Release();

 private:
  AIDictionaryRef dictionary_;
};

// The host's key for the text (null when the host has none).
AIDictKey DictionaryKey(const char* text);

// A new empty dictionary of the caller's, or null when the host can't make one.
AIDictionaryRef NewDictionary();

// Walking the entries of a dictionary in key order. The iterator walks the keys the dictionary
// had when it was made; keys deleted meanwhile are skipped.
#pragma once

#include "AIDictionary.h"

struct AIDictionaryIteratorOpaque;
using AIDictionaryIterator = AIDictionaryIteratorOpaque*;

struct AIDictionaryIteratorSuite {
  AIErr (*NewIterator)(AIDictionaryRef dictionary, AIDictionaryIterator* iterator);
  AIErr (*DisposeIterator)(AIDictionaryIterator iterator);
  AIErr (*AtEnd)(AIDictionaryIterator iterator, bool* atEnd);
  AIErr (*Next)(AIDictionaryIterator iterator);
  AIErr (*GetKey)(AIDictionaryIterator iterator, AIDictKey* key);
  AIErr (*GetEntry)(AIDictionaryIterator iterator, AIEntryRef* entry);  // released by the caller
};

extern const AIDictionaryIteratorSuite* sAIDictionaryIterator;

// Swatch libraries: documents opened only for their swatches. Library 0 is the current document,
// libraries 1 and up are the ones the host opened as libraries, in the order it opened them.
#pragma once

#include "AICustomColor.h"
#include "AISwatchList.h"
#include "AITypes.h"
#include "SuiteIds.h"
#include "UnicodeString.h"

struct AISwatchListOpaque;
using AISwatchListRef = AISwatchListOpaque*;

// kBadParameterErr for an index outside 0 to count - 1 or a null out-argument.
struct AISwatchLibrariesSuite {
  AIErr (*CountLibraries)(int32_t* count);
  // The library's swatch list; library 0 answers the null list, the current document's.
  AIErr (*GetNthLibrary)(int32_t index, AISwatchListRef* list);
  // A library's name is its file's name without the extension; library 0's is the current
  // document's file name without the extension, empty before it has a file.
  AIErr (*GetNthLibraryName)(int32_t index, ai::UnicodeString* name);
  // The first swatch of the name in the list (the null list: the current document's);
  // kNotFoundErr when it has none, kInvalidHandleErr for a list that is no library's. A library
  // swatch can be read with the swatch-list suite but not changed.
  AIErr (*FindSwatchInList)(AISwatchListRef list, const ai::UnicodeString* name, AISwatchRef* swatch);
  // The definition of the first custom colour of the name in libraries 1 and up; false when
  // none has one.
  bool (*FindLibraryCustomColor)(const ai::UnicodeString* name, AICustomColor* definition);
};

extern const AISwatchLibrariesSuite* sAISwatchLibraries;

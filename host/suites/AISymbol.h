// The current document's symbols, in the order of its symbol list.
#pragma once

#include "SuiteIds.h"
#include "sdk/AITypes.h"
#include "sdk/UnicodeString.h"

struct SymbolObject;
using AISymbolHandle = SymbolObject*;

// Symbols that the document defines but does not list are counted and indexed only with
// includeUnlisted. kNoDocumentErr without a current document.
struct AISymbolSuite {
  AIErr (*CountSymbols)(int32_t* count, bool includeUnlisted);
  // kBadParameterErr for an index outside the count.
  AIErr (*GetNthSymbol)(int32_t index, AISymbolHandle* symbol, bool includeUnlisted);
  // kInvalidHandleErr for a handle that is not a symbol of an open document.
  AIErr (*GetSymbolName)(AISymbolHandle symbol, ai::UnicodeString* name);
};

extern const AISymbolSuite* sAISymbol;

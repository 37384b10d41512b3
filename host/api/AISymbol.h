// The current document's symbols, in the order of its symbol list.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"
#include "UnicodeString.h"

struct AISymbolOpaque;
using AISymbolHandle = AISymbolOpaque*;

// Symbols that the document defines but does not list are counted and indexed only with
// includeUnlisted. kNoDocumentErr without a current document.
struct AISymbolSuite {
  AIErr (*CountSymbols)(int32_t* count, bool includeUnlisted);
  // kBadParameterErr for an index outside the count.
  AIErr (*GetNthSymbol)(int32_t index, AISymbolHandle* symbol, bool includeUnlisted);
  // kInvalidHandleErr for a handle that is not a symbol of an open document.
  AIErr (*GetSymbolName)(AISymbolHandle symbol, ai::UnicodeString* name);
  // A new listed symbol of the art's document, named "New Symbol" (or "New Symbol N" when that
  // is taken), whose definition is made from the art: a copy of it with `copyArt`, else the art
  // itself, which then leaves the document's tree. The definition keeps the art's page
  // coordinates. The registration point (1 top left to 9 bottom right, 5 the centre) is checked
  // and otherwise unused here; no option bits are defined, so `options` must be 0.
  // kInvalidHandleErr for art that is not live; kBadParameterErr for a layer group or an
  // unknown registration point or option; kArtLockedErr for art that must move and can't.
  AIErr (*NewSymbol)(AIArtHandle art, int16_t registrationPoint, bool copyArt, int32_t options, AISymbolHandle* symbol);
  // Renames the symbol and its instances. kBadParameterErr for an empty name, kNameInUseErr for
  // the name of another symbol of the document.
  AIErr (*SetSymbolName)(AISymbolHandle symbol, const ai::UnicodeString* name);
  // A new instance of a symbol of the current document at the paint order (AIPaintOrder; prep
  // as for AIArtSuite::NewArt), placed so that it shows the symbol's art where its definition
  // has it (the place the art was taken from, for a symbol made by NewSymbol).
  AIErr (*NewInstance)(AISymbolHandle symbol, int16_t paintOrder, AIArtHandle prep, AIArtHandle* instance);
  // The symbols the document's art uses: placed by instances in its layers, or inside the
  // definitions of used symbols; in the order of the symbol list. The handles come in a block of
  // the memory suite ("AI MdMemory Suite"), which the caller disposes; none gives a null block
  // and a count of 0.
  AIErr (*GetUsedSymbols)(AISymbolHandle** symbols, int32_t* count);
  // Takes the symbol out of the document; kResourceInUseErr while the document's art uses it
  // (as GetUsedSymbols counts), kInvalidHandleErr for a handle that is not a symbol of it.
  AIErr (*DeleteSymbol)(AISymbolHandle symbol);

  // The symbol of the name in the library (ImportStyles of the path style suite) or open
  // document, listed or not; kNotFoundErr when it has none, kInvalidHandleErr for a handle that
  // is neither.
  AIErr (*FindSymbolInDocument)(AIDocumentHandle document, const ai::UnicodeString* name, AISymbolHandle* symbol);
  // The current document's symbol for a symbol of another document: its own symbol of the same
  // name when it has one, else a new listed symbol at the end of its list with a copy of the
  // symbol's art. The custom colours, patterns, gradients and symbols that art uses come along
  // by name, each new one added to the current document. kInvalidHandleErr for a handle that
  // is no symbol of a library or open document.
  AIErr (*BringSymbolIn)(AISymbolHandle symbol, AISymbolHandle* broughtIn);
};

extern const AISymbolSuite* sAISymbol;

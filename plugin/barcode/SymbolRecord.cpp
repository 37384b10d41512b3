/*
 * Ties each symbol's release to its unique_ptr, also one from a test's maker, which must therefore
 * allocate with ZBarcode_Create.
 */
#include "SymbolRecord.h"

#include <zint.h>

namespace {

SymbolMaker symbolMaker = nullptr;

}  // namespace

void SymbolRecordDeleter::operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }

SymbolRecord CreateSymbolRecord() { return SymbolRecord(symbolMaker != nullptr ? symbolMaker() : ZBarcode_Create()); }

void SetSymbolMakerForTesting(SymbolMaker maker) { symbolMaker = maker; }

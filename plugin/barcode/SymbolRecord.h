// The barcode library's symbol record, owned for one request: created once, freed on every path.
#pragma once

#include <memory>

struct zint_symbol;

struct SymbolRecordDeleter {
  void operator()(zint_symbol* symbol) const;
};
using SymbolRecord = std::unique_ptr<zint_symbol, SymbolRecordDeleter>;

// A fresh record with the library's defaults; null when the library can't make one.
SymbolRecord CreateSymbolRecord();

// Tests make record creation fail through this seam: a maker that returns null stands for a
// library out of memory. Null restores the library's own maker.
using SymbolMaker = zint_symbol* (*)();
void SetSymbolMakerForTesting(SymbolMaker maker);

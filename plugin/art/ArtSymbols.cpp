#include "ArtSymbols.h"

#include "AIArt.h"
#include "AISymbol.h"

namespace {

constexpr int16_t kCentreRegistration = 5;
constexpr bool kDefineFromCopy = true;
constexpr int32_t kNoSymbolOptions = 0;

std::string SymbolName(const std::string& name, const ai::FilePath& path) {
  return name.empty() ? path.GetFileNameNoExt().as_UTF8() : name;
}

// A name another symbol has is refused by the host; the symbol then keeps the free name the host
// gave it, which is no reason to fail the placement.
void NameSymbol(AISymbolHandle symbol, const std::string& name) {
  if (name.empty()) return;
  const ai::UnicodeString text(name);
  sAISymbol->SetSymbolName(symbol, &text);
}

}  // namespace

bool CreateNewSymbol(AIArtHandle& art, const std::string& name, const ai::FilePath& path) {
  const std::string symbolName = SymbolName(name, path);
  AISymbolHandle symbol = nullptr;
  if (sAISymbol->NewSymbol(art, kCentreRegistration, kDefineFromCopy, kNoSymbolOptions, &symbol) != kNoErr)
    return false;
  if (symbol == nullptr) return false;
  NameSymbol(symbol, symbolName);
  // A symbol nothing uses would be left behind by a failure from here on.
  if (sAIArt->DisposeArt(art) != kNoErr) {
    sAISymbol->DeleteSymbol(symbol);
    return false;
  }
  art = nullptr;
  if (sAISymbol->NewInstance(symbol, kPlaceAboveAll, nullptr, &art) == kNoErr && art != nullptr) return true;
  sAISymbol->DeleteSymbol(symbol);
  return false;
}

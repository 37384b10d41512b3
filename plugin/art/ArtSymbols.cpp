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

bool NameSymbol(AISymbolHandle symbol, const std::string& name) {
  if (name.empty()) return true;
  const ai::UnicodeString text(name);
  return sAISymbol->SetSymbolName(symbol, &text) == kNoErr;
}

}  // namespace

bool CreateNewSymbol(AIArtHandle& art, const std::string& name, const ai::FilePath& path) {
  const std::string symbolName = SymbolName(name, path);
  AISymbolHandle symbol = nullptr;
  if (sAISymbol->NewSymbol(art, kCentreRegistration, kDefineFromCopy, kNoSymbolOptions, &symbol) != kNoErr) return false;
  if (symbol == nullptr || !NameSymbol(symbol, symbolName)) return false;
  if (sAIArt->DisposeArt(art) != kNoErr) return false;
  art = nullptr;
  return sAISymbol->NewInstance(symbol, kPlaceAboveAll, nullptr, &art) == kNoErr && art != nullptr;
}

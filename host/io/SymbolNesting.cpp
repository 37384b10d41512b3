#include "SymbolNesting.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/Tree.h"

namespace host::io {
namespace {

// Per symbol, the symbols that instances in its art name (names that are no symbol left out).
std::vector<std::vector<size_t>> SymbolsShownBy(const DocumentObject& document) {
  const auto& symbols = document.symbols.items;
  std::map<std::string, size_t> placeOf;
  for (size_t i = 0; i < symbols.size(); ++i) placeOf.emplace(symbols[i]->name, i);
  std::vector<std::vector<size_t>> shown(symbols.size());
  for (size_t i = 0; i < symbols.size(); ++i) {
    const ArtObject* top = symbols[i]->definition;
    for (const ArtObject* art = top; art != nullptr; art = NextInPreOrder(art, top)) {
      if (art->kind != ArtKind::Symbol) continue;
      auto named = placeOf.find(art->As<SymbolContent>().symbol);
      if (named != placeOf.end()) shown[i].push_back(named->second);
    }
  }
  return shown;
}

}  // namespace

// A depth-first walk with its own stack (a file may chain many symbols); a symbol met again
// while it is still open closes a loop.
std::optional<size_t> FindSymbolShowingItself(const DocumentObject& document) {
  const std::vector<std::vector<size_t>> shown = SymbolsShownBy(document);
  enum class Mark { Unvisited, Open, Done };
  std::vector<Mark> marks(shown.size(), Mark::Unvisited);
  for (size_t start = 0; start < shown.size(); ++start) {
    if (marks[start] != Mark::Unvisited) continue;
    std::vector<std::pair<size_t, size_t>> open = {{start, 0}};  // symbol, next of its shown symbols
    marks[start] = Mark::Open;
    while (!open.empty()) {
      auto& [symbol, next] = open.back();
      if (next == shown[symbol].size()) {
        marks[symbol] = Mark::Done;
        open.pop_back();
        continue;
      }
      const size_t target = shown[symbol][next++];
      if (marks[target] == Mark::Open) return target;
      if (marks[target] == Mark::Done) continue;
      marks[target] = Mark::Open;
      open.emplace_back(target, 0);
    }
  }
  return std::nullopt;
}

}  // namespace host::io

#include "SymbolsInUse.h"

#include <unordered_set>

#include "Tree.h"

namespace host {
namespace {

// Adds the symbols that instances below `top` place and that are not yet known to `used`,
// and to `pending` for their own definitions to be searched.
void CollectPlaced(const DocumentObject& document, const ArtObject& top, std::unordered_set<const SymbolObject*>& used,
                   std::vector<const SymbolObject*>& pending) {
  for (const ArtObject* art = &top; art != nullptr; art = NextInPreOrder(art, &top)) {
    if (art->kind != ArtKind::Symbol) continue;
    const SymbolObject* symbol = document.symbols.Find(art->As<SymbolContent>().symbol);
    if (symbol != nullptr && used.insert(symbol).second) pending.push_back(symbol);
  }
}

}  // namespace

std::vector<SymbolObject*> SymbolsInUse(const DocumentObject& document) {
  std::unordered_set<const SymbolObject*> used;
  std::vector<const SymbolObject*> pending;
  CollectPlaced(document, document.Root(), used, pending);
  while (!pending.empty()) {
    const SymbolObject* symbol = pending.back();
    pending.pop_back();
    if (symbol->definition != nullptr) CollectPlaced(document, *symbol->definition, used, pending);
  }
  std::vector<SymbolObject*> inListOrder;
  for (SymbolObject* symbol : document.symbols.items)
    if (used.count(symbol) != 0) inListOrder.push_back(symbol);
  return inListOrder;
}

}  // namespace host

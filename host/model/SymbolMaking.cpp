/*
 * Turns art into named symbols, renames symbols and places instances of them. An instance refers
 * to its symbol by name, not by pointer, so names must stay unique within a document and a rename
 * has to reach the instances too. Existing state is changed through the recorded primitives, while
 * newly made, still detached art is filled in directly.
 */
#include "SymbolMaking.h"

#include "AISymbol.h"
#include "Bounds.h"
#include "Copy.h"
#include "Edit.h"
#include "PaintOrder.h"
#include "Tree.h"

namespace host {
namespace {

// Tries the bare name, then numbers from 1: with "New Symbol" and "New Symbol 1" taken, the result
// is "New Symbol 2".
std::string FreeSymbolName(const DocumentObject& document) {
  const std::string base = "New Symbol";
  std::string name = base;
  for (int n = 1; document.symbols.Find(name) != nullptr; ++n) name = base + " " + std::to_string(n);
  return name;
}

// Sets a whole new list instead of appending in place, so that one recorded change covers the
// addition and undo can put the old list back.
void AddSymbol(DocumentObject& document, SymbolObject& symbol) {
  std::vector<SymbolObject*> items = document.symbols.items;
  items.push_back(&symbol);
  Set(&document, document.symbols.items, std::move(items));
}

// Every instance named `from` below `top`, `top` included.
void RenameInstances(DocumentObject& document, ArtObject* top, const std::string& from, const std::string& to) {
  for (ArtObject* art = top; art != nullptr; art = NextInPreOrder(art, top)) {
    if (art->kind != ArtKind::Symbol || art->As<SymbolContent>().symbol != from) continue;
    Set(&document, art->As<SymbolContent>().symbol, to);
  }
}

}  // namespace

AIErr NewSymbolFromArt(ArtObject& art, int16_t registrationPoint, bool copyArt, int32_t options, SymbolObject** made) {
  const bool knownPoint = registrationPoint >= kFirstRegistrationPoint && registrationPoint <= kLastRegistrationPoint;
  if (art.IsLayerGroup() || art.parent == nullptr || !knownPoint || options != 0) return kBadParameterErr;
  if (!copyArt && !IsEditable(art)) return kArtLockedErr;
  DocumentObject& document = *art.document;
  ArtObject& definition = document.NewArt(ArtKind::Group);
  if (copyArt) Link(CopyArt(art, document), {&definition, nullptr});  // detached: nothing to record
  else Move(art, {&definition, nullptr});
  SymbolObject& symbol = document.symbols.Make(SymbolObject{{}, FreeSymbolName(document), true, &definition});
  AddSymbol(document, symbol);
  if (made != nullptr) *made = &symbol;
  return kNoErr;
}

AIErr RenameSymbol(DocumentObject& document, SymbolObject& symbol, const std::string& name) {
  if (name.empty()) return kBadParameterErr;
  if (name == symbol.name) return kNoErr;
  if (document.symbols.Find(name) != nullptr) return kNameInUseErr;
  const std::string old = symbol.name;
  RenameInstances(document, &document.Root(), old, name);
  // Definitions hang outside the document's root, so the walk above does not reach them. A symbol
  // with a null definition ends its walk at once.
  for (SymbolObject* other : document.symbols.items) RenameInstances(document, other->definition, old, name);
  Set(&document, symbol.name, name);
  return kNoErr;
}

AIErr NewSymbolInstance(DocumentObject& document, const SymbolObject& symbol, int16_t paintOrder, ArtObject* prep,
                        ArtObject** made) {
  ArtObject& instance = document.NewArt(ArtKind::Symbol);
  const std::optional<AIRealRect> bounds =
      symbol.definition ? ArtBounds(*symbol.definition, AIRealMatrix{}, BoundsKind::Geometric) : std::nullopt;
  // The instance is still detached here, so its content is written without a record; only putting
  // it into the tree below has to be undoable.
  instance.As<SymbolContent>() = SymbolContent{symbol.name, Placement{bounds.value_or(AIRealRect{}), AIRealMatrix{}}};
  if (AIErr err = MoveToPaintOrder(instance, paintOrder, prep)) return err;
  if (made != nullptr) *made = &instance;
  return kNoErr;
}

}  // namespace host

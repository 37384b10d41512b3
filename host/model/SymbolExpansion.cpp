/*
 * Replaces a symbol instance by a group of transformed copies of the symbol's art. The symbol is
 * looked up by name and checked for containing itself before anything is made. InstanceMatrix then
 * gives the one matrix that every copy is transformed with, and the instance is disposed at the
 * end because it marks the group's place until then.
 */
#include "SymbolExpansion.h"

#include <cmath>
#include <unordered_set>

#include "ArtEditing.h"
#include "Bounds.h"
#include "Geometry.h"
#include "PaintOrder.h"
#include "Transform.h"
#include "Tree.h"

namespace host {
namespace {

// Scales one axis of `from` onto `to`; a flat axis keeps its size and only moves.
double AxisScale(double fromLength, double toLength) { return fromLength > 0 ? toLength / fromLength : 1; }

// Whether the art of `from`, directly or through the symbols it places, holds an instance of
// `target`.
bool Reaches(const DocumentObject& document, const SymbolObject& from, const SymbolObject& target,
             std::unordered_set<const SymbolObject*>& seen) {
  const ArtObject* top = from.definition;
  // A symbol without art gives a null top, so the loop is skipped and nothing is reached.
  for (const ArtObject* art = top; art != nullptr; art = NextInPreOrder(art, top)) {
    if (art->kind != ArtKind::Symbol) continue;
    const SymbolObject* placed = document.symbols.Find(art->As<SymbolContent>().symbol);
    if (placed == &target) return true;
    // Each symbol is entered once at most, so a cycle that doesn't pass through the target still
    // ends. A name the document doesn't know leads nowhere.
    if (placed != nullptr && seen.insert(placed).second && Reaches(document, *placed, target, seen)) return true;
  }
  return false;
}

bool HoldsItself(const DocumentObject& document, const SymbolObject& symbol) {
  std::unordered_set<const SymbolObject*> seen;
  return Reaches(document, symbol, symbol, seen);
}

// Stroke widths follow the matrix's change of area.
double LineScale(const AIRealMatrix& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

}  // namespace

AIRealMatrix InstanceMatrix(const ArtObject& definition, const Placement& placement) {
  const std::optional<AIRealRect> bounds = ArtBounds(definition, AIRealMatrix{}, BoundsKind::Geometric);
  // Art without bounds can't be fitted to the rectangle, so only the placement matrix applies.
  if (!bounds) return placement.matrix;
  const AIRealRect& to = placement.rect;
  const double sx = AxisScale(bounds->right - bounds->left, to.right - to.left);
  const double sy = AxisScale(bounds->top - bounds->bottom, to.top - to.bottom);
  // Bounds from 10 to 30 going onto 100 to 140 give a scale of 2 and a shift of 100 - 10 * 2 = 80,
  // which takes 10 to 100 and 30 to 140.
  const AIRealMatrix fit{sx, 0, 0, sy, to.left - bounds->left * sx, to.bottom - bounds->bottom * sy};
  return Concat(fit, placement.matrix);
}

AIErr ExpandSymbolInstance(ArtObject& instance) {
  DocumentObject& document = *instance.document;
  const SymbolObject* symbol = document.symbols.Find(instance.As<SymbolContent>().symbol);
  if (symbol == nullptr || symbol->definition == nullptr) return kNotFoundErr;
  if (HoldsItself(document, *symbol)) return kBadParameterErr;
  ArtObject* group = nullptr;
  if (AIErr err = NewArt(document, ArtKind::Group, kPlaceAbove, &instance, &group)) return err;
  const AIRealMatrix matrix = InstanceMatrix(*symbol->definition, instance.As<SymbolContent>().placement);
  // Only the definition's children are copied, as the new group stands in for the definition
  // group. They come front-most first, so adding each at the bottom keeps their order.
  for (const ArtObject* art = symbol->definition->firstChild; art != nullptr; art = art->next) {
    ArtObject* copy = nullptr;
    if (AIErr err = DuplicateArt(*art, document, kPlaceInsideOnBottom, group, &copy)) return err;
    // A matrix that scales by 2 across and 8 upwards widens strokes by 4, the square root of 16.
    TransformArt(*copy, matrix, LineScale(matrix), kTransformObjects | kScaleLines | kTransformChildren);
  }
  return DisposeArt(instance);
}

}  // namespace host

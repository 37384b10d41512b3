/*
 * Turns a paint order into a Place, which is a parent and the sibling the art goes in front of,
 * then tests that place and moves the art there. Siblings run from top to bottom, so firstChild is
 * the topmost and a null `before` means the bottom of the list. MoveToPaintOrder runs the whole
 * sequence: resolve, check the place, check the nesting, move. Every test comes before the move,
 * so a refusal leaves the tree as it was.
 */
#include "PaintOrder.h"

#include "Edit.h"
#include "Layers.h"
#include "Nesting.h"

namespace host {
namespace {

// In an empty container top and bottom give the same place, as firstChild is null.
std::optional<Place> AtEnd(ArtObject* container, bool top) {
  if (container == nullptr) return std::nullopt;
  return Place{container, top ? container->firstChild : nullptr};
}

// Without a current layer the container is null, and AtEnd passes that on as nullopt.
std::optional<Place> AtTopOrBottom(DocumentObject& document, const ArtObject& moving, bool top) {
  if (moving.IsLayerGroup()) return AtEnd(&document.Root(), top);
  LayerObject* layer = CurrentLayer(document);
  return AtEnd(layer ? layer->group : nullptr, top);
}

std::optional<Place> RelativeTo(int16_t paintOrder, ArtObject& prep) {
  switch (paintOrder) {
    case kPlaceAbove: return Place{prep.parent, &prep};
    // When prep is the last sibling its next is null, which puts the art at the bottom.
    case kPlaceBelow: return Place{prep.parent, prep.next};
    case kPlaceInsideOnTop: return Place{&prep, prep.firstChild};
    case kPlaceInsideOnBottom: return Place{&prep, nullptr};
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<Place> ResolvePaintOrder(DocumentObject& document, int16_t paintOrder, ArtObject* prep,
                                       const ArtObject& moving) {
  std::optional<Place> place;
  // These three orders ignore prep; any other order without prep leaves the place empty.
  if (paintOrder == kPlaceDefault || paintOrder == kPlaceAboveAll) place = AtTopOrBottom(document, moving, true);
  else if (paintOrder == kPlaceBelowAll) place = AtTopOrBottom(document, moving, false);
  else if (prep != nullptr) place = RelativeTo(paintOrder, *prep);
  // Placing an object next to itself leaves it where it is.
  if (place && place->before == &moving) place->before = moving.next;
  return place;
}

bool IsEditable(const ArtObject& art) {
  for (const ArtObject* node = &art; node != nullptr; node = node->parent) {
    // A layer group is judged by its layer alone, other art by its own lock flag.
    bool open = node->IsLayerGroup() ? node->layer->visible && node->layer->editable : (node->flags & kArtLocked) == 0;
    if (!open) return false;
  }
  return true;
}

AIErr CheckPlace(const ArtObject& art, const Place& place) {
  const ArtObject* parent = place.parent;
  if (parent == nullptr || !parent->IsContainer() || !IsAttached(*parent)) return kBadPlaceErr;
  // Moving art into its own subtree would cut that subtree off from the root.
  if (IsInside(*parent, art)) return kBadPlaceErr;
  bool amongLayers = parent == &parent->document->Root() || parent->IsLayerGroup();
  // Answered before the lock test below, so a layer can go into a locked or hidden layer.
  if (art.IsLayerGroup()) return amongLayers ? kNoErr : kBadPlaceErr;
  // Only layer groups, which have returned by now, may sit directly under the root.
  if (parent == &parent->document->Root()) return kBadPlaceErr;
  bool pathLike = art.kind == ArtKind::Path || art.kind == ArtKind::CompoundPath;
  if (parent->kind == ArtKind::CompoundPath && !pathLike) return kBadPlaceErr;
  return IsEditable(*parent) ? kNoErr : kArtLockedErr;
}

Nesting NestingAt(const ArtObject& art, const Place& place) {
  // Among its own siblings the art stays at its level, where it fits.
  if (place.parent == art.parent) return {};
  return HeightOf(art);
}

AIErr MoveToPaintOrder(ArtObject& art, int16_t paintOrder, ArtObject* prep) {
  std::optional<Place> place = ResolvePaintOrder(*art.document, paintOrder, prep, art);
  if (!place) return kBadParameterErr;
  if (AIErr err = CheckPlace(art, *place)) return err;
  // The art lands one level below its new parent, and what it holds reaches further down from
  // there.
  if (AIErr err = CheckNesting(LevelOf(*place->parent) + 1, NestingAt(art, *place))) return err;
  Move(art, *place);
  return kNoErr;
}

}  // namespace host

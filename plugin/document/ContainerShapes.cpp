#include "ContainerShapes.h"

#include "AIArt.h"
#include "art/CompoundPaths.h"
#include "art/MaskShapes.h"
#include "art/PathConversion.h"

namespace {

// Disposes what was made so far, then answers null for the caller to hand on.
AIArtHandle DiscardShapeParts(const ArtList& parts) {
  DisposeLiveArt(parts);
  return nullptr;
}

// The copy's outline united into one shape; the copy is gone afterwards either way.
AIArtHandle UnitedOutline(AIArtHandle container) {
  AIArtHandle copy = nullptr;
  if (sAIArt->DuplicateArt(container, kPlaceAboveAll, nullptr, &copy) != kNoErr || copy == nullptr) return nullptr;
  UnlockArtTree(copy);
  if (!ConvertToPath(copy)) return DiscardShapeParts({copy});
  const AIArtHandle united = UniteArt(copy);
  if (united == nullptr) return DiscardShapeParts({copy});
  if (united != copy) DiscardShapeParts({copy});
  return united;
}

}  // namespace

AIArtHandle MakeContainerShape(AIArtHandle container, ContainerShapeKind kind) {
  if (kind == ContainerShapeKind::kBounds) return MakeBounds(container, false);
  const AIArtHandle united = UnitedOutline(container);
  if (united == nullptr || kind == ContainerShapeKind::kTextOutline) return united;
  const AIArtHandle compound = CopyToCompoundPath(united);
  if (compound == nullptr) return DiscardShapeParts({united});
  if (sAIArt->DisposeArt(united) != kNoErr) return DiscardShapeParts({united, compound});
  return compound;
}

/*
 * Finds what a step added by comparing the document's objects before and after it, and turns a
 * geometry refusal into an empty optional. A refusal thrown while the art is being made ends in
 * the same handler as one from the final check.
 */
#include "MadeArtLimit.h"

#include "AIArt.h"
#include "ArtEnumeration.h"
#include "FiniteGeometry.h"
#include "PathOperations.h"
#include "base/FailureSentence.h"

namespace {

// Art that holds no geometry of its own: its members are measured instead.
bool IsContainer(AIArtHandle art) { return IsArtOfType(art, kGroupArt) || IsArtOfType(art, kCompoundPathArt); }

}  // namespace

MadeArtLimit::MadeArtLimit() : before_(GetAllObjects(false)) {}

ArtList MadeArtLimit::Require() const {
  ArtList added = FindAddedArt(before_);
  for (AIArtHandle made : added)
    if (!IsContainer(made)) RequireWithinLimit(IsArtWithinLimit(made) && IsStrokeWithinLimit(made));
  return added;
}

std::optional<ArtList> MakeWithinLimit(const std::function<void()>& make) {
  try {
    // Must be built before the call below, or the new art would count as already there.
    const MadeArtLimit made;
    make();
    return made.Require();
  } catch (const GeometryOutOfRange&) {
    TakeBackGeometryRefusal();
    return std::nullopt;
  }
}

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

void MadeArtLimit::Require() const {
  for (AIArtHandle made : FindAddedArt(before_))
    if (!IsContainer(made)) RequireWithinLimit(IsArtWithinLimit(made) && IsStrokeWithinLimit(made));
}

bool MakeWithinLimit(const std::function<void()>& make) {
  try {
    const MadeArtLimit made;
    make();
    made.Require();
    return true;
  } catch (const GeometryOutOfRange&) {
    TakeBackGeometryRefusal();
    return false;
  }
}

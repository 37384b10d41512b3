/*
 * Gives requests that move or measure art their common groundwork: the found objects without those
 * nested in another found one, a box for each object, the union of the boxes, and the keys naming
 * an artboard. Boxes are measured into a list first and the union is formed from that list, so the
 * host isn't asked twice.
 */
#include "GeometryHelpers.h"

#include "AIRealMath.h"
#include "AITransformArt.h"
#include "PreferenceHelpers.h"
#include "art/ArtBounds.h"
#include "art/ArtOrdering.h"
#include "art/FiniteGeometry.h"
#include "base/RequestKeys.h"
#include "tags/TagSearch.h"

double DegreesToRadians(double degrees) { return degrees / 180 * 3.141592653589793; }

ArtList FindTopTaggedArt(const std::string& tagSearch) { return RemoveLeaves2(SearchTaggedArt(tagSearch)); }

bool PreviewBoundsPreference() {
  bool preview = false;
  ReadPluginPrefBool("", "includeStrokeInBounds", preview);
  return preview;
}

void TransformLeavesAndGroups(const ArtList& leaves, const ArtList& groups, const AIRealMatrix& matrix,
                              double lineScale, int32_t flags, CheckedTransform transform) {
  for (AIArtHandle leaf : leaves) transform(leaf, matrix, lineScale, flags);
  // Clears the one bit and passes the group the other flags unchanged.
  const int32_t groupFlags = flags & ~int32_t(kTransformObjects);
  for (AIArtHandle group : groups) transform(group, matrix, lineScale, groupFlags);
}

MeasuredBounds MeasureEach(const ArtList& arts, bool previewBounds, bool clippingBounds) {
  MeasuredBounds measured;
  measured.reserve(arts.size());
  for (AIArtHandle art : arts) {
    AIDoubleRect bounds;
    // An object that can't be measured still takes a slot, so index i here stays index i in the
    // art list.
    measured.push_back(GetArtVectorBounds({art}, bounds, previewBounds, clippingBounds) ? std::optional(bounds)
                                                                                        : std::nullopt);
  }
  return measured;
}

std::optional<AIDoubleRect> UnionOfMeasured(const MeasuredBounds& bounds) {
  // The first box seeds the union: {none, A} gives none, while {A, none, B} gives A joined with B.
  if (bounds.empty() || !bounds.front()) return std::nullopt;
  AIDoubleRect joined = *bounds.front();
  for (const std::optional<AIDoubleRect>& more : bounds) {
    if (more) sAIRealMath->UnionRects(&joined, &*more, &joined);
  }
  return joined;
}

BoardAndBounds ReadBoardAndBounds(const nlohmann::json& request, int32_t noBoard) {
  BoardAndBounds read;
  read.artboardName = ReadPresent<std::string>(request, "artboardName", "");
  read.artboardNumber = ExistsInJSON(request, "artboardNumber") ? ToInt32(request.at("artboardNumber")) : noBoard;
  // Must come before the lenient read below, which replaces this default only when the request
  // supplies a value.
  read.previewBounds = PreviewBoundsPreference();
  SafeReadFromJSON(request, "usePreviewBounds", read.previewBounds);
  SafeReadFromJSON(request, "useClippingBounds", read.clippingBounds);
  return read;
}

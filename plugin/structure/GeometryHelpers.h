// What the geometry requests share: the art they work on, the bounds switch's default, angles,
// and transforming an object through its leaves and groups.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "AITypes.h"
#include "art/ArtTrees.h"
#include "art/FiniteGeometry.h"

// The mode text of GetFixedPoint for a point that is held fixed or aligned (the centre for
// unknown names, the document origin for "DO"), as opposed to kMoveMode.
inline constexpr const char* kFixedPointMode = "distort";

// Degrees as requests give them, in radians.
double DegreesToRadians(double degrees);

// The objects the tag search finds, less those whose ancestor is found too, in search order.
ArtList FindTopTaggedArt(const std::string& tagSearch);

// The default of "usePreviewBounds": the host's "includeStrokeInBounds", false without it.
bool PreviewBoundsPreference();

// The host's art-transform call on each leaf with the flags, then on each group with the flags
// less "transform the object", so that a group keeps no geometry of its own. Each call is checked
// against the geometry limit as `transform` checks it (FiniteGeometry.h).
using CheckedTransform = AIErr (*)(AIArtHandle art, const AIRealMatrix& matrix, AIReal lineScale, int32_t flags);
void TransformLeavesAndGroups(const ArtList& leaves, const ArtList& groups, const AIRealMatrix& matrix,
                              double lineScale, int32_t flags, CheckedTransform transform = TransformArtWithinLimit);

// Each object's own bounds (GetArtVectorBounds of the object alone), measured once so that a
// request that needs both the common bounds and each object's never measures an object twice.
using MeasuredBounds = std::vector<std::optional<AIDoubleRect>>;
MeasuredBounds MeasureEach(const ArtList& arts, bool previewBounds, bool clippingBounds);
// Their union as GetArtVectorBounds forms it: none for an empty list or when the first object
// could not be measured; later ones that could not are left out.
std::optional<AIDoubleRect> UnionOfMeasured(const MeasuredBounds& bounds);

// The keys with which alignObjects and distributeObjects name an artboard and say how objects are
// measured, read in this order: "artboardName", "artboardNumber" (both strictly; the number
// `noBoard` when absent), "usePreviewBounds", "useClippingBounds" (both leniently).
struct BoardAndBounds {
  std::string artboardName;
  int32_t artboardNumber = 0;
  bool previewBounds = false;
  bool clippingBounds = true;

  bool NamesArtboard() const { return artboardNumber > 0 || !artboardName.empty(); }
};
BoardAndBounds ReadBoardAndBounds(const nlohmann::json& request, int32_t noBoard);

#include "ArtScaling.h"

#include <cmath>
#include <optional>

#include "AIPreference.h"
#include "AITransformArt.h"
#include "FiniteGeometry.h"

namespace {

constexpr const char* kCornerPreference = "policyForPreservingCorners";
constexpr int32_t kPreserveCorners = 1;

constexpr int32_t kScaleWithEverything = kTransformObjects | kTransformFillPatterns | kTransformStrokePatterns |
                                         kScaleLines | kTransformLinkedMasks | kTransformChildren;

// Sets the corner preference to preserve corners for its lifetime and then puts the value it
// held back. Only a value it could read is changed, so that it can always be put back.
class CornerPolicyScope {
 public:
  CornerPolicyScope() : saved_(ReadCornerPolicy()) {
    if (saved_) sAIPreference->PutIntegerPreference("", kCornerPreference, kPreserveCorners);
  }
  ~CornerPolicyScope() {
    if (saved_) sAIPreference->PutIntegerPreference("", kCornerPreference, *saved_);
  }
  CornerPolicyScope(const CornerPolicyScope&) = delete;
  CornerPolicyScope& operator=(const CornerPolicyScope&) = delete;

 private:
  static std::optional<int32_t> ReadCornerPolicy() {
    bool exists = false;
    if (sAIPreference->PreferenceExists("", kCornerPreference, &exists) != kNoErr || !exists) return std::nullopt;
    int32_t value = 0;
    if (sAIPreference->GetIntegerPreference("", kCornerPreference, &value) != kNoErr) return std::nullopt;
    return value;
  }

  std::optional<int32_t> saved_;
};

}  // namespace

bool ScaleAllObjects(const ArtList& arts, AIRealMatrix matrix) {
  CornerPolicyScope corners;
  const AIReal lineScale = std::sqrt(std::fabs(matrix.a * matrix.d));
  for (AIArtHandle art : arts)
    if (TransformArtWithinLimit(art, matrix, lineScale, kScaleWithEverything) != kNoErr) return false;
  return true;
}

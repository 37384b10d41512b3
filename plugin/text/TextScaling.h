// Font sizes of text ranges: reading their extremes, scaling them, and keeping a range's local
// sizes so that a fitting that fails can give them back.
#pragma once

#include <vector>

#include "TextEngine.h"

// Every fitting loop takes at most this many steps of each kind.
inline constexpr int kFittingSteps = 16;

// The smallest and largest font size of the range's characters, read run by run (the characters
// of a run share their features). False for an empty range, a character whose size is unassigned
// or not above 0, and any text-engine exception.
bool GetMinMaxFontSize(const ATE::ITextRange& range, double& smallest, double& largest);

// Multiplies every character's font size, and its leading where one is assigned, by the factor,
// one run of characters that share their features at a time, with the story's reflow suspended.
// False, with nothing changed, for a factor of 0 or less; false too at the first character without
// a size above 0 (the runs before it stay scaled) and for any text-engine exception.
bool ScaleTextRange(const ATE::ITextRange& range, double factor);

// The local character features of a range as they are when made; Restore gives them back to the
// same story positions, run by run. Text-engine exceptions pass.
class LocalCharFeaturesKept {
 public:
  explicit LocalCharFeaturesKept(const ATE::ITextRange& range);
  void Restore() const;

 private:
  struct KeptRun {
    int32_t start = 0;
    int32_t end = 0;
    ATE::ICharFeatures features;
  };
  ATE::ITextRange range_;
  std::vector<KeptRun> kept_;
};

// Gives a range's local character features back when a fitting fails: `fit` runs, and when it
// answers false or throws, the features are restored (a failure to restore is swallowed, the
// fitting's own answer or exception stands).
template <typename Fit>
bool RestoringOnFailure(const ATE::ITextRange& range, Fit fit) {
  const LocalCharFeaturesKept kept(range);
  auto restore = [&kept] {
    try {
      kept.Restore();
    } catch (const ATE::Exception&) {
    }
  };
  bool fitted = false;
  try {
    fitted = fit();
  } catch (...) {
    restore();
    throw;
  }
  if (!fitted) restore();
  return fitted;
}

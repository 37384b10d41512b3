#include "TextScaling.h"

#include <algorithm>
#include <optional>

namespace {

// The runs of the range, taken before any of them changes: a change can join a run to its
// neighbour. Each run's characters share every character feature, so one read or one change
// serves them all alike.
std::vector<ATE::ITextRange> RunsOf(const ATE::ITextRange& range) {
  std::vector<ATE::ITextRange> runs;
  for (ATE::ITextRunsIterator it = range.GetTextRunsIterator(); it.IsNotDone(); it.Next()) runs.push_back(it.Item());
  return runs;
}

// Keeps a story's reflow suspended while it lives.
class ReflowSuspended {
 public:
  explicit ReflowSuspended(ATE::IStory story) : story_(std::move(story)) { story_.SuspendReflow(); }
  ReflowSuspended(const ReflowSuspended&) = delete;
  ReflowSuspended& operator=(const ReflowSuspended&) = delete;
  ~ReflowSuspended() {
    try {
      story_.ResumeReflow();
    } catch (...) {
    }
  }

 private:
  ATE::IStory story_;
};

// The font size the run's characters take, when it is assigned and above 0.
std::optional<double> SizeOf(const ATE::ICharFeatures& features) {
  bool assigned = false;
  const double size = features.GetFontSize(&assigned);
  if (!assigned || !(size > 0)) return std::nullopt;
  return size;
}

// Scales each run's size and assigned leading; false at the first run without a size.
bool ScaleEachRun(const ATE::ITextRange& range, double factor) {
  for (ATE::ITextRange& run : RunsOf(range)) {
    const ATE::ICharFeatures features = run.GetUniqueCharFeatures();
    const std::optional<double> size = SizeOf(features);
    if (!size) return false;
    bool leadingAssigned = false;
    const double leading = features.GetLeading(&leadingAssigned);
    ATE::ICharFeatures scaled;
    scaled.SetFontSize(*size * factor);
    if (leadingAssigned) scaled.SetLeading(leading * factor);
    run.ReplaceOrAddLocalCharFeatures(scaled);
  }
  return true;
}

}  // namespace

bool GetMinMaxFontSize(const ATE::ITextRange& range, double& smallest, double& largest) {
  try {
    bool read = false;
    for (const ATE::ITextRange& run : RunsOf(range)) {
      const std::optional<double> size = SizeOf(run.GetUniqueCharFeatures());
      if (!size) return false;
      smallest = read ? std::min(smallest, *size) : *size;
      largest = read ? std::max(largest, *size) : *size;
      read = true;
    }
    return read;
  } catch (...) {
    return false;
  }
}

bool ScaleTextRange(const ATE::ITextRange& range, double factor) {
  if (!(factor > 0)) return false;
  try {
    const ReflowSuspended suspended(range.GetStory());
    return ScaleEachRun(range, factor);
  } catch (...) {
    return false;
  }
}

LocalCharFeaturesKept::LocalCharFeaturesKept(const ATE::ITextRange& range) : range_(range.Clone()) {
  for (const ATE::ITextRange& run : RunsOf(range))
    kept_.push_back({run.GetStart(), run.GetEnd(), run.GetUniqueLocalCharFeatures()});
}

void LocalCharFeaturesKept::Restore() const {
  ATE::ITextRange run = range_.Clone();
  for (const KeptRun& kept : kept_) {
    run.SetRange(kept.start, kept.end);
    run.SetLocalCharFeatures(kept.features);
  }
}

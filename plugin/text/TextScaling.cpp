#include "TextScaling.h"

#include <algorithm>

namespace {

// The one character at the story position, in the range's story.
ATE::ITextRange CharacterAt(const ATE::ITextRange& range, int32_t position) {
  ATE::ITextRange character = range.Clone();
  character.SetRange(position, position + 1);
  return character;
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
    } catch (const ATE::Exception&) {
    }
  }

 private:
  ATE::IStory story_;
};

// Scales each character's size and assigned leading; false at the first one without a size.
bool ScaleEachCharacter(const ATE::ITextRange& range, double factor) {
  for (int32_t position = range.GetStart(); position < range.GetEnd(); ++position) {
    ATE::ITextRange character = CharacterAt(range, position);
    const ATE::ICharFeatures features = character.GetUniqueCharFeatures();
    bool sizeAssigned = false, leadingAssigned = false;
    const double size = features.GetFontSize(&sizeAssigned);
    if (!sizeAssigned || !(size > 0)) return false;
    const double leading = features.GetLeading(&leadingAssigned);
    ATE::ICharFeatures scaled;
    scaled.SetFontSize(size * factor);
    if (leadingAssigned) scaled.SetLeading(leading * factor);
    character.ReplaceOrAddLocalCharFeatures(scaled);
  }
  return true;
}

}  // namespace

bool GetMinMaxFontSize(const ATE::ITextRange& range, double& smallest, double& largest) {
  try {
    bool read = false;
    for (int32_t position = range.GetStart(); position < range.GetEnd(); ++position) {
      bool assigned = false;
      const double size = CharacterAt(range, position).GetUniqueCharFeatures().GetFontSize(&assigned);
      if (!assigned || !(size > 0)) return false;
      smallest = read ? std::min(smallest, size) : size;
      largest = read ? std::max(largest, size) : size;
      read = true;
    }
    return read;
  } catch (const ATE::Exception&) {
    return false;
  }
}

bool ScaleTextRange(const ATE::ITextRange& range, double factor) {
  if (!(factor > 0)) return false;
  try {
    const ReflowSuspended suspended(range.GetStory());
    return ScaleEachCharacter(range, factor);
  } catch (const ATE::Exception&) {
    return false;
  }
}

LocalCharFeaturesKept::LocalCharFeaturesKept(const ATE::ITextRange& range)
    : range_(range.Clone()), start_(range.GetStart()) {
  for (int32_t position = start_; position < range.GetEnd(); ++position)
    features_.push_back(CharacterAt(range, position).GetUniqueLocalCharFeatures());
}

void LocalCharFeaturesKept::Restore() const {
  for (size_t i = 0; i < features_.size(); ++i)
    CharacterAt(range_, start_ + int32_t(i)).SetLocalCharFeatures(features_[i]);
}

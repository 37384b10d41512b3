#include "StoryCharacters.h"

#include "NamedStyles.h"
#include "model/Document.h"
#include "model/Edit.h"

namespace host {
namespace {

const CharRun* RunOf(const StoryObject& story, int32_t position) { return RunAt(story.characters, position); }

// The features of the run: local, or over those of its named style.
CharFeatures FeaturesOf(const StoryObject& story, const CharRun& run, bool localOnly) {
  if (localOnly || story.document == nullptr) return run.features;
  const NamedCharStyle* style = FindCharStyle(story.document->textStyles, run.style);
  return Overlay(style != nullptr ? style->features : CharFeatures{}, run.features);
}

}  // namespace

CharFeatures LocalCharFeaturesAt(const StoryObject& story, int32_t position) {
  const CharRun* run = RunOf(story, position);
  return run != nullptr ? run->features : CharFeatures{};
}

CharFeatures EffectiveCharFeaturesAt(const StoryObject& story, int32_t position) {
  const CharRun* run = RunOf(story, position);
  return run != nullptr ? FeaturesOf(story, *run, false) : CharFeatures{};
}

std::u16string CharStyleAt(const StoryObject& story, int32_t position) {
  const CharRun* run = RunOf(story, position);
  return run != nullptr ? run->style : std::u16string{};
}

CharFeatures UniqueCharFeatures(const StoryObject& story, int32_t start, int32_t end, bool localOnly) {
  if (end <= start) {
    const CharRun* run = RunOf(story, start > 0 ? start - 1 : 0);
    return run != nullptr ? FeaturesOf(story, *run, localOnly) : CharFeatures{};
  }
  std::optional<CharFeatures> unique;
  int32_t runStart = 0;
  for (const CharRun& run : story.characters) {
    const int32_t runEnd = runStart + run.length;
    if (runEnd > start && runStart < end) {
      CharFeatures features = FeaturesOf(story, run, localOnly);
      unique = unique ? Common(*unique, features) : features;
    }
    runStart = runEnd;
  }
  return unique.value_or(CharFeatures{});
}

void SetCharRuns(StoryObject& story, CharRuns runs) {
  if (runs == story.characters) return;
  Apply(story.document, [story = Ref<StoryObject>(&story), other = std::move(runs)]() mutable {
    std::swap(story->characters, other);
  });
}

void ReplaceOrAddLocalCharFeatures(StoryObject& story, int32_t start, int32_t end, const CharFeatures& features) {
  SetCharRuns(story, ChangeRuns(story.characters, start, end,
                                [&](CharRun& run) { run.features = Overlay(run.features, features); }));
}

void SetCharStyle(StoryObject& story, int32_t start, int32_t end, const std::u16string& name) {
  SetCharRuns(story, ChangeRuns(story.characters, start, end, [&](CharRun& run) { run.style = name; }));
}

}  // namespace host

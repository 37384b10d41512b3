#include "StoryCharacters.h"

#include <algorithm>
#include <iterator>

#include "Fonts.h"
#include "NamedStyles.h"
#include "model/Document.h"
#include "model/Edit.h"

namespace host {
namespace {

const CharRun* RunOf(const StoryObject& story, int32_t position) { return RunAt(story.characters, position); }

// The features of the run (none in an empty story): local, or over those of its named style and
// the defaults.
CharFeatures FeaturesOf(const StoryObject& story, const CharRun* run, bool localOnly) {
  if (localOnly) return run != nullptr ? run->features : CharFeatures{};
  if (run == nullptr) return DefaultCharFeatures();
  const NamedCharStyle* style =
      story.document != nullptr ? FindCharStyle(story.document->textStyles, run->style) : nullptr;
  return Overlay(style != nullptr ? Overlay(DefaultCharFeatures(), style->features) : DefaultCharFeatures(),
                 run->features);
}

// Calls visit(run, start, end) for each run that holds characters of [start, end), with the part
// of the span it holds; none for an empty span.
template <typename Visit>
void VisitRunsIn(const StoryObject& story, int32_t start, int32_t end, Visit visit) {
  if (end <= start) return;
  int32_t runStart = 0;
  for (const CharRun& run : story.characters) {
    const int32_t runEnd = runStart + run.length;
    if (runEnd > start && runStart < end) visit(run, std::max(runStart, start), std::min(runEnd, end));
    if (runEnd >= end) return;
    runStart = runEnd;
  }
}

// The runs from the one before the run holding `start` to the one after the run holding the
// last character before `end`, as indexes [first, last), with the text position where `first` starts.
struct RunStretch {
  size_t first = 0;
  size_t last = 0;
  int32_t firstStart = 0;
};

RunStretch StretchAround(const CharRuns& runs, int32_t start, int32_t end) {
  RunStretch stretch;
  while (stretch.first + 1 < runs.size() && stretch.firstStart + runs[stretch.first].length <= start)
    stretch.firstStart += runs[stretch.first++].length;
  stretch.last = stretch.first;
  for (int32_t lastEnd = stretch.firstStart + runs[stretch.first].length;
       stretch.last + 1 < runs.size() && lastEnd < end;)
    lastEnd += runs[++stretch.last].length;
  if (stretch.first > 0) stretch.firstStart -= runs[--stretch.first].length;
  stretch.last = std::min(stretch.last + 2, runs.size());
  return stretch;
}

// Puts `other` in place of the `count` runs from `first`, keeping those it takes out in `other`
// and their number in `count`: done twice, it leaves the runs as they were.
void SwapRuns(CharRuns& all, std::ptrdiff_t first, std::ptrdiff_t& count, CharRuns& other) {
  const auto at = all.begin() + first;
  if (std::ptrdiff_t(other.size()) == count) {
    std::swap_ranges(other.begin(), other.end(), at);
    return;
  }
  CharRuns removed(std::make_move_iterator(at), std::make_move_iterator(at + count));
  all.erase(at, at + count);
  all.insert(all.begin() + first, std::make_move_iterator(other.begin()), std::make_move_iterator(other.end()));
  count = std::ptrdiff_t(other.size());
  other = std::move(removed);
}

// The change that swaps all of the story's runs with `runs`.
UndoHistory::Change SwapOfAllRuns(StoryObject& story, CharRuns runs) {
  return [story = Ref<StoryObject>(&story), other = std::move(runs)]() mutable { std::swap(story->characters, other); };
}

// A second change of the story's runs in a row turns the record of the first, which holds only
// the runs it touched, into one of all the runs as they were before it: that one record then
// takes back the whole series, however long (a size change per character of a range, say).
void JoinRunChanges(StoryObject& story) {
  if (story.document == nullptr) return;
  UndoHistory& history = story.document->history;
  UndoHistory::Change* first = history.LastChangeOf(&story);
  if (first == nullptr) return;
  (*first)();
  CharRuns before = story.characters;
  (*first)();
  history.ReplaceLastChange(SwapOfAllRuns(story, std::move(before)), &story.characters);
}

// Changes the runs over [start, end) where they stand: only the runs the range touches and their
// two neighbours are copied, changed, merged and recorded, so that changing a character costs
// about the same in a story of many runs as in a story of few; a series of changes in a row
// shares one record.
template <typename Change>
void ChangeCharRuns(StoryObject& story, int32_t start, int32_t end, Change change) {
  const CharRuns& runs = story.characters;
  if (runs.empty()) return;
  const RunStretch stretch = StretchAround(runs, start, end);
  const CharRuns before(runs.begin() + std::ptrdiff_t(stretch.first), runs.begin() + std::ptrdiff_t(stretch.last));
  CharRuns after = ChangeRuns(before, start - stretch.firstStart, end - stretch.firstStart, change);
  if (after == before) return;
  const auto first = std::ptrdiff_t(stretch.first);
  auto count = std::ptrdiff_t(before.size());
  JoinRunChanges(story);
  if (ApplyJoined(story.document, &story.characters, [&] { SwapRuns(story.characters, first, count, after); })) return;
  Apply(
      story.document,
      [story = Ref<StoryObject>(&story), first, count, other = std::move(after)]() mutable {
        SwapRuns(story->characters, first, count, other);
      },
      &story);
}

}  // namespace

const CharFeatures& DefaultCharFeatures() {
  static const CharFeatures defaults = [] {
    CharFeatures features;
    features.font = kDefaultFontName;
    features.fontSize = 12;
    features.autoLeading = true;
    return features;
  }();
  return defaults;
}

CharFeatures LocalCharFeaturesAt(const StoryObject& story, int32_t position) {
  return FeaturesOf(story, RunOf(story, position), true);
}

CharFeatures EffectiveCharFeaturesAt(const StoryObject& story, int32_t position) {
  return FeaturesOf(story, RunOf(story, position), false);
}

std::u16string CharStyleAt(const StoryObject& story, int32_t position) {
  const CharRun* run = RunOf(story, position);
  return run != nullptr ? run->style : std::u16string{};
}

CharFeatures UniqueCharFeatures(const StoryObject& story, int32_t start, int32_t end, bool localOnly) {
  if (end <= start) return FeaturesOf(story, RunOf(story, start > 0 ? start - 1 : 0), localOnly);
  std::optional<CharFeatures> unique;
  VisitRunsIn(story, start, end, [&](const CharRun& run, int32_t, int32_t) {
    CharFeatures features = FeaturesOf(story, &run, localOnly);
    unique = unique ? Common(*unique, features) : features;
  });
  return unique.value_or(CharFeatures{});
}

std::vector<std::pair<int32_t, int32_t>> CharRunSpans(const StoryObject& story, int32_t start, int32_t end) {
  std::vector<std::pair<int32_t, int32_t>> spans;
  VisitRunsIn(story, start, end,
              [&](const CharRun&, int32_t spanStart, int32_t spanEnd) { spans.emplace_back(spanStart, spanEnd); });
  return spans;
}

void SetCharRuns(StoryObject& story, CharRuns runs) {
  if (runs == story.characters) return;
  Apply(story.document, SwapOfAllRuns(story, std::move(runs)), &story.characters);
}

void ReplaceOrAddLocalCharFeatures(StoryObject& story, int32_t start, int32_t end, const CharFeatures& features) {
  ChangeCharRuns(story, start, end, [&](CharRun& run) { run.features = Overlay(run.features, features); });
}

void ClearLocalCharFeatures(StoryObject& story, int32_t start, int32_t end) {
  ChangeCharRuns(story, start, end, [](CharRun& run) { run.features = {}; });
}

void SetLocalCharFeatures(StoryObject& story, int32_t start, int32_t end, const CharFeatures& features) {
  ChangeCharRuns(story, start, end, [&](CharRun& run) { run.features = features; });
}

void SetCharStyle(StoryObject& story, int32_t start, int32_t end, const std::u16string& name) {
  ChangeCharRuns(story, start, end, [&](CharRun& run) { run.style = name; });
}

}  // namespace host

#include "StoryEdits.h"

#include <algorithm>
#include <vector>

#include "ParagraphFeatures.h"
#include "model/Edit.h"

TextRangeObject::~TextRangeObject() {
  if (story) story->ranges.erase(this);
}

namespace host {
namespace {

// Paragraph values [first + 1, first + removed] drop out; `added` copies of the first's follow it.
template <typename T>
void KeepInStep(std::vector<T>& values, int32_t first, int32_t removed, int32_t added) {
  if (values.size() <= size_t(first)) return;  // the paragraphs from here on have nothing assigned
  const auto from = values.begin() + first + 1;
  values.erase(from, values.begin() + std::min<std::ptrdiff_t>(first + 1 + removed, std::ssize(values)));
  values.insert(values.begin() + first + 1, size_t(added), values[size_t(first)]);
}

int32_t CarriageReturns(std::u16string_view text) { return int32_t(std::count(text.begin(), text.end(), u'\r')); }

int32_t MovedPosition(int32_t position, bool isEnd, int32_t start, int32_t removed, int32_t added) {
  if (position < start) return position;
  if (position >= start + removed && (position > start || isEnd)) return position + added - removed;
  return isEnd ? start + added : start;  // inside the replaced span, or a start at an insertion
}

// One replacement, undone and redone by applying it again: it puts `held` in place of the
// `length` units at `start`, keeping what it took out, and swaps in the runs and paragraph values
// that go with the other text.
struct StoryTextSwap {
  Ref<StoryObject> story;
  int32_t start = 0;
  int32_t length = 0;
  std::u16string held;
  CharRuns runs;
  std::vector<ParaFeatures> paragraphs;
  std::vector<std::u16string> paragraphStyles;

  void operator()() {
    StoryObject& edited = *story;
    std::u16string out = edited.text.substr(size_t(start), size_t(length));
    edited.text.replace(size_t(start), size_t(length), held);
    const auto added = static_cast<int32_t>(held.size());
    for (TextRangeObject* range : edited.ranges) {
      range->start = MovedPosition(range->start, false, start, length, added);
      range->end = std::max(range->start, MovedPosition(range->end, true, start, length, added));
    }
    std::swap(edited.characters, runs);
    std::swap(edited.paragraphs, paragraphs);
    std::swap(edited.paragraphStyles, paragraphStyles);
    length = added;
    held = std::move(out);
  }
};

// The source's runs over [start, end): plain ones when the source holds none.
CharRuns RunsOf(const StoryObject& source, int32_t start, int32_t end) {
  CharRuns runs = source.characters;
  const size_t first = SplitRunsAt(runs, start);
  const size_t last = SplitRunsAt(runs, end);
  if (first >= last) return PlainRuns(end - start);
  return {runs.begin() + std::ptrdiff_t(first), runs.begin() + std::ptrdiff_t(last)};
}

// The story's paragraph values with those the copied paragraphs bring: `added` new ones after
// `first` (and `first` itself when `replaceFirst`), taken from source paragraphs from `from` on.
template <typename T, typename Read>
std::vector<T> CopiedParagraphs(std::vector<T> values, int32_t count, int32_t first, bool replaceFirst, int32_t added,
                                int32_t from, Read read) {
  values.resize(size_t(count));
  if (replaceFirst) values[size_t(first)] = read(from);
  std::vector<T> brought;
  for (int32_t i = 1; i <= added; ++i) brought.push_back(read(from + i));
  values.insert(values.begin() + first + 1, brought.begin(), brought.end());
  while (!values.empty() && values.back() == T{}) values.pop_back();
  return values;
}

}  // namespace

Ref<TextRangeObject> NewRange(StoryObject& story, int32_t start, int32_t end) {
  auto range = MakeRef<TextRangeObject>();
  range->story = Ref<StoryObject>(&story);
  range->start = start;
  range->end = end;
  story.ranges.insert(range.get());
  return range;
}

void ReplaceStoryText(StoryObject& story, int32_t start, int32_t end, const std::u16string& text) {
  const auto size = static_cast<int32_t>(story.text.size());
  start = std::clamp(start, 0, size);
  end = std::clamp(end, start, size);
  if (start == end && text.empty()) return;
  const int32_t first = ParagraphAt(story.text, start);
  const int32_t removed = CarriageReturns(std::u16string_view(story.text).substr(size_t(start), size_t(end - start)));
  const int32_t added = CarriageReturns(text);

  StoryTextSwap swap;
  swap.story = Ref<StoryObject>(&story);
  swap.start = start;
  swap.length = end - start;
  swap.held = text;
  swap.runs = story.characters;
  RemoveFromRuns(swap.runs, start, end);
  InsertIntoRuns(swap.runs, start, static_cast<int32_t>(text.size()));
  swap.paragraphs = story.paragraphs;
  KeepInStep(swap.paragraphs, first, removed, added);
  swap.paragraphStyles = story.paragraphStyles;
  KeepInStep(swap.paragraphStyles, first, removed, added);
  Apply(story.document, std::move(swap));
}

void InsertStoryCopy(StoryObject& story, int32_t at, const StoryObject& source, int32_t start, int32_t end) {
  const auto sourceSize = static_cast<int32_t>(source.text.size());
  start = std::clamp(start, 0, sourceSize);
  end = std::clamp(end, start, sourceSize);
  if (start == end) return;
  at = std::clamp(at, 0, static_cast<int32_t>(story.text.size()));
  const std::u16string text = source.text.substr(size_t(start), size_t(end - start));
  const int32_t first = ParagraphAt(story.text, at);
  const bool atParagraphStart = at == 0 || story.text[size_t(at) - 1] == u'\r';
  const int32_t count = ParagraphCount(story.text);
  const int32_t added = CarriageReturns(text);
  const int32_t from = ParagraphAt(source.text, start);

  StoryTextSwap swap;
  swap.story = Ref<StoryObject>(&story);
  swap.start = at;
  swap.held = text;
  swap.runs = story.characters;
  const CharRuns copied = RunsOf(source, start, end);
  const size_t split = SplitRunsAt(swap.runs, at);
  swap.runs.insert(swap.runs.begin() + std::ptrdiff_t(split), copied.begin(), copied.end());
  MergeRuns(swap.runs);
  swap.paragraphs = CopiedParagraphs(story.paragraphs, count, first, atParagraphStart, added, from,
                                     [&](int32_t i) { return LocalParaFeatures(source, i); });
  swap.paragraphStyles = CopiedParagraphs(story.paragraphStyles, count, first, atParagraphStart, added, from,
                                          [&](int32_t i) { return ParagraphStyleOf(source, i); });
  Apply(story.document, std::move(swap));
}

}  // namespace host

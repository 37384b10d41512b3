/*
 * Ties text frames to stories from both sides: a frame's content refers to its story, and the
 * story lists its frames in thread order. A thread is that list filtered by tree, and layout tells
 * which text a frame shows. Joining threads moves frames onto one story, while copying a frame
 * cuts its shown text into a new one.
 */
#include "Story.h"

#include <algorithm>

#include "Layout.h"
#include "ParagraphFeatures.h"
#include "model/Art.h"
#include "model/Tree.h"

namespace host {

namespace {

Ref<StoryObject>& StoryOf(ArtObject& frame) { return frame.As<TextContent>().story; }
const StoryObject& StoryOf(const ArtObject& frame) { return *frame.As<TextContent>().story; }

// The values of `count` paragraphs from `first`, as far as the list holds them.
template <typename T>
std::vector<T> Slice(const std::vector<T>& values, size_t first, size_t count) {
  // Clamping `first` before the subtraction keeps it from wrapping; from a list of 2, first 1 and
  // count 3 give one value.
  first = std::min(first, values.size());
  count = std::min(count, values.size() - first);
  return {values.begin() + std::ptrdiff_t(first), values.begin() + std::ptrdiff_t(first + count)};
}

}  // namespace

// Lists the frame in the story; pointing the frame back at the story is left to the caller.
Ref<StoryObject> NewStory(ArtObject& frame, std::u16string text) {
  auto story = MakeRef<StoryObject>();
  story->document = frame.document;
  story->characters = PlainRuns(static_cast<int32_t>(text.size()));
  story->text = std::move(text);
  story->frames.push_back(&frame);
  return story;
}

std::vector<ArtObject*> ThreadIn(const StoryObject& story, const ArtObject& top) {
  std::vector<ArtObject*> thread;
  for (ArtObject* frame : story.frames)
    if (&TopOfTree(*frame) == &top) thread.push_back(frame);
  return thread;
}

const ArtObject* PreviousInThread(const ArtObject& frame) {
  const ArtObject* previous = nullptr;
  for (const ArtObject* threaded : ThreadIn(StoryOf(frame), TopOfTree(frame))) {
    if (threaded == &frame) return previous;
    previous = threaded;
  }
  return nullptr;
}

std::pair<int32_t, int32_t> FrameSpan(const ArtObject& frame) { return ShownSpan(StoryOf(frame), frame); }

bool ContinueThread(ArtObject& last, ArtObject& next) {
  Ref<StoryObject> into = StoryOf(last);
  // This reference keeps the story, and the list looped over below, alive while its frames switch
  // to the other story.
  Ref<StoryObject> from = StoryOf(next);
  bool fits = into != from && into->frames.back() == &last && from->frames.front() == &next && from->text.empty();
  if (!fits) return false;
  for (ArtObject* frame : from->frames) {
    into->frames.push_back(frame);
    StoryOf(*frame) = into;
  }
  return true;
}

void GiveOwnStory(ArtObject& copy, const ArtObject& source) {
  const auto [start, end] = FrameSpan(source);
  const StoryObject& from = StoryOf(source);
  Ref<StoryObject> own = NewStory(copy, from.text.substr(start, end - start));
  // A span that starts inside a paragraph takes that paragraph's features for its first piece.
  const auto first = size_t(ParagraphAt(from.text, start));
  const auto count = size_t(ParagraphCount(own->text));
  own->paragraphs = Slice(from.paragraphs, first, count);
  own->paragraphStyles = Slice(from.paragraphStyles, first, count);
  own->characters = from.characters;
  // The tail goes first, so `start` and `end` still hold: for [3, 7) of 10 units, [7, 10) and then
  // [0, 3) go, leaving 4.
  RemoveFromRuns(own->characters, end, static_cast<int32_t>(from.text.size()));
  RemoveFromRuns(own->characters, 0, start);
  StoryOf(copy) = std::move(own);
}

}  // namespace host

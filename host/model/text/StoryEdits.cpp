#include "StoryEdits.h"

#include <algorithm>
#include <tuple>

#include "ParagraphFeatures.h"
#include "model/Edit.h"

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

}  // namespace

void ReplaceStoryText(StoryObject& story, int32_t start, int32_t end, const std::u16string& text) {
  const auto size = static_cast<int32_t>(story.text.size());
  start = std::clamp(start, 0, size);
  end = std::clamp(end, start, size);
  const int32_t first = ParagraphAt(story.text, start);
  const int32_t removed = CarriageReturns(std::u16string_view(story.text).substr(size_t(start), size_t(end - start)));
  const int32_t added = CarriageReturns(text);

  std::u16string newText = story.text;
  newText.replace(size_t(start), size_t(end - start), text);
  CharRuns runs = story.characters;
  RemoveFromRuns(runs, start, end);
  InsertIntoRuns(runs, start, static_cast<int32_t>(text.size()));
  std::vector<ParaFeatures> paragraphs = story.paragraphs;
  KeepInStep(paragraphs, first, removed, added);
  std::vector<std::u16string> styles = story.paragraphStyles;
  KeepInStep(styles, first, removed, added);

  auto state = std::make_tuple(std::move(newText), std::move(runs), std::move(paragraphs), std::move(styles));
  Apply(story.document, [story = Ref<StoryObject>(&story), other = std::move(state)]() mutable {
    std::swap(story->text, std::get<0>(other));
    std::swap(story->characters, std::get<1>(other));
    std::swap(story->paragraphs, std::get<2>(other));
    std::swap(story->paragraphStyles, std::get<3>(other));
  });
}

}  // namespace host

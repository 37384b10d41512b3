/*
 * Works out which paragraphs a stretch of text touches, and reads or changes the features and
 * style names held for them. A paragraph's number is the count of carriage returns before it, and
 * it indexes the story's two per-paragraph lists. Either list may be shorter than the paragraph
 * count; what lies past its end counts as default. Effective features lay the local ones over
 * those of the named style, and the setters all go through ChangeParagraphs.
 */
#include "ParagraphFeatures.h"

#include <algorithm>

#include "FeatureSets.h"
#include "NamedStyles.h"
#include "model/Document.h"
#include "model/Edit.h"

namespace host {
namespace {

// Overlay and Common both go through the members listed here, so a new member of ParaFeatures must
// be added for them to handle it.
template <typename Visit>
void ForEachParaFeature(Visit&& visit) {
  visit(&ParaFeatures::composerEngine);
  visit(&ParaFeatures::paragraphDirection);
  visit(&ParaFeatures::justification);
  visit(&ParaFeatures::firstLineIndent);
  visit(&ParaFeatures::everyLineComposer);
  visit(&ParaFeatures::defaultCharFeatures);
}

constexpr auto kEveryParaFeature = [](auto visit) { ForEachParaFeature(visit); };

// Gives every paragraph [first, last] its new value, growing the list where a value that is not
// the default must be held. The story is held by the change, which may outlive every frame that
// shows it.
template <typename T, typename Change>
void ChangeParagraphs(StoryObject& story, std::vector<T> StoryObject::*list, int32_t start, int32_t end,
                      Change change) {
  const auto [first, last] = ParagraphsOf(story.text, start, end);
  std::vector<T> values = story.*list;
  if (values.size() <= size_t(last)) values.resize(size_t(last) + 1);
  for (int32_t i = first; i <= last; ++i) change(values[size_t(i)]);
  while (!values.empty() && values.back() == T{}) values.pop_back();
  // Comparing after the trim matters: clearing paragraph 3 when only paragraph 0 holds a value
  // grows the list to 4, trims it back to 1 and makes no change.
  if (values == story.*list) return;
  // The swap leaves the old list in `other`, so running the change a second time brings it back.
  Apply(story.document, [story = Ref<StoryObject>(&story), list, other = std::move(values)]() mutable {
    std::swap((*story).*list, other);
  });
}

}  // namespace

int32_t ParagraphCount(const std::u16string& text) {
  return static_cast<int32_t>(std::count(text.begin(), text.end(), u'\r')) + 1;
}

// A carriage return belongs to the paragraph it ends: in "ab\rcd" position 2 is in paragraph 0 and
// position 3 in paragraph 1. Positions outside the text are clamped to it.
int32_t ParagraphAt(const std::u16string& text, int32_t position) {
  const auto end = text.begin() + std::clamp<std::ptrdiff_t>(position, 0, std::ssize(text));
  return static_cast<int32_t>(std::count(text.begin(), end, u'\r'));
}

// The last character counts, not `end`: [0, 3) of "ab\rcd" touches paragraph 0 alone. An empty
// span gives the paragraph at `start`.
std::pair<int32_t, int32_t> ParagraphsOf(const std::u16string& text, int32_t start, int32_t end) {
  const int32_t first = ParagraphAt(text, start);
  return {first, end > start ? ParagraphAt(text, end - 1) : first};
}

// The span takes in the closing carriage return: "ab\rcd" has [0, 3) and [3, 5). A number past the
// last paragraph gives an empty span at the end of the text.
std::pair<int32_t, int32_t> ParagraphSpan(const std::u16string& text, int32_t paragraph) {
  int32_t start = 0;
  for (int32_t i = 0; i < paragraph; ++i) {
    const size_t found = text.find(u'\r', size_t(start));
    if (found == std::u16string::npos) return {int32_t(text.size()), int32_t(text.size())};
    start = int32_t(found) + 1;
  }
  const size_t found = text.find(u'\r', size_t(start));
  return {start, found == std::u16string::npos ? int32_t(text.size()) : int32_t(found) + 1};
}

ParaFeatures Overlay(const ParaFeatures& under, const ParaFeatures& over) {
  return OverlayFeatures(under, over, kEveryParaFeature);
}

ParaFeatures Common(const ParaFeatures& a, const ParaFeatures& b) { return CommonFeatures(a, b, kEveryParaFeature); }

ParaFeatures LocalParaFeatures(const StoryObject& story, int32_t paragraph) {
  if (paragraph < 0 || size_t(paragraph) >= story.paragraphs.size()) return {};
  return story.paragraphs[size_t(paragraph)];
}

std::u16string ParagraphStyleOf(const StoryObject& story, int32_t paragraph) {
  if (paragraph < 0 || size_t(paragraph) >= story.paragraphStyles.size()) return {};
  return story.paragraphStyles[size_t(paragraph)];
}

// Without a document there are no styles to look up, and a name that no style has counts as no
// style; either way only the local features remain.
ParaFeatures EffectiveParaFeatures(const StoryObject& story, int32_t paragraph) {
  if (story.document == nullptr) return LocalParaFeatures(story, paragraph);
  const NamedParaStyle* style = FindParaStyle(story.document->textStyles, ParagraphStyleOf(story, paragraph));
  return Overlay(style != nullptr ? style->features : ParaFeatures{}, LocalParaFeatures(story, paragraph));
}

// Starts from the first paragraph and narrows the result through Common with each further one, so
// a span within one paragraph returns its features as they are.
ParaFeatures UniqueParaFeatures(const StoryObject& story, int32_t start, int32_t end, bool localOnly) {
  const auto [first, last] = ParagraphsOf(story.text, start, end);
  auto features = [&](int32_t i) { return localOnly ? LocalParaFeatures(story, i) : EffectiveParaFeatures(story, i); };
  ParaFeatures unique = features(first);
  for (int32_t i = first + 1; i <= last; ++i) unique = Common(unique, features(i));
  return unique;
}

// Values that `features` leaves unassigned stay as they were, so this can't remove one;
// ClearLocalParaFeatures drops them all.
void SetLocalParaFeatures(StoryObject& story, int32_t start, int32_t end, const ParaFeatures& features) {
  ChangeParagraphs(story, &StoryObject::paragraphs, start, end,
                   [&](ParaFeatures& paragraph) { paragraph = Overlay(paragraph, features); });
}

void ClearLocalParaFeatures(StoryObject& story, int32_t start, int32_t end) {
  ChangeParagraphs(story, &StoryObject::paragraphs, start, end, [](ParaFeatures& paragraph) { paragraph = {}; });
}

// The name is stored without a look at the document's styles, and the paragraphs' local features
// stay in force over the new style.
void SetParagraphStyle(StoryObject& story, int32_t start, int32_t end, const std::u16string& name) {
  ChangeParagraphs(story, &StoryObject::paragraphStyles, start, end, [&](std::u16string& style) { style = name; });
}

}  // namespace host

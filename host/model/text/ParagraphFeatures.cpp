#include "ParagraphFeatures.h"

#include <algorithm>

#include "model/Edit.h"

namespace host {
namespace {

void Assign(ParaFeatures& into, const ParaFeatures& from) {
  if (from.composerEngine) into.composerEngine = from.composerEngine;
  if (from.paragraphDirection) into.paragraphDirection = from.paragraphDirection;
}

// The story is held by the change, which may outlive every frame that shows it.
void SetParagraphs(StoryObject& story, std::vector<ParaFeatures> paragraphs) {
  if (story.paragraphs == paragraphs) return;
  Apply(story.document, [story = Ref<StoryObject>(&story), other = std::move(paragraphs)]() mutable {
    std::swap(story->paragraphs, other);
  });
}

}  // namespace

int32_t ParagraphCount(const std::u16string& text) {
  return static_cast<int32_t>(std::count(text.begin(), text.end(), u'\r')) + 1;
}

int32_t ParagraphAt(const std::u16string& text, int32_t position) {
  const auto end = text.begin() + std::clamp<std::ptrdiff_t>(position, 0, std::ssize(text));
  return static_cast<int32_t>(std::count(text.begin(), end, u'\r'));
}

ParaFeatures LocalParaFeatures(const StoryObject& story, int32_t paragraph) {
  if (paragraph < 0 || size_t(paragraph) >= story.paragraphs.size()) return {};
  return story.paragraphs[size_t(paragraph)];
}

void SetLocalParaFeatures(StoryObject& story, int32_t start, int32_t end, const ParaFeatures& features) {
  const int32_t first = ParagraphAt(story.text, start);
  const int32_t last = end > start ? ParagraphAt(story.text, end - 1) : first;
  std::vector<ParaFeatures> paragraphs = story.paragraphs;
  if (paragraphs.size() <= size_t(last) && features != ParaFeatures{}) paragraphs.resize(size_t(last) + 1);
  for (int32_t i = first; i <= last && size_t(i) < paragraphs.size(); ++i) Assign(paragraphs[size_t(i)], features);
  SetParagraphs(story, std::move(paragraphs));
}

}  // namespace host

#include "LayoutRuns.h"

#include "ParagraphFeatures.h"
#include "Story.h"

namespace host {

// Stories hold no character features yet: every character has the default look and every
// paragraph is left justified without indent.
LayoutRuns LayoutRunsOf(const StoryObject& story) {
  LayoutRuns runs;
  runs.runs.push_back({0, static_cast<int32_t>(story.text.size()), RunLook{}});
  runs.paragraphs.resize(static_cast<size_t>(ParagraphCount(story.text)));
  return runs;
}

}  // namespace host

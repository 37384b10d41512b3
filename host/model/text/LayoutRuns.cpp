/*
 * Boils a story's effective features down to the few measures layout uses. LayoutRunsOf walks the
 * character runs with a running start, turns the features at each run's first character into a
 * RunLook and joins neighbours that look alike, then makes one ParagraphLook per paragraph. The
 * result is a copy that holds no reference to the story.
 */
#include "LayoutRuns.h"

#include <algorithm>
#include <cmath>

#include "ParagraphFeatures.h"
#include "Story.h"
#include "StoryCharacters.h"

namespace host {
namespace {

// A measure that layout can use: finite and above 0; otherwise the default.
double Positive(const std::optional<double>& value, double otherwise) {
  return value && std::isfinite(*value) && *value > 0 ? *value : otherwise;
}
double Finite(const std::optional<double>& value) { return value && std::isfinite(*value) ? *value : 0; }

// Unless autoLeading is explicitly false the leading stays unset, and Leading() works it out from
// the size: 1.2 times 12 points is 14.4.
RunLook RunLookOf(const CharFeatures& features) {
  RunLook look;
  look.font = features.font.value_or(kDefaultFontName);
  look.size = Positive(features.fontSize, look.size);
  // A leading of its own counts only where automatic leading is off.
  if (features.autoLeading == false && features.leading && std::isfinite(*features.leading))
    look.leading = std::max(0.0, *features.leading);
  look.tracking = features.tracking.value_or(0);
  look.horizontalScale = Positive(features.horizontalScale, 1);
  look.baselineShift = Finite(features.baselineShift);
  return look;
}

ParagraphLook ParagraphLookOf(const ParaFeatures& features) {
  ParagraphLook look;
  const int32_t justification = features.justification.value_or(0);
  look.justification = justification >= 0 && justification < kJustificationCount ? justification : 0;
  look.firstLineIndent = Finite(features.firstLineIndent);
  return look;
}

}  // namespace

LayoutRuns LayoutRunsOf(const StoryObject& story) {
  LayoutRuns runs;
  int32_t start = 0;
  for (const CharRun& run : story.characters) {
    const int32_t end = start + run.length;
    RunLook look = RunLookOf(EffectiveCharFeaturesAt(story, start));
    // Runs that differ only in features RunLook does not hold join here: lengths 3 and 2 with
    // equal looks give one run [0, 5).
    if (!runs.runs.empty() && runs.runs.back().look == look) runs.runs.back().end = end;
    else runs.runs.push_back({start, end, std::move(look)});
    start = end;
  }
  if (runs.runs.empty()) runs.runs.push_back({0, 0, RunLookOf(EffectiveCharFeaturesAt(story, 0))});
  // Empty text still counts as one paragraph, so this list is never empty.
  const int32_t paragraphs = ParagraphCount(story.text);
  runs.paragraphs.reserve(size_t(paragraphs));
  for (int32_t i = 0; i < paragraphs; ++i) runs.paragraphs.push_back(ParagraphLookOf(EffectiveParaFeatures(story, i)));
  return runs;
}

}  // namespace host

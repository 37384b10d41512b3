// Character features of stories: each value assigned or not. A story holds its characters' local
// features as runs that cover its text; text edits keep the runs in step with the characters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Paint.h"

namespace host {

struct CharFeatures {
  std::optional<std::string> font;  // PostScript name
  std::optional<double> fontSize;
  std::optional<bool> fill;  // the fill switched on
  std::optional<Color> fillColor;
  std::optional<bool> stroke;  // the stroke switched on
  std::optional<Color> strokeColor;
  std::optional<double> leading;
  std::optional<bool> autoLeading;
  std::optional<int32_t> directionOverride;      // 0 default, 1 left to right, 2 right to left
  std::optional<int32_t> baselineOption;         // 0 normal, 1 superscript, 2 subscript
  std::optional<int32_t> strikethroughPosition;  // 0 off, 1 x-height, 2 em box
  std::optional<int32_t> underlinePosition;      // 0 off, 1 right in horizontal text, 2 left
  std::optional<double> lineWidth;
  std::optional<int32_t> lineJoin;  // 0 miter, 1 round, 2 bevel
  std::optional<bool> overprintFill;
  std::optional<bool> overprintStroke;
  std::optional<int32_t> tracking;
  std::optional<int32_t> autoKernType;  // 0 none, 1 metric, 2 optical, 3 metric for Roman only
  std::optional<double> baselineShift;
  std::optional<double> horizontalScale;
  std::optional<double> verticalScale;
  std::optional<double> rotation;
  std::optional<int32_t> language;
  friend bool operator==(const CharFeatures&, const CharFeatures&) = default;
};

// Calls visit(member pointer) for every value of the features, so that one loop serves them all.
template <typename Visit>
void ForEachCharFeature(Visit&& visit) {
  visit(&CharFeatures::font);
  visit(&CharFeatures::fontSize);
  visit(&CharFeatures::fill);
  visit(&CharFeatures::fillColor);
  visit(&CharFeatures::stroke);
  visit(&CharFeatures::strokeColor);
  visit(&CharFeatures::leading);
  visit(&CharFeatures::autoLeading);
  visit(&CharFeatures::directionOverride);
  visit(&CharFeatures::baselineOption);
  visit(&CharFeatures::strikethroughPosition);
  visit(&CharFeatures::underlinePosition);
  visit(&CharFeatures::lineWidth);
  visit(&CharFeatures::lineJoin);
  visit(&CharFeatures::overprintFill);
  visit(&CharFeatures::overprintStroke);
  visit(&CharFeatures::tracking);
  visit(&CharFeatures::autoKernType);
  visit(&CharFeatures::baselineShift);
  visit(&CharFeatures::horizontalScale);
  visit(&CharFeatures::verticalScale);
  visit(&CharFeatures::rotation);
  visit(&CharFeatures::language);
}

// `over`'s assigned values over those of `under`.
CharFeatures Overlay(const CharFeatures& under, const CharFeatures& over);
// The values both assign alike; the others unassigned.
CharFeatures Common(const CharFeatures& a, const CharFeatures& b);

// Characters that share local features and a named character style (empty: none).
struct CharRun {
  int32_t length = 0;
  CharFeatures features;
  std::u16string style;
  friend bool operator==(const CharRun&, const CharRun&) = default;
};

// Runs in order; their lengths add up to the text's. Neighbours that look alike are one run.
using CharRuns = std::vector<CharRun>;

// The run that holds the code unit at the position; the last one for the end of the text. Runs
// are never empty while the text is not.
const CharRun* RunAt(const CharRuns& runs, int32_t position);

// The runs over [start, end), each given `change`; neighbours that end up alike are merged.
template <typename Change>
CharRuns ChangeRuns(const CharRuns& runs, int32_t start, int32_t end, Change change);

// Splits the runs at the position (between two runs afterwards) and answers the index of the run
// that starts there.
size_t SplitRunsAt(CharRuns& runs, int32_t position);
// Joins neighbours that look alike and drops empty runs.
void MergeRuns(CharRuns& runs);

// Keeps runs in step with an edit of the text: `count` characters inserted at the position take
// the look of the character before them (the first character's at the start); removed ones drop out.
void InsertIntoRuns(CharRuns& runs, int32_t position, int32_t count);
void RemoveFromRuns(CharRuns& runs, int32_t start, int32_t end);

// Whether a colour the features assign (fill or stroke) passes the test.
template <typename Test>
bool AnyColor(const CharFeatures& features, Test test) {
  return (features.fillColor && test(*features.fillColor)) || (features.strokeColor && test(*features.strokeColor));
}

// Runs that cover a text of `length` units with no features.
CharRuns PlainRuns(int32_t length);

template <typename Change>
CharRuns ChangeRuns(const CharRuns& runs, int32_t start, int32_t end, Change change) {
  CharRuns changed = runs;
  const size_t first = SplitRunsAt(changed, start);
  const size_t last = SplitRunsAt(changed, end);
  for (size_t i = first; i < last; ++i) change(changed[i]);
  MergeRuns(changed);
  return changed;
}

}  // namespace host

// What layout reads of a story's features: per run of characters the font and its measures, per
// paragraph its justification and first-line indent. Layout sees features only through this, so
// it does not depend on how a story stores them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Fonts.h"

struct StoryObject;

namespace host {

struct RunLook {
  std::string font = kDefaultFontName;  // PostScript name
  double size = 12;                     // points
  std::optional<double> leading;        // points; none: automatic
  double autoLeading = 1.2;             // automatic leading, of the size
  double tracking = 0;                  // thousandths of an em, after every character
  double horizontalScale = 1;           // of the glyphs' widths
  double baselineShift = 0;             // points, up
  double Leading() const { return leading.value_or(autoLeading * size); }
  friend bool operator==(const RunLook&, const RunLook&) = default;
};

// Characters [start, end) of the story share one look.
struct LayoutRun {
  int32_t start = 0;
  int32_t end = 0;
  RunLook look;
};

// Justification: 0 left, 1 right, 2 centre, 3 to 6 full with the last line left, right, centred
// or full.
struct ParagraphLook {
  int32_t justification = 0;
  double firstLineIndent = 0;  // points
};

struct LayoutRuns {
  std::vector<LayoutRun> runs;            // in order, covering the text
  std::vector<ParagraphLook> paragraphs;  // one per paragraph
};

// The effective features of the story's characters and paragraphs (an empty story: one empty run
// with the look its text would take). Values layout can't use (a size of 0, a scale below 0)
// take the default.
LayoutRuns LayoutRunsOf(const StoryObject& story);

}  // namespace host

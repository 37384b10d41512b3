// One paragraph measured for layout: each character's advance and vertical measures from its
// shaped glyphs (HarfBuzz, one shaping call per run of one face and look), and where lines may
// break (ICU's line-break rules) or, inside an over-long word, where grapheme clusters meet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "LayoutRuns.h"

namespace host {

struct ShapedParagraph {
  int32_t start = 0;       // story position of the first character
  int32_t contentEnd = 0;  // before the carriage return that ends it, if any
  int32_t end = 0;         // after that carriage return
  // By code unit from `start` to `end`: the advance (the whole cluster's, on its first unit),
  // the height above and below the baseline, and the leading.
  std::vector<double> advance;
  std::vector<double> ascent;
  std::vector<double> descent;
  std::vector<double> leading;
  // By offset from `start`, up to the content's end included: whether a line may end there, and
  // whether a grapheme cluster starts there.
  std::vector<bool> lineBreak;
  std::vector<bool> clusterStart;
  // Whether the unit at the offset is white space that may hang past a line's end.
  std::vector<bool> space;
  // The measures of a line without characters (an empty paragraph): those of the look there.
  double emptyAscent = 0;
  double emptyDescent = 0;
  double emptyLeading = 0;
};

// The paragraph [start, end) of the text; `runs` cover the text.
ShapedParagraph ShapeParagraph(const std::u16string& text, int32_t start, int32_t end,
                               const std::vector<LayoutRun>& runs);

// One shaped glyph: its face and glyph id, the code unit its cluster starts at, and its advance
// and offsets in points (horizontal ones with the look's horizontal scale, before tracking).
struct ShapedGlyph {
  const Face* face = nullptr;
  uint32_t id = 0;
  int32_t cluster = 0;
  double advance = 0;
  double xOffset = 0;
  double yOffset = 0;
};

// The glyphs of [from, to) of the text in one look, shaped as layout shapes them: in the look's
// font, or in the default face for a character that font lacks.
std::vector<ShapedGlyph> ShapeGlyphs(const std::u16string& text, int32_t from, int32_t to, const RunLook& look);

}  // namespace host

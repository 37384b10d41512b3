// Text layout: a story's characters set in lines and the lines placed in its frames. Area text
// fills the part of each line's band that lies inside its frame path, frame after frame along
// the thread; point text sets one line per paragraph from its anchor; text on a path runs along
// the path. What finds no room is overset. Layout is made when asked for and kept with the story
// until the document changes (or, while its reflow is suspended, until reflow resumes).
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "AITypes.h"
#include "model/Art.h"

struct StoryObject;

namespace host {

struct LaidLine {
  int32_t start = 0;  // story positions of its characters, [start, end)
  int32_t end = 0;
  size_t frame = 0;  // index into StoryLayout::frames
  double baseline = 0;
  double ascent = 0;
  double descent = 0;
};

struct StoryLayout {
  std::vector<ArtObject*> frames;  // the thread, in order
  std::vector<LaidLine> lines;     // in story order
  // Characters before this position are laid out; the rest are overset.
  int32_t laidOut = 0;
  // By code unit: where its glyph starts on its line and how far it advances; for text on a path,
  // the distance along the path.
  std::vector<double> x;
  std::vector<double> advance;
};

// The story's layout, made now unless the one kept still holds. While the story's reflow is
// suspended the kept layout stands, unless the text's length changed.
const StoryLayout& LayoutOf(const StoryObject& story);

// The path of an auto-sized area-text frame follows its text: lays the frame's story out, so that
// the path's bottom is where the text ends. Other frames are left alone.
void BringFramePathToText(const ArtObject& frame);

// How often a story was laid out since the process started.
uint64_t LayoutPasses();

// The part of the story the frame shows, as [start, end); an empty span at the end of what is laid
// out for a frame that shows nothing.
std::pair<int32_t, int32_t> ShownSpan(const StoryObject& story, const ArtObject& frame);

// The frame that shows the character and the box of its glyph in document coordinates (y up);
// nullopt for an overset character or a position outside the text.
struct CharacterPlace {
  const ArtObject* frame = nullptr;
  AIRealRect box{};
};
std::optional<CharacterPlace> PlaceOf(const StoryObject& story, int32_t position);

// Where the layout sets a glyph on a line of the frame, `x` along the line and `rise` above its
// baseline: the matrix that takes the glyph's outline (in points, its origin at 0) to the document.
// Point text turns with its frame's matrix; text on a path sits upright at its place on the path.
AIRealMatrix GlyphMatrix(const ArtObject& frame, const LaidLine& line, double x, double rise);

}  // namespace host

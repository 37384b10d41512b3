// "AI ATE Text Util Suite" and "ATE TextLinesIterator Suite": what layout (model/text/Layout.h)
// tells of a story, the bounds of characters and the lines of a frame.
#include <algorithm>

#include "AIATETextUtil.h"
#include "ATETextLines.h"
#include "HostSuites.h"
#include "TextHandles.h"
#include "model/text/Layout.h"

namespace host {
namespace {

// Answers questions about laid-out text from the story's layout: the box around a range's
// characters, and the number and ranges of the lines a frame shows. The two line functions gather
// the frame's lines afresh through LinesOf on each call, so an index taken from CountLines fits
// GetLine only while the layout stays the same. Outputs are written only once the checks have
// passed. RegisterTextLayoutSuites gives both function tables to the registry.
AIErr GetBoundsFromTextRange(ATE::TextRangeRef range, AIRealRect* bounds) {
  if (AIErr err = Fault(kAIATETextUtilSuite.name, "GetBoundsFromTextRange")) return err;
  TextRangeObject* live = Live(range);
  if (live == nullptr) return kInvalidHandleErr;
  // An empty range has no character to measure; refusing it here also ensures that the loop runs
  // and box is set when it is dereferenced below.
  if (bounds == nullptr || live->start >= live->end) return kBadParameterErr;
  std::optional<AIRealRect> box;
  for (int32_t at = live->start; at < live->end; ++at) {
    const std::optional<CharacterPlace> place = PlaceOf(*live->story, at);
    // One character without a place fails the whole call, and the caller's bounds stay untouched
    // because the union is built in a local.
    if (!place) return kNotLaidOutErr;
    if (!box) box = place->box;
    box->left = std::min(box->left, place->box.left);
    box->right = std::max(box->right, place->box.right);
    // Top takes the larger value and bottom the smaller, as y grows upwards: lines at 700..688 and
    // 686..674 join to 700..674.
    box->top = std::max(box->top, place->box.top);
    box->bottom = std::min(box->bottom, place->box.bottom);
  }
  *bounds = *box;
  return kNoErr;
}

const AIATETextUtilSuite kTextUtil = {GetBoundsFromTextRange};

constexpr const char* kLinesSuite = kATETextLinesIteratorSuite.name;

// The lines of the story's layout that the frame shows.
std::vector<LaidLine> LinesOf(const ArtObject& frame) {
  const StoryLayout& layout = LayoutOf(*frame.As<TextContent>().story);
  // Lines name their frame by its position in layout.frames, so the pointer is turned into an
  // index. A frame the layout lacks yields no lines, not an error.
  const auto found = std::find(layout.frames.begin(), layout.frames.end(), &frame);
  std::vector<LaidLine> lines;
  for (const LaidLine& line : layout.lines)
    if (found != layout.frames.end() && line.frame == size_t(found - layout.frames.begin())) lines.push_back(line);
  return lines;
}

AIErr CountLines(ATE::TextFrameRef frame, int32_t* count) {
  if (AIErr err = Fault(kLinesSuite, "CountLines")) return err;
  ArtObject* live = LiveFrame(frame);
  if (live == nullptr) return kInvalidHandleErr;
  if (count == nullptr) return kBadParameterErr;
  *count = static_cast<int32_t>(LinesOf(*live).size());
  return kNoErr;
}

AIErr GetLine(ATE::TextFrameRef frame, int32_t index, ATE::TextRangeRef* line) {
  if (AIErr err = Fault(kLinesSuite, "GetLine")) return err;
  ArtObject* live = LiveFrame(frame);
  if (live == nullptr) return kInvalidHandleErr;
  const std::vector<LaidLine> lines = LinesOf(*live);
  if (line == nullptr || index < 0 || size_t(index) >= lines.size()) return kBadParameterErr;
  *line = HandOutRange(*live->As<TextContent>().story, lines[size_t(index)].start, lines[size_t(index)].end);
  return kNoErr;
}

const ATETextLinesSuite kTextLines = {CountLines, GetLine};

}  // namespace

void RegisterTextLayoutSuites(SuiteRegistry& registry) {
  registry.Register(kAIATETextUtilSuite, &kTextUtil);
  registry.Register(kATETextLinesIteratorSuite, &kTextLines);
}

}  // namespace host

#include "Layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "LayoutRuns.h"
#include "Shaping.h"
#include "Story.h"
#include "model/Document.h"
#include "model/Geometry.h"
#include "model/PathBooleans.h"
#include "model/Tree.h"
#include "model/UndoHistory.h"

namespace host {

struct LayoutCache {
  uint64_t edits = 0;
  StoryLayout layout;
};

namespace {

uint64_t layoutPasses = 0;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The frames that lay the story out: its thread in the document's tree; for a story whose frames
// are all out of the tree (stored copies), the thread in the tree of its first frame.
std::vector<ArtObject*> ThreadOf(const StoryObject& story) {
  if (story.frames.empty()) return {};
  if (story.document != nullptr) {
    std::vector<ArtObject*> thread = ThreadIn(story, story.document->Root());
    if (!thread.empty()) return thread;
  }
  return ThreadIn(story, TopOfTree(*story.frames.front()));
}

// A horizontal stretch [left, right].
struct Span {
  double left = 0;
  double right = 0;
  double Width() const { return right - left; }
};

std::vector<Span> Intersect(const std::vector<Span>& a, const std::vector<Span>& b) {
  std::vector<Span> both;
  for (const Span& x : a)
    for (const Span& y : b) {
      const Span common{std::max(x.left, y.left), std::min(x.right, y.right)};
      if (common.Width() > 0) both.push_back(common);
    }
  return both;
}

// The shape area text flows in: polygons in document coordinates (even-odd inside).
struct AreaShape {
  Polygons polygons;
  double top = 0;
  double bottom = 0;

  // The stretches of the horizontal line at y that lie inside.
  std::vector<Span> At(double y) const {
    std::vector<double> crossings;
    for (const Polygon& polygon : polygons)
      for (size_t i = 0; i < polygon.size(); ++i) {
        const AIRealPoint& p = polygon[i];
        const AIRealPoint& q = polygon[(i + 1) % polygon.size()];
        if ((p.v <= y && y < q.v) || (q.v <= y && y < p.v))
          crossings.push_back(p.h + (y - p.v) / (q.v - p.v) * (q.h - p.h));
      }
    std::sort(crossings.begin(), crossings.end());
    std::vector<Span> spans;
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) spans.push_back({crossings[i], crossings[i + 1]});
    return spans;
  }

  // The widest stretch inside the shape all along the band [low, high] (the leftmost of equals).
  std::optional<Span> Band(double low, double high) const {
    const double nudge = 1e-9 * std::max(1.0, high - low);
    std::vector<Span> spans = At(high - nudge);
    spans = Intersect(spans, At(low + nudge));
    for (const Polygon& polygon : polygons)
      for (const AIRealPoint& p : polygon)
        if (p.v > low && p.v < high) spans = Intersect(spans, At(p.v));
    std::optional<Span> widest;
    for (const Span& span : spans)
      if (!widest || span.Width() > widest->Width()) widest = span;
    return widest;
  }
};

// The frame's shape; nullopt for a frame path beyond the grid of the area operations, whose
// text is then not laid out, as any character that can't be placed.
std::optional<AreaShape> ShapeOf(const TextContent& text) {
  AreaShape shape;
  if (text.path != nullptr) {
    std::optional<Polygons> area = AreaOf(*text.path);
    if (!area) return std::nullopt;
    shape.polygons = std::move(*area);
  } else {
    const AIRealRect& r = text.area;
    shape.polygons = {{Apply(text.matrix, {r.left, r.top}), Apply(text.matrix, {r.right, r.top}),
                       Apply(text.matrix, {r.right, r.bottom}), Apply(text.matrix, {r.left, r.bottom})}};
  }
  shape.top = -kInfinity;
  shape.bottom = kInfinity;
  for (const Polygon& polygon : shape.polygons)
    for (const AIRealPoint& p : polygon) {
      shape.top = std::max(shape.top, p.v);
      shape.bottom = std::min(shape.bottom, p.v);
    }
  return shape;
}

// A growing frame's shape: the stretch across its top, reaching down without end. A frame path
// without area (all its anchors on one line) has no flattened shape, so its anchors give the
// stretch; a path without anchors or beyond the grid gives an empty shape, which takes no text.
AreaShape TallShape(const TextContent& text) {
  const std::optional<AreaShape> flat = ShapeOf(text);
  if (!flat) return {};
  const AreaShape& shape = *flat;
  double left = kInfinity, right = -kInfinity, top = shape.top;
  for (const Polygon& polygon : shape.polygons)
    for (const AIRealPoint& p : polygon) {
      left = std::min(left, p.h);
      right = std::max(right, p.h);
    }
  if (shape.polygons.empty() && text.path != nullptr)
    for (const Segment& segment : text.path->As<PathContent>().segments) {
      left = std::min(left, double(segment.anchor.h));
      right = std::max(right, double(segment.anchor.h));
      top = std::max(top, double(segment.anchor.v));
    }
  if (!(left < right) || !std::isfinite(top)) return {};
  constexpr double kDepth = 1e15;
  AreaShape tall;
  tall.polygons = {{{left, top}, {right, top}, {right, top - kDepth}, {left, top - kDepth}}};
  tall.top = top;
  tall.bottom = top - kDepth;
  return tall;
}

// Moves the anchors on the frame path's lowest edge, with their handles, to the new bottom. The
// lowest edge is found on the anchors themselves: the shape layout reads is flattened, and its
// bottom may differ from theirs in the last digits. The bottom follows the text, which undo and
// redo bring back, so it is set directly, not recorded. A path whose anchors all lie on one line
// has no lowest edge of its own and is left as it is.
void MoveBottom(ArtObject& frame, double bottom) {
  TextContent& text = frame.As<TextContent>();
  if (text.path == nullptr) return;
  std::vector<Segment>& segments = text.path->As<PathContent>().segments;
  if (segments.empty()) return;
  double lowest = kInfinity, highest = -kInfinity;
  for (const Segment& segment : segments) {
    lowest = std::min(lowest, double(segment.anchor.v));
    highest = std::max(highest, double(segment.anchor.v));
  }
  const double shift = bottom - lowest;
  if (highest - lowest < 1e-9 || !std::isfinite(shift) || std::fabs(shift) < 1e-9) return;
  for (Segment& segment : segments) {
    if (std::fabs(segment.anchor.v - lowest) > 1e-9) continue;
    segment.anchor.v += shift;
    segment.in.v += shift;
    segment.out.v += shift;
  }
  text.area.bottom = bottom;
}

// Where the next line of a paragraph ends: at the last break opportunity whose text (spaces at
// the end left out) fits the width; in a word longer than the line, at the last cluster that
// fits; at least one cluster, so that every line makes progress.
int32_t LineEnd(const ShapedParagraph& shaped, int32_t from, double width) {
  const int32_t length = shaped.contentEnd - shaped.start;
  if (from >= length) return length;
  int32_t breakEnd = -1, clusterEnd = -1;
  double inked = 0, run = 0;
  for (int32_t i = from; i < length; ++i) {
    run += shaped.advance[size_t(i)];
    if (!shaped.space[size_t(i)]) inked = run;
    if (inked > width + 1e-9) break;
    const int32_t next = i + 1;
    if (shaped.lineBreak[size_t(next)]) breakEnd = next;
    if (shaped.clusterStart[size_t(next)]) clusterEnd = next;
  }
  if (breakEnd > from) return breakEnd;
  if (clusterEnd > from) return clusterEnd;
  int32_t next = from + 1;
  while (next < length && !shaped.clusterStart[size_t(next)]) ++next;
  return next;
}

class Composer {
 public:
  Composer(const StoryObject& story, StoryLayout& layout) : story_(story), layout_(layout) {}

  void Run() {
    const auto size = story_.text.size();
    layout_.x.assign(size, 0);
    layout_.advance.assign(size, 0);
    layout_.frames = ThreadOf(story_);
    runs_ = LayoutRunsOf(story_);
    layout_.laidOut = static_cast<int32_t>(size);
    if (layout_.frames.empty()) {
      layout_.laidOut = 0;
      return;
    }
    const TextContent& first = layout_.frames.front()->As<TextContent>();
    if (first.kind != TextContent::Kind::Area) return ComposeLine(first);
    StartFrame(0);
    const std::vector<std::pair<int32_t, int32_t>> paragraphs = Paragraphs();
    double emptyLineHeight = 0;
    for (size_t i = 0; i < paragraphs.size(); ++i) {
      const ShapedParagraph shaped = ShapeParagraph(story_.text, paragraphs[i].first, paragraphs[i].second, runs_.runs);
      emptyLineHeight = shaped.emptyAscent + shaped.emptyDescent;
      if (!ComposeArea(shaped, LookOf(i))) break;
    }
    FollowText(emptyLineHeight);
  }

 private:
  // The paragraphs as [start, end), each ending after its carriage return; a text that ends in
  // one has an empty last paragraph.
  std::vector<std::pair<int32_t, int32_t>> Paragraphs() const {
    std::vector<std::pair<int32_t, int32_t>> paragraphs;
    const std::u16string& text = story_.text;
    int32_t start = 0;
    for (int32_t i = 0; i < int32_t(text.size()); ++i)
      if (text[size_t(i)] == u'\r') {
        paragraphs.emplace_back(start, i + 1);
        start = i + 1;
      }
    paragraphs.emplace_back(start, int32_t(text.size()));
    return paragraphs;
  }

  ParagraphLook LookOf(size_t paragraph) const {
    return paragraph < runs_.paragraphs.size() ? runs_.paragraphs[paragraph] : ParagraphLook{};
  }

  void StartFrame(size_t index) {
    frame_ = index;
    const TextContent& text = layout_.frames[index]->As<TextContent>();
    shape_ = GrowsWithText(index) ? TallShape(text) : ShapeOf(text).value_or(AreaShape{});
    baseline_.reset();
  }

  // The last frame of a thread grows with its text when it is auto-sized area text.
  bool GrowsWithText(size_t index) const {
    const TextContent& text = layout_.frames[index]->As<TextContent>();
    return index + 1 == layout_.frames.size() && text.kind == TextContent::Kind::Area && text.autoSize;
  }

  // Brings the bottom of a growing frame to its last line. A frame that holds no line (the text
  // ended in the frames before it) keeps the height of one empty line of the story's end, so
  // that it never closes to a path without area.
  void FollowText(double emptyLineHeight) {
    if (layout_.frames.empty() || !GrowsWithText(layout_.frames.size() - 1)) return;
    ArtObject& frame = *layout_.frames.back();
    const AreaShape shape = TallShape(frame.As<TextContent>());
    if (shape.polygons.empty()) return;
    double bottom = shape.top - emptyLineHeight;
    for (const LaidLine& line : layout_.lines)
      if (line.frame + 1 == layout_.frames.size()) bottom = line.baseline - line.descent;
    MoveBottom(frame, bottom);
  }

  // The line's measures over [from, to) of the paragraph, or its empty-line measures.
  static void Measures(const ShapedParagraph& shaped, int32_t from, int32_t to, LaidLine& line, double& leading) {
    line.ascent = shaped.emptyAscent;
    line.descent = shaped.emptyDescent;
    leading = shaped.emptyLeading;
    if (from >= to) return;
    line.ascent = line.descent = leading = 0;
    for (int32_t i = from; i < to; ++i) {
      line.ascent = std::max(line.ascent, shaped.ascent[size_t(i)]);
      line.descent = std::max(line.descent, shaped.descent[size_t(i)]);
      leading = std::max(leading, shaped.leading[size_t(i)]);
    }
  }

  // Lays out one paragraph of area text; false when the frames have no room left (the rest of
  // the story is overset).
  bool ComposeArea(const ShapedParagraph& shaped, const ParagraphLook& look) {
    const int32_t length = shaped.contentEnd - shaped.start;
    int32_t at = 0;
    do {
      // The line is measured by the character that starts it to find its band, then by all of
      // its characters.
      LaidLine line;
      double leading = 0;
      Measures(shaped, at, std::min(at + 1, length), line, leading);
      const double indent = at == 0 ? look.firstLineIndent : 0;
      const std::optional<Span> span = PlaceLine(line, leading);
      if (!span) {
        layout_.laidOut = shaped.start + at;
        return false;
      }
      int32_t end = LineEnd(shaped, at, span->Width() - indent);
      Measures(shaped, at, end, line, leading);
      const bool last = end >= length;
      if (last) end = shaped.end - shaped.start;  // the carriage return ends the last line
      line.start = shaped.start + at;
      line.end = shaped.start + end;
      line.frame = frame_;
      Justify(shaped, line, *span, indent, look.justification, last);
      layout_.lines.push_back(line);
      at = end;
    } while (at < length);
    return true;
  }

  // Moves the baseline to the next line that fits in a frame of the thread and answers the part of
  // its band inside the frame; nullopt when no frame has room left.
  std::optional<Span> PlaceLine(LaidLine& line, double leading) {
    // A band outside the shape moves the line down by its leading (at least a thousandth of its
    // height, so that a zero leading still moves on), a bounded number of times per frame.
    const double step = std::max(leading, 1e-3 * (line.ascent + line.descent));
    constexpr int kMaxMoves = 100000;
    for (int moves = 0;; ++moves) {
      const double baseline = baseline_ ? *baseline_ - (moves == 0 ? leading : step) : shape_.top - line.ascent;
      if (baseline - line.descent < shape_.bottom - 1e-9 || moves > kMaxMoves || !(step > 0)) {
        if (frame_ + 1 >= layout_.frames.size()) return std::nullopt;
        StartFrame(frame_ + 1);
        moves = -1;
        continue;
      }
      baseline_ = baseline;
      if (std::optional<Span> span = shape_.Band(baseline - line.descent, baseline + line.ascent)) {
        line.baseline = baseline;
        return span;
      }
    }
  }

  // Sets the characters' places along the line: from the left of the band after the indent,
  // moved by the justification; full justification widens the spaces of every line but a
  // paragraph's last (unless it justifies that one too).
  void Justify(const ShapedParagraph& shaped, const LaidLine& line, Span span, double indent, int32_t justification,
               bool lastLine) {
    const int32_t from = line.start - shaped.start, to = std::min(line.end, shaped.contentEnd) - shaped.start;
    double width = 0, inked = 0;
    int32_t spaces = 0, inkedSpaces = 0;
    for (int32_t i = from; i < to; ++i) {
      width += shaped.advance[size_t(i)];
      if (shaped.space[size_t(i)]) {
        ++spaces;
      } else {
        inked = width;
        inkedSpaces = spaces;
      }
    }
    const double room = span.Width() - indent - inked;
    // 0 left, 1 right, 2 centred, 3 full; lines that end a paragraph take their own setting.
    int32_t mode = justification;
    if (justification >= 3) mode = !lastLine || justification == 6 ? 3 : justification - 3;
    double x = span.left + indent + (mode == 1 ? room : mode == 2 ? room / 2 : 0);
    const double stretch = mode == 3 && inkedSpaces > 0 ? room / inkedSpaces : 0;
    for (int32_t i = from; i < line.end - shaped.start; ++i) {
      const int32_t position = shaped.start + i;
      const auto at = size_t(position);
      layout_.x[at] = x;
      layout_.advance[at] = shaped.advance[size_t(i)];
      x += shaped.advance[size_t(i)] + (shaped.space[size_t(i)] && i < to ? stretch : 0);
    }
  }

  // Point text: one line per paragraph from the anchor; text on a path: one line along the path,
  // overset past its end.
  void ComposeLine(const TextContent& text) {
    const bool onPath = text.kind == TextContent::Kind::OnPath;
    const double pathLength = onPath ? PathLength(text) : kInfinity;
    double baseline = text.anchor.v;
    double pen = onPath ? 0 : text.anchor.h;
    const std::vector<std::pair<int32_t, int32_t>> paragraphs = Paragraphs();
    for (size_t i = 0; i < paragraphs.size(); ++i) {
      const ShapedParagraph shaped = ShapeParagraph(story_.text, paragraphs[i].first, paragraphs[i].second, runs_.runs);
      LaidLine line;
      double leading = 0;
      Measures(shaped, 0, shaped.contentEnd - shaped.start, line, leading);
      if (i > 0 && !onPath) baseline -= leading;
      line.start = shaped.start;
      line.end = shaped.end;
      line.baseline = onPath ? 0 : baseline;
      Justify(shaped, line, {pen, pen}, 0, onPath ? 0 : LookOf(i).justification, true);
      if (onPath) {
        pen = EndOf(line, pen);
        for (int32_t at = line.start; at < line.end; ++at)
          if (layout_.x[size_t(at)] + layout_.advance[size_t(at)] > pathLength + 1e-9) {
            layout_.laidOut = line.end = at;
            break;
          }
      }
      layout_.lines.push_back(line);
      if (layout_.laidOut < int32_t(story_.text.size())) return;
    }
  }

  // Where the line's last character ends; `otherwise` for a line without characters.
  double EndOf(const LaidLine& line, double otherwise) const {
    if (line.end == line.start) return otherwise;
    const auto last = size_t(line.end - 1);
    return layout_.x[last] + layout_.advance[last];
  }

  static double PathLength(const TextContent& text) {
    if (text.path == nullptr) return 0;
    const PathContent& path = text.path->As<PathContent>();
    const Polygon points = PointsAlong(path, path.closed);
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i)
      length += std::hypot(points[i].h - points[i - 1].h, points[i].v - points[i - 1].v);
    return length;
  }

  const StoryObject& story_;
  StoryLayout& layout_;
  LayoutRuns runs_;
  size_t frame_ = 0;
  AreaShape shape_;
  std::optional<double> baseline_;  // of the frame's last line
};

}  // namespace

namespace {

// The layout kept still answers: nothing changed since, or reflow is suspended and the text as
// long as it was (a layout of another length could place characters that are gone).
bool KeptLayoutHolds(const StoryObject& story) {
  const LayoutCache* cache = story.layoutCache.get();
  if (cache == nullptr) return false;
  if (cache->edits == ModelEdits()) return true;
  return story.reflowSuspensions > 0 && cache->layout.x.size() == story.text.size();
}

}  // namespace

const StoryLayout& LayoutOf(const StoryObject& story) {
  if (KeptLayoutHolds(story)) return story.layoutCache->layout;
  auto cache = std::make_shared<LayoutCache>();
  cache->edits = ModelEdits();
  Composer(story, cache->layout).Run();
  ++layoutPasses;
  story.layoutCache = std::move(cache);
  return story.layoutCache->layout;
}

uint64_t LayoutPasses() { return layoutPasses; }

void BringFramePathToText(const ArtObject& frame) {
  if (frame.kind != ArtKind::Text) return;
  const TextContent& text = frame.As<TextContent>();
  if (text.autoSize && text.story) LayoutOf(*text.story);
}

namespace {

// The point at the distance along the path (its end beyond it).
AIRealPoint AlongPath(const TextContent& text, double distance) {
  if (text.path == nullptr) return text.anchor;
  const PathContent& path = text.path->As<PathContent>();
  const Polygon points = PointsAlong(path, path.closed);
  if (points.empty()) return text.anchor;
  for (size_t i = 1; i < points.size(); ++i) {
    const double length = std::hypot(points[i].h - points[i - 1].h, points[i].v - points[i - 1].v);
    if (distance <= length && length > 0) {
      const double t = distance / length;
      return {points[i - 1].h + t * (points[i].h - points[i - 1].h),
              points[i - 1].v + t * (points[i].v - points[i - 1].v)};
    }
    distance -= length;
  }
  return points.back();
}

}  // namespace

std::pair<int32_t, int32_t> ShownSpan(const StoryObject& story, const ArtObject& frame) {
  const StoryLayout& layout = LayoutOf(story);
  const auto found = std::find(layout.frames.begin(), layout.frames.end(), &frame);
  if (found == layout.frames.end()) return {layout.laidOut, layout.laidOut};
  const auto index = size_t(found - layout.frames.begin());
  std::optional<std::pair<int32_t, int32_t>> span;
  for (const LaidLine& line : layout.lines) {
    if (line.frame != index) continue;
    if (!span) span = {line.start, line.end};
    span->second = line.end;
  }
  return span.value_or(std::pair{layout.laidOut, layout.laidOut});
}

std::optional<CharacterPlace> PlaceOf(const StoryObject& story, int32_t position) {
  const StoryLayout& layout = LayoutOf(story);
  if (position < 0 || position >= layout.laidOut) return std::nullopt;
  auto line = std::upper_bound(layout.lines.begin(), layout.lines.end(), position,
                               [](int32_t at, const LaidLine& l) { return at < l.start; });
  if (line == layout.lines.begin()) return std::nullopt;
  --line;
  const ArtObject& frame = *layout.frames[line->frame];
  const double advance = layout.advance[size_t(position)];
  const AIRealMatrix at = GlyphMatrix(frame, *line, layout.x[size_t(position)], 0);
  return CharacterPlace{&frame, TransformRect(at, {0, line->ascent, advance, -line->descent})};
}

AIRealMatrix GlyphMatrix(const ArtObject& frame, const LaidLine& line, double x, double rise) {
  const TextContent& text = frame.As<TextContent>();
  if (text.kind == TextContent::Kind::OnPath) {
    const AIRealPoint at = AlongPath(text, x);
    return {1, 0, 0, 1, at.h, at.v + rise};
  }
  const AIRealMatrix origin{1, 0, 0, 1, x, line.baseline + rise};
  // Area text in a frame path is laid out in document coordinates already.
  const bool inPath = text.kind == TextContent::Kind::Area && text.path != nullptr;
  return inPath ? origin : Concat(origin, text.matrix);
}

}  // namespace host

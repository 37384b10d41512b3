#include "Bounds.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include "Geometry.h"
#include "model/text/GlyphOutlines.h"
#include "model/text/Layout.h"

namespace host {
namespace {

std::optional<AIRealRect> SegmentsBounds(const std::vector<Segment>& segments, bool closed, const AIRealMatrix& m) {
  if (segments.empty()) return std::nullopt;
  std::optional<AIRealRect> bounds = PointRect(Apply(m, segments[0].anchor));
  size_t curves = closed ? segments.size() : segments.size() - 1;
  for (size_t i = 0; i < curves; ++i) {
    const Segment& from = segments[i];
    const Segment& to = segments[(i + 1) % segments.size()];
    Include(bounds, CubicBounds(Apply(m, from.anchor), Apply(m, from.out), Apply(m, to.in), Apply(m, to.anchor)));
  }
  return bounds;
}

std::optional<AIRealRect> PathBounds(const PathContent& path, const AIRealMatrix& m, BoundsKind kind) {
  const std::optional<AIRealRect> bounds = SegmentsBounds(path.segments, path.closed, m);
  bool stroked = kind == BoundsKind::Visible && path.style.stroke.space != Color::Space::None;
  return bounds && stroked ? Inflate(*bounds, path.style.strokeWidth / 2) : bounds;
}

std::optional<AIRealRect> ChildrenBounds(const ArtObject& art, const AIRealMatrix& m, BoundsKind kind, TextReach text) {
  bool clipped = art.kind == ArtKind::Group && art.As<GroupContent>().clipped;
  std::optional<AIRealRect> bounds;
  for (const ArtObject* child = art.firstChild; child != nullptr; child = child->next) {
    if (clipped && !(child->flags & kArtIsClipMask)) continue;
    if (auto childBounds = ArtBounds(*child, m, kind, text)) Include(bounds, *childBounds);
  }
  return bounds;
}

AIRealRect PlacementBounds(const Placement& placement, const AIRealMatrix& m) {
  return TransformRect(Concat(placement.matrix, m), placement.rect);
}

// Point text spans its laid-out glyphs, from the top of its first line to the bottom of its last,
// before its matrix; with nothing laid out it is its anchor.
std::optional<AIRealRect> PointTextBox(const ArtObject& frame, const TextContent& text) {
  const StoryLayout& layout = LayoutOf(*text.story);
  std::optional<AIRealRect> box;
  for (const LaidLine& line : layout.lines) {
    if (layout.frames.at(line.frame) != &frame) continue;
    const auto end = std::min(size_t(std::max(line.end, 0)), layout.x.size());
    for (size_t i = size_t(std::max(line.start, 0)); i < end; ++i)
      Include(box, {layout.x[i], line.baseline + line.ascent, layout.x[i] + layout.advance[i],
                    line.baseline - line.descent});
  }
  return box;
}

std::optional<AIRealRect> FrameBounds(const ArtObject& art, const AIRealMatrix& m) {
  const TextContent& text = art.As<TextContent>();
  // The frame path of text on a path is in page coordinates, outside the text's matrix.
  if (text.kind == TextContent::Kind::OnPath) return ArtBounds(*text.path, m, BoundsKind::Geometric);
  AIRealMatrix full = Concat(text.matrix, m);
  if (text.kind == TextContent::Kind::Area) return TransformRect(full, text.area);
  const std::optional<AIRealRect> glyphs = PointTextBox(art, text);
  return glyphs ? TransformRect(full, *glyphs) : PointRect(Apply(full, text.anchor));
}

std::optional<AIRealRect> ContoursBounds(const std::vector<Contour>& contours, const AIRealMatrix& m) {
  std::optional<AIRealRect> bounds;
  for (const Contour& contour : contours)
    if (const auto contourBounds = SegmentsBounds(contour, true, m)) Include(bounds, *contourBounds);
  return bounds;
}

// The bounds of the glyph's outline in its font units, found once for each glyph of a face (faces
// are kept for the session); nullopt for a glyph without contours.
const std::optional<AIRealRect>& GlyphUnitBounds(const Face& face, uint32_t id) {
  static std::map<std::pair<const Face*, uint32_t>, std::optional<AIRealRect>> known;
  const auto [found, added] = known.try_emplace({&face, id});
  if (added) found->second = ContoursBounds(GlyphContours(face, id, AIRealMatrix{}), AIRealMatrix{});
  return found->second;
}

// A matrix that only scales and moves takes the bounds of an outline to the bounds of the outline
// it takes there.
bool KeepsSidesUpright(const AIRealMatrix& m) { return m.b == 0 && m.c == 0; }

// The outlines of the glyphs the frame draws, taken by the matrix. A glyph placed upright, as most
// are, is bounded by its outline's bounds in font units, placed: the same rectangle, without
// outlining the glyph each time text is measured.
std::optional<AIRealRect> DrawnGlyphBounds(const ArtObject& frame, const AIRealMatrix& m) {
  std::optional<AIRealRect> bounds;
  for (const DrawnGlyph& glyph : FrameGlyphs(frame)) {
    const AIRealMatrix toPage = Concat(glyph.matrix, m);
    if (!KeepsSidesUpright(toPage)) {
      if (const auto placed = ContoursBounds(GlyphContours(*glyph.face, glyph.id, toPage), AIRealMatrix{}))
        Include(bounds, *placed);
    } else if (const std::optional<AIRealRect>& units = GlyphUnitBounds(*glyph.face, glyph.id)) {
      Include(bounds, TransformRect(toPage, *units));
    }
  }
  return bounds;
}

std::optional<AIRealRect> TextBounds(const ArtObject& art, const AIRealMatrix& m, TextReach reach) {
  std::optional<AIRealRect> bounds = FrameBounds(art, m);
  if (reach == TextReach::DrawnGlyphs)
    if (const auto glyphs = DrawnGlyphBounds(art, m)) Include(bounds, *glyphs);
  return bounds;
}

}  // namespace

std::optional<AIRealRect> ArtBounds(const ArtObject& art, const AIRealMatrix& matrix, BoundsKind kind, TextReach text) {
  if (art.IsContainer()) return ChildrenBounds(art, matrix, kind, text);
  if (art.kind == ArtKind::Path) return PathBounds(art.As<PathContent>(), matrix, kind);
  if (art.kind == ArtKind::Text) return TextBounds(art, matrix, text);
  return PlacementBounds(*art.PlacementOf(), matrix);
}

}  // namespace host

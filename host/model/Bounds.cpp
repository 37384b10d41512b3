#include "Bounds.h"

#include "Geometry.h"

namespace host {
namespace {

std::optional<AIRealRect> PathBounds(const PathContent& path, const AIRealMatrix& m, BoundsKind kind) {
  const auto& segments = path.segments;
  if (segments.empty()) return std::nullopt;
  std::optional<AIRealRect> bounds = PointRect(Apply(m, segments[0].anchor));
  size_t curves = path.closed ? segments.size() : segments.size() - 1;
  for (size_t i = 0; i < curves; ++i) {
    const Segment& from = segments[i];
    const Segment& to = segments[(i + 1) % segments.size()];
    Include(bounds, CubicBounds(Apply(m, from.anchor), Apply(m, from.out), Apply(m, to.in), Apply(m, to.anchor)));
  }
  bool stroked = kind == BoundsKind::Visible && path.style.stroke.space != Color::Space::None;
  return stroked ? Inflate(*bounds, path.style.strokeWidth / 2) : *bounds;
}

std::optional<AIRealRect> ChildrenBounds(const ArtObject& art, const AIRealMatrix& m, BoundsKind kind) {
  bool clipped = art.kind == ArtKind::Group && art.As<GroupContent>().clipped;
  std::optional<AIRealRect> bounds;
  for (const ArtObject* child = art.firstChild; child != nullptr; child = child->next) {
    if (clipped && !(child->flags & kArtIsClipMask)) continue;
    if (auto childBounds = ArtBounds(*child, m, kind)) Include(bounds, *childBounds);
  }
  return bounds;
}

AIRealRect PlacementBounds(const Placement& placement, const AIRealMatrix& m) {
  return TransformRect(Concat(placement.matrix, m), placement.rect);
}

std::optional<AIRealRect> TextBounds(const TextContent& text, const AIRealMatrix& m) {
  // The frame path of text on a path is in page coordinates, outside the text's matrix.
  if (text.kind == TextContent::Kind::OnPath) return ArtBounds(*text.path, m, BoundsKind::Geometric);
  AIRealMatrix full = Concat(text.matrix, m);
  if (text.kind == TextContent::Kind::Area) return TransformRect(full, text.area);
  return PointRect(Apply(full, text.anchor));
}

}  // namespace

std::optional<AIRealRect> ArtBounds(const ArtObject& art, const AIRealMatrix& matrix, BoundsKind kind) {
  if (art.IsContainer()) return ChildrenBounds(art, matrix, kind);
  if (art.kind == ArtKind::Path) return PathBounds(art.As<PathContent>(), matrix, kind);
  if (art.kind == ArtKind::Text) return TextBounds(art.As<TextContent>(), matrix);
  return PlacementBounds(*art.PlacementOf(), matrix);
}

}  // namespace host

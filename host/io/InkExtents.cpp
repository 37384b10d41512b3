#include "io/InkExtents.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/Appearance.h"
#include "model/Bounds.h"
#include "model/Geometry.h"
#include "model/Resources.h"
#include "model/SymbolExpansion.h"
#include "model/text/TextOutlines.h"

namespace host::io {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr AIRealRect kUnbounded{-kInfinity, kInfinity, kInfinity, -kInfinity};

bool Hidden(const ArtObject& art) {
  return (art.flags & kArtHidden) != 0 || (art.IsLayerGroup() && !art.layer->visible);
}

// How far the widest visible stroke of the style reaches beyond its path: half its width, times
// the miter limit for a miter join's tip, or the square root of 2 for a projecting cap's corner.
double StrokeReach(const PathStyle& style) {
  double reach = 0;
  for (const PaintField& field : AppearanceOf(style).paintFields) {
    const StrokeStyle& stroke = field.stroke;
    if (field.fill || !field.visible || !(stroke.width > 0)) continue;
    reach = std::max(reach, stroke.width / 2 * std::max(stroke.miterLimit, std::sqrt(2.0)));
  }
  return reach;
}

// The geometry of a path or compound path grown by its strokes.
std::optional<AIRealRect> PaintedOutline(const ArtObject& art, const PathStyle& style) {
  const std::optional<AIRealRect> outline = ArtBounds(art, AIRealMatrix{}, BoundsKind::Geometric);
  if (!outline) return std::nullopt;
  return Inflate(*outline, StrokeReach(style));
}

// The outline a clip group's masks give: the paths among them, and those inside their containers.
std::optional<AIRealRect> ClipOutline(const ArtObject& group) {
  std::optional<AIRealRect> outline;
  for (const ArtObject* child = group.firstChild; child != nullptr; child = child->next) {
    if ((child->flags & kArtIsClipMask) == 0) continue;
    if (child->kind != ArtKind::Path && !child->IsContainer()) continue;
    if (const std::optional<AIRealRect> bounds = ArtBounds(*child, AIRealMatrix{}, BoundsKind::Geometric))
      Include(outline, *bounds);
  }
  return outline;
}

// Where ink inside both rectangles can lie: their overlap or, where they don't overlap, the gap
// between them, so that a pixel both reach into counts as reached whatever cairo makes of it.
AIRealRect Meeting(const AIRealRect& a, const AIRealRect& b) {
  const double left = std::max(a.left, b.left);
  const double right = std::min(a.right, b.right);
  const double bottom = std::max(a.bottom, b.bottom);
  const double top = std::min(a.top, b.top);
  return {std::min(left, right), std::max(top, bottom), std::max(left, right), std::min(top, bottom)};
}

bool Unbounded(const AIRealRect& rect) { return !std::isfinite(rect.left + rect.top + rect.right + rect.bottom); }

}  // namespace

const ArtObject* InkExtents::TextOutlines(const ArtObject& frame) {
  const auto found = outlines_.find(&frame);
  if (found != outlines_.end()) return found->second;
  const ArtObject* made = MakeDetachedTextOutlines(frame);
  outlines_.emplace(&frame, made);
  return made;
}

bool InkExtents::Reaches(const ArtObject& art, const AIRealRect& area) {
  const std::optional<AIRealRect> ink = Of(art);
  if (!ink) return false;
  // Written so that a coordinate that is not a number reaches everywhere.
  return !(ink->right < area.left || ink->left > area.right || ink->top < area.bottom || ink->bottom > area.top);
}

std::optional<AIRealRect> InkExtents::Of(const ArtObject& art) {
  const auto found = known_.find(&art);
  if (found != known_.end()) return found->second;
  // A symbol that places itself comes back here while it is measured: it reaches everywhere.
  known_.emplace(&art, kUnbounded);
  const std::optional<AIRealRect> ink = Measure(art);
  known_[&art] = ink;
  return ink;
}

std::optional<AIRealRect> InkExtents::Measure(const ArtObject& art) {
  if (Hidden(art)) return std::nullopt;
  switch (art.kind) {
    case ArtKind::Group: return art.As<GroupContent>().clipped ? OfClipGroup(art) : OfChildren(art);
    case ArtKind::Path:
      if (art.As<PathContent>().guide) return std::nullopt;
      return PaintedOutline(art, art.As<PathContent>().style);
    case ArtKind::CompoundPath: return PaintedOutline(art, art.As<CompoundContent>().style);
    case ArtKind::Text: {
      const ArtObject* outlines = TextOutlines(art);
      return outlines != nullptr ? OfChildren(*outlines) : std::nullopt;
    }
    case ArtKind::Raster: return ArtBounds(art, AIRealMatrix{}, BoundsKind::Geometric);
    case ArtKind::Symbol: return OfSymbol(art);
    case ArtKind::Placed: return kUnbounded;
  }
  return kUnbounded;
}

std::optional<AIRealRect> InkExtents::OfChildren(const ArtObject& parent) {
  std::optional<AIRealRect> ink;
  for (const ArtObject* child = parent.firstChild; child != nullptr; child = child->next)
    if (const std::optional<AIRealRect> one = Of(*child)) Include(ink, *one);
  return ink;
}

// Only what lies inside the masks' outline is drawn.
std::optional<AIRealRect> InkExtents::OfClipGroup(const ArtObject& group) {
  const std::optional<AIRealRect> outline = ClipOutline(group);
  if (!outline) return std::nullopt;
  std::optional<AIRealRect> ink;
  for (const ArtObject* child = group.firstChild; child != nullptr; child = child->next)
    if ((child->flags & kArtIsClipMask) == 0)
      if (const std::optional<AIRealRect> one = Of(*child)) Include(ink, *one);
  if (!ink) return std::nullopt;
  return Meeting(*ink, *outline);
}

// The definition's ink, measured in its own coordinates, placed by the instance.
std::optional<AIRealRect> InkExtents::OfSymbol(const ArtObject& instance) {
  const SymbolContent& content = instance.As<SymbolContent>();
  const SymbolObject* symbol = instance.document->symbols.Find(content.symbol);
  if (symbol == nullptr || symbol->definition == nullptr) return std::nullopt;
  const std::optional<AIRealRect> ink = OfChildren(*symbol->definition);
  if (!ink || Unbounded(*ink)) return ink;
  return TransformRect(InstanceMatrix(*symbol->definition, content.placement), *ink);
}

}  // namespace host::io

/*
 * Converts a painted stroke into filled art. The outline of every path in the object is computed
 * and united into one area, and that area is placed as a shape beside or instead of the object.
 * The original serves as both the place and the source of the copy, so it is disposed last.
 */
#include "StrokeExpansion.h"

#include <vector>

#include "Appearance.h"
#include "ArtEditing.h"
#include "PathBooleans.h"
#include "ShapeResults.h"
#include "Tree.h"

namespace host {
namespace {

bool Paints(const Color& color) { return color.space != Color::Space::None; }

// The caps, joins and miter limit of the stroke the simple paint names, at its width.
StrokeStyle StrokeOf(const PathStyle& style) {
  Appearance appearance = AppearanceOf(style);
  const PaintField* field = FocusedField(appearance, false);
  StrokeStyle stroke = field != nullptr ? field->stroke : StrokeStyle{};
  // The width comes from the simple paint even when the appearance has a stroke field of its own.
  stroke.width = style.strokeWidth;
  return stroke;
}

}  // namespace

bool PaintsStroke(const ArtObject& art) {
  const PathStyle* style = art.StyleOf();
  return style != nullptr && Paints(style->stroke) && style->strokeWidth > 0;
}

std::optional<Polygons> StrokeArea(const ArtObject& art) {
  // The art must have a style, which PaintsStroke establishes. This one stroke serves all paths of
  // a compound path.
  const StrokeStyle stroke = StrokeOf(*art.StyleOf());
  std::vector<Polygons> outlines;
  for (const ArtObject* node = &art; node != nullptr; node = NextInPreOrder(node, &art)) {
    if (node->kind != ArtKind::Path) continue;
    const PathContent& path = node->As<PathContent>();
    std::optional<Polygons> outline = StrokeOutline(PointsAlong(path, path.closed), path.closed, stroke);
    // One path that can't be outlined fails the whole object, rather than giving an area with a
    // part missing.
    if (!outline) return std::nullopt;
    outlines.push_back(std::move(*outline));
  }
  // Uniting merges the places where strokes of neighbouring paths overlap.
  return Combine(outlines, BooleanOp::Unite);
}

AIErr ExpandStroke(ArtObject& art) {
  if (!PaintsStroke(art)) return kNoErr;
  const std::optional<Polygons> area = StrokeArea(art);
  if (!area) return kBadParameterErr;
  return ExpandStrokeArea(art, *area);
}

AIErr ExpandStrokeArea(ArtObject& art, const Polygons& area) {
  // With no area there is nothing to put in the stroke's place, so the object stays as it is.
  if (area.empty()) return kNoErr;
  const PathStyle style = *art.StyleOf();
  PathStyle strokeFill;
  strokeFill.fill = style.stroke;
  strokeFill.stroke = {};
  DocumentObject& document = *art.document;
  // Without a fill the outline is all that remains visible, so it replaces the object directly and
  // no group is needed.
  if (!Paints(style.fill)) {
    if (MakeShape(document, area, strokeFill, kPlaceAbove, &art) == nullptr) return kBadParameterErr;
    return DisposeArt(art);
  }
  ArtObject* group = nullptr;
  if (AIErr err = NewArt(document, ArtKind::Group, kPlaceAbove, &art, &group)) return err;
  PathStyle fillOnly = style;
  fillOnly.stroke = {};
  // The copy goes in first and the outline is then placed on top of it, which keeps the stroke in
  // front of the fill.
  if (AIErr err = DuplicateWithPaint(art, fillOnly, kPlaceInsideOnTop, group, nullptr)) return err;
  if (MakeShape(document, area, strokeFill, kPlaceInsideOnTop, group) == nullptr) return kBadParameterErr;
  return DisposeArt(art);
}

}  // namespace host

/*
 * Turns polygons into path art, with each path created at its place by NewArt and then filled
 * through Set. Several polygons become children of one compound path, and a failure to create the
 * outer object gives null.
 */
#include "ShapeResults.h"

#include "ArtEditing.h"
#include "Edit.h"
#include "Tree.h"

namespace host {
namespace {

ArtObject* MakePath(DocumentObject& document, const Polygon& points, bool closed, const PathStyle& style,
                    int16_t paintOrder, ArtObject* prep) {
  ArtObject* path = nullptr;
  if (NewArt(document, ArtKind::Path, paintOrder, prep, &path) != kNoErr) return nullptr;
  PathContent& content = path->As<PathContent>();
  Set(&document, content.segments, SegmentsOf(points));
  Set(&document, content.closed, closed);
  Set(&document, content.style, style);
  return path;
}

}  // namespace

ArtObject* MakeShape(DocumentObject& document, const Polygons& polygons, const PathStyle& style, int16_t paintOrder,
                     ArtObject* prep) {
  if (polygons.empty()) return nullptr;
  // A lone polygon has no holes to cut, so it keeps the given style's fill rule.
  if (polygons.size() == 1) return MakePath(document, polygons.front(), true, style, paintOrder, prep);
  ArtObject* compound = nullptr;
  if (NewArt(document, ArtKind::CompoundPath, paintOrder, prep, &compound) != kNoErr) return nullptr;
  // Under even-odd a polygon inside another becomes a hole: a point in the inner one lies within
  // two outlines, an even number, and stays unpainted.
  PathStyle evenOdd = style;
  evenOdd.evenOdd = true;
  Set(&document, compound->As<CompoundContent>().style, evenOdd);
  // Each path goes below the ones before it, so the first polygon ends up front-most.
  for (const Polygon& polygon : polygons) MakePath(document, polygon, true, evenOdd, kPlaceInsideOnBottom, compound);
  return compound;
}

ArtObject* MakeLine(DocumentObject& document, const Polygon& points, const PathStyle& style, int16_t paintOrder,
                    ArtObject* prep) {
  return MakePath(document, points, false, style, paintOrder, prep);
}

PathStyle FirstStyleIn(ArtObject& art) {
  // The walk starts at the art itself, so its own paint wins over any paint below it.
  for (ArtObject* node = &art; node != nullptr; node = NextInPreOrder(node, &art))
    if (const PathStyle* style = node->StyleOf()) return *style;
  return {};
}

}  // namespace host

#include "ShapeResults.h"

#include "ArtEditing.h"
#include "Edit.h"
#include "Tree.h"

namespace host {
namespace {

ArtObject* MakePath(DocumentObject& document, const Polygon& polygon, const PathStyle& style, int16_t paintOrder,
                    ArtObject* prep) {
  ArtObject* path = nullptr;
  if (NewArt(document, ArtKind::Path, paintOrder, prep, &path) != kNoErr) return nullptr;
  PathContent& content = path->As<PathContent>();
  Set(&document, content.segments, SegmentsOf(polygon));
  Set(&document, content.closed, true);
  Set(&document, content.style, style);
  return path;
}

}  // namespace

ArtObject* MakeShape(DocumentObject& document, const Polygons& polygons, const PathStyle& style, int16_t paintOrder,
                     ArtObject* prep) {
  if (polygons.empty()) return nullptr;
  if (polygons.size() == 1) return MakePath(document, polygons.front(), style, paintOrder, prep);
  ArtObject* compound = nullptr;
  if (NewArt(document, ArtKind::CompoundPath, paintOrder, prep, &compound) != kNoErr) return nullptr;
  PathStyle evenOdd = style;
  evenOdd.evenOdd = true;
  Set(&document, compound->As<CompoundContent>().style, evenOdd);
  for (const Polygon& polygon : polygons) MakePath(document, polygon, evenOdd, kPlaceInsideOnBottom, compound);
  return compound;
}

PathStyle FirstStyleIn(ArtObject& art) {
  for (ArtObject* node = &art; node != nullptr; node = NextInPreOrder(node, &art))
    if (const PathStyle* style = node->StyleOf()) return *style;
  return {};
}

}  // namespace host

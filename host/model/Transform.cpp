/*
 * Applies a matrix and a stroke scale to an art object and, on request, to everything below it.
 * Editability is tested once, on the object passed in, before anything changes; the recursion then
 * treats each node alike. Paths have their points rewritten, while text and placed art only have
 * their matrix changed.
 */
#include "Transform.h"

#include "Edit.h"
#include "Geometry.h"
#include "PaintOrder.h"

namespace host {
namespace {

void TransformPath(ArtObject& art, PathContent& path, const AIRealMatrix& m) {
  // Works on a copy and sets it once, so the path costs one undo record however many segments it
  // has.
  std::vector<Segment> moved = path.segments;
  for (Segment& s : moved) s = {Apply(m, s.anchor), Apply(m, s.in), Apply(m, s.out)};
  Set(art.document, path.segments, std::move(moved));
}

void TransformGeometry(ArtObject& art, const AIRealMatrix& m) {
  if (art.kind == ArtKind::Path) return TransformPath(art, art.As<PathContent>(), m);
  // A frame path is in page coordinates: it moves with its frame.
  if (art.kind == ArtKind::Text && art.As<TextContent>().path != nullptr)
    TransformGeometry(*art.As<TextContent>().path, m);
  AIRealMatrix* placed = art.kind == ArtKind::Text ? &art.As<TextContent>().matrix
                         : art.PlacementOf()       ? &art.PlacementOf()->matrix
                                                   : nullptr;
  // Art that is neither a path nor placed, such as a plain group, has no matrix here and moves
  // only through its children.
  if (placed != nullptr) Set(art.document, *placed, Concat(*placed, m));
}

void ScaleLineWidth(ArtObject& art, double lineScale) {
  // A width of 2 with a scale of 1.5 becomes 3; art without a style of its own is left alone.
  if (PathStyle* style = art.StyleOf()) Set(art.document, style->strokeWidth, style->strokeWidth * lineScale);
}

void TransformOne(ArtObject& art, const AIRealMatrix& m, double lineScale, uint32_t options) {
  if (options & kTransformObjects) TransformGeometry(art, m);
  if (options & kScaleLines) ScaleLineWidth(art, lineScale);
  if (!(options & kTransformChildren)) return;
  for (ArtObject* child = art.firstChild; child != nullptr; child = child->next)
    TransformOne(*child, m, lineScale, options);
}

}  // namespace

AIErr TransformArt(ArtObject& art, const AIRealMatrix& matrix, double lineScale, uint32_t options) {
  if (!IsEditable(art)) return kArtLockedErr;
  TransformOne(art, matrix, lineScale, options);
  return kNoErr;
}

}  // namespace host

/*
 * Makes the rectangles, pixel-aligned art and single artboard that an export works on, calling the
 * host directly and reporting failure only through the result. InsertBounds first finds the
 * layer's group, then has NewRectInLayer make the path while that layer is current, and finally
 * moves the path to the top of the group. The other two functions stand alone: one scales art onto
 * a pixel grid, the other cuts the document down to its first artboard.
 */
#include "ExportRectangles.h"

#include "AIArt.h"
#include "AIDocument.h"
#include "ArtboardList.h"
#include "art/ArtScaling.h"
#include "art/FiniteGeometry.h"
#include "art/ScaleMatrices.h"
#include "base/NestingLimit.h"
#include "base/TextHelpers.h"
#include "document/Artboard.h"

namespace {

// New shapes go on top of the current layer: the layer is made current for the rectangle (so that
// a locked or hidden current layer can't refuse it), and the one current before is put back.
AIArtHandle NewRectInLayer(const AIDoubleRect& rect, AILayerHandle layer) {
  AILayerHandle current = nullptr;
  if (sAILayer->GetCurrentLayer(&current) != kNoErr || sAILayer->SetCurrentLayer(layer) != kNoErr) return nullptr;
  AIArtHandle path = nullptr;
  const AIErr made = NewRectWithinLimit(rect, false, &path);
  // Put back before the result is checked, so a rectangle that could not be made still leaves the
  // former layer current.
  if (current != nullptr) sAILayer->SetCurrentLayer(current);
  return made == kNoErr ? path : nullptr;
}

}  // namespace

AIArtHandle InsertBounds(const AIDoubleRect& rect, AILayerHandle layer) {
  AIArtHandle group = nullptr;
  // Looked up before the path is made, so a layer without a group fails with nothing added to the
  // document.
  if (sAIArt->GetFirstArtOfLayer(layer, &group) != kNoErr || group == nullptr) return nullptr;
  AIArtHandle path = NewRectInLayer(rect, layer);
  if (path == nullptr || RefuseTooDeep(sAIArt->ReorderArt(path, kPlaceInsideOnTop, group)) != kNoErr) return nullptr;
  return path;
}

bool AlignObjectToPixelGrid(AIArtHandle& art, double resolution) {
  if (art == nullptr) return false;
  AIRealRect bounds;
  if (sAIArt->GetArtTransformBounds(art, nullptr, kVisibleBounds, &bounds) != kNoErr) return false;
  const double pixel = resolution > 0 ? 72 / resolution : 1;
  // At 144 pixels per inch a pixel is 0.5 points: an edge at 10.3 is 20.6 pixels, rounds to 21 and
  // lands on 10.5.
  const auto snap = [pixel](double edge) { return RoundToLarger(edge / pixel) * pixel; };
  const AIDoubleRect snapped{snap(bounds.left), snap(bounds.top), snap(bounds.right), snap(bounds.bottom)};
  // A side of no length can't be scaled to another length, and a thin object may collapse: at 72
  // pixels per inch, edges at 3.1 and 3.3 both snap to 3.
  if (bounds.left == bounds.right || bounds.top == bounds.bottom || snapped.left == snapped.right ||
      snapped.top == snapped.bottom)
    return false;
  return ScaleAllObjects({art}, CreateScaleMatrixFromBounds(bounds, snapped));
}

bool CreateSingleArtboard(const AIDoubleRect& rect) {
  // The handle isn't used further; it only shows that a document is open.
  AIDocumentHandle document = nullptr;
  if (sAIDocument->GetDocument(&document) != kNoErr || document == nullptr) return false;
  ai::ArtboardList list;
  int32_t count = 0;
  if (list.Open() != kNoErr || list.GetCount(count) != kNoErr || count == 0) return false;
  ai::ArtboardProperties properties;
  if (list.GetArtboardProperties(0, properties) != kNoErr) return false;
  Artboard(rect).AddToArtboard(properties);
  if (UpdateArtboardWithinLimit(list, 0, properties) != kNoErr) return false;
  // The first artboard is updated before the others go, so a refused update deletes none. With
  // four artboards the call gets 1 and 3; with one there is nothing to delete.
  return count < 2 || list.DeleteArtboards(1, count - 1) == kNoErr;
}

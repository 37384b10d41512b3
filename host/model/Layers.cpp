/*
 * Finds layers by walking layer groups, which are art nodes under the document's root, and turns a
 * group into its layer through the group's `layer` pointer. Both insert functions go through one
 * helper that makes the layer and then places its group. Deleting only moves the group, so a layer
 * object can outlive its place in the tree.
 */
#include "Layers.h"

#include "Edit.h"
#include "PaintOrder.h"

namespace host {

bool IsAttached(const LayerObject& layer) { return IsAttached(*layer.group); }

LayerObject* LayerOf(const ArtObject& art) {
  ArtObject* group = LayerGroupOf(art);
  return group ? group->layer : nullptr;
}

LayerObject* TopLayer(DocumentObject& document) {
  ArtObject* first = document.Root().firstChild;
  return first ? first->layer : nullptr;
}

LayerObject* CurrentLayer(DocumentObject& document) {
  // The pointer may still name a layer that was deleted, so attachment is tested on each call.
  LayerObject* current = document.currentLayer;
  if (current != nullptr && IsAttached(*current)) return current;
  return TopLayer(document);
}

LayerObject* FindLayerByTitle(DocumentObject& document, const std::string& title) {
  for (LayerObject* layer : document.LayersInPreOrder())
    if (layer->title == title) return layer;
  return nullptr;
}

int TopLevelLayerCount(const DocumentObject& document) { return ChildCount(document.Root()); }

// Counts from zero: with two layers, index 2 steps past the last group and gives null.
LayerObject* NthTopLevelLayer(DocumentObject& document, int index) {
  if (index < 0) return nullptr;
  ArtObject* group = document.Root().firstChild;
  for (; group != nullptr && index > 0; --index) group = group->next;
  return group ? group->layer : nullptr;
}

namespace {

AIErr LinkNewLayer(DocumentObject& document, ArtObject* prep, int16_t paintOrder, LayerObject** made) {
  LayerObject& layer = document.NewLayer();
  // On an error `made` stays unwritten, so the caller never receives an unplaced layer.
  if (AIErr err = MoveToPaintOrder(*layer.group, paintOrder, prep)) return err;
  if (made != nullptr) *made = &layer;
  return kNoErr;
}

}  // namespace

AIErr InsertLayer(DocumentObject& document, LayerObject* reference, int16_t paintOrder, LayerObject** made) {
  return LinkNewLayer(document, reference ? reference->group : nullptr, paintOrder, made);
}

AIErr InsertLayerAtArt(ArtObject& art, int16_t paintOrder, LayerObject** made) {
  return LinkNewLayer(*art.document, &art, paintOrder, made);
}

AIErr DeleteLayer(LayerObject& layer) {
  DocumentObject& document = *layer.document;
  // A sublayer's parent is not the root, so it may go even when one top-level layer is left.
  bool lastTopLayer = layer.group->parent == &document.Root() && TopLevelLayerCount(document) == 1;
  if (lastTopLayer) return kCantHappenErr;
  Move(*layer.group, {});
  return kNoErr;
}

}  // namespace host

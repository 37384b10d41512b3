// Layers of a document: navigation over the layer tree, the current layer, and inserting and
// deleting layers. Layer properties are set with Edit.h's Set.
#pragma once

#include <string>

#include "Document.h"

namespace host {

// A layer counts while its layer group is attached to the document.
bool IsAttached(const LayerObject& layer);
// The layer whose content holds the art (its nearest layer group's).
LayerObject* LayerOf(const ArtObject& art);
// The layer that was made current while it is still attached, else the top layer.
LayerObject* CurrentLayer(DocumentObject& document);
LayerObject* TopLayer(DocumentObject& document);
LayerObject* FindLayerByTitle(DocumentObject& document, const std::string& title);
int TopLevelLayerCount(const DocumentObject& document);
LayerObject* NthTopLevelLayer(DocumentObject& document, int index);

// A new layer at a paint order relative to a layer (null: among the top-level layers) or to
// an art object; above all and below all place it at the top or bottom of the layer list.
AIErr InsertLayer(DocumentObject& document, LayerObject* reference, int16_t paintOrder, LayerObject** made);
AIErr InsertLayerAtArt(ArtObject& art, int16_t paintOrder, LayerObject** made);
// The last top-level layer is never deleted.
AIErr DeleteLayer(LayerObject& layer);

}  // namespace host

// Layers: the layer list and its tree of sublayers, the current layer, inserting and deleting
// layers, and their properties. A layer's content is its layer group (see the art suite).
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"
#include "UnicodeString.h"

// Channels from 0 to 65535.
struct AIRGBColor {
  uint16_t red = 0;
  uint16_t green = 0;
  uint16_t blue = 0;
};

// Calls without a layer argument work on the current document (kNoDocumentErr without one).
// Out-handles are null when there is no such layer. Stale layer handles: kInvalidHandleErr.
struct AILayerSuite {
  AIErr (*CountLayers)(int32_t* count);                       // top-level layers
  AIErr (*GetNthLayer)(int32_t index, AILayerHandle* layer);  // top-level, 0 is the top
  AIErr (*GetFirstLayer)(AILayerHandle* layer);
  AIErr (*GetNextLayer)(AILayerHandle layer, AILayerHandle* next);      // same level, below
  AIErr (*GetPrevLayer)(AILayerHandle layer, AILayerHandle* previous);  // same level, above
  // A layer, its sublayers depth-first, then the next layer at the same level.
  AIErr (*GetNextPreorderLayer)(AILayerHandle layer, AILayerHandle* next);
  AIErr (*GetLayerParent)(AILayerHandle layer, AILayerHandle* parent);
  AIErr (*GetLayerFirstChild)(AILayerHandle layer, AILayerHandle* child);
  // The first layer in pre-order with the title; kNotFoundErr when none has it.
  AIErr (*GetLayerByTitle)(const ai::UnicodeString* title, AILayerHandle* layer);
  AIErr (*GetCurrentLayer)(AILayerHandle* layer);
  AIErr (*SetCurrentLayer)(AILayerHandle layer);

  // A new layer at a paint order relative to a layer (null: the top level) or to an art object.
  AIErr (*InsertLayer)(AILayerHandle layer, int16_t paintOrder, AILayerHandle* newLayer);
  AIErr (*InsertLayerAtArt)(AIArtHandle art, int16_t paintOrder, AILayerHandle* newLayer);
  // Deletes the layer with its content; the document's last top-level layer is kept.
  AIErr (*DeleteLayer)(AILayerHandle layer);

  AIErr (*GetLayerTitle)(AILayerHandle layer, ai::UnicodeString* title);
  AIErr (*SetLayerTitle)(AILayerHandle layer, const ai::UnicodeString* title);
  AIErr (*GetLayerColor)(AILayerHandle layer, AIRGBColor* color);
  AIErr (*SetLayerColor)(AILayerHandle layer, AIRGBColor color);
  AIErr (*GetLayerVisible)(AILayerHandle layer, bool* visible);
  AIErr (*SetLayerVisible)(AILayerHandle layer, bool visible);
  AIErr (*GetLayerEditable)(AILayerHandle layer, bool* editable);
  AIErr (*SetLayerEditable)(AILayerHandle layer, bool editable);
  AIErr (*GetLayerTemplate)(AILayerHandle layer, bool* isTemplate);
  AIErr (*SetLayerTemplate)(AILayerHandle layer, bool isTemplate);
  AIErr (*GetLayerPrinted)(AILayerHandle layer, bool* printed);
  AIErr (*SetLayerPrinted)(AILayerHandle layer, bool printed);
  AIErr (*GetLayerPreview)(AILayerHandle layer, bool* preview);
  AIErr (*SetLayerPreview)(AILayerHandle layer, bool preview);
  AIErr (*GetLayerDimPlacedImages)(AILayerHandle layer, bool* dim);
  AIErr (*SetLayerDimPlacedImages)(AILayerHandle layer, bool dim);
  AIErr (*GetLayerDimmedPercent)(AILayerHandle layer, int32_t* percent);
  AIErr (*SetLayerDimmedPercent)(AILayerHandle layer, int32_t percent);  // 0 to 100
};

extern const AILayerSuite* sAILayer;

// Artboards of the current document, by index from 0.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"
#include "UnicodeString.h"

struct AIArtboardProperties {
  AIRealRect rect;
  AIRealPoint rulerOrigin;
  AIReal pixelAspectRatio = 1;
  bool showCenter = false;
  bool showCrossHairs = false;
  bool showSafeAreas = false;
};

// As in the application, a document holds at most this many artboards.
inline constexpr int32_t kMaxArtboards = 1000;

// Every call works on the current document (kNoDocumentErr without one); an index outside the
// list answers kBadParameterErr.
struct AIArtboardSuite {
  AIErr (*CountArtboards)(int32_t* count);
  AIErr (*GetArtboardProperties)(int32_t index, AIArtboardProperties* properties);
  AIErr (*SetArtboardProperties)(int32_t index, const AIArtboardProperties* properties);
  AIErr (*GetArtboardName)(int32_t index, ai::UnicodeString* name);
  AIErr (*SetArtboardName)(int32_t index, const ai::UnicodeString* name);
  AIErr (*GetActiveArtboard)(int32_t* index);
  AIErr (*SetActiveArtboard)(int32_t index);
  // Inserts at *index (the count or -1: at the end) and answers where it went; kBadParameterErr
  // when the document has kMaxArtboards already.
  AIErr (*InsertArtboard)(const AIArtboardProperties* properties, const ai::UnicodeString* name, int32_t* index);
  // Deletes first to last, inclusive; the last artboard is never deleted.
  AIErr (*DeleteArtboards)(int32_t first, int32_t last);
};

extern const AIArtboardSuite* sAIArtboard;

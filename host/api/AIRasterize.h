// Rasterizing: art sets turned into raster art of the current document.
#pragma once

#include "AIArtSet.h"
#include "AITypes.h"
#include "SuiteIds.h"

// The raster's colour model; the alpha variants keep a transparent background.
enum AIRasterizeType : int16_t {
  kRasterizeRGB = 0,
  kRasterizeCMYK = 1,
  kRasterizeGrayscale = 2,
  kRasterizeARGB = 4,
  kRasterizeACMYK = 5,
  kRasterizeAGrayscale = 6,
};

enum AIRasterizeAntialiasing : int16_t { kRasterizeAntialiasNone = 1, kRasterizeAntialiasArt = 2 };

enum AIRasterizeOptions : int32_t {
  kRasterizeOptionsNone = 0,
  // The raster takes the bounds as given; otherwise they grow to whole pixels of the page's grid.
  kRasterizeOptionsDontAlign = 4,
  // Spot colours would be kept as channels of their own; the stand-in composes them into the
  // raster's colour model.
  kRasterizeOptionsSpotColorChannels = 512,
};

struct AIRasterizeSettings {
  int16_t type = kRasterizeRGB;
  AIReal resolution = 72;  // pixels per inch
  int16_t antialiasing = kRasterizeAntialiasArt;
  int32_t options = kRasterizeOptionsNone;
  int32_t ccoptions = 0;  // colour conversion options; 0 only
  bool preserveSpotColors = false;
};

// Progress of a long rasterizing; the stand-in rasterizes at once and never calls it.
using AIRasterizeProgressProc = bool (*)(int32_t current, int32_t total);

// Every call works on the current document (kNoDocumentErr without one) and its art.
struct AIRasterizeSuite {
  // The union of the visible bounds of the set's art; the crop box is not modelled, so honouring
  // it changes nothing. kNotFoundErr when no object of the set has bounds.
  AIErr (*ComputeArtBounds)(AIArtSet artSet, AIRealRect* bounds, bool honorCropBox);
  // New raster art at the paint order relative to `prep`, holding the set's art (without hidden
  // art) drawn into the bounds. kBadParameterErr for an unknown type, anti-aliasing or colour
  // conversion option, a resolution not above 0, or empty bounds; kOutOfMemoryErr for a raster
  // past the host's budget, refused before anything is made.
  AIErr (*Rasterize)(AIArtSet artSet, const AIRasterizeSettings* settings, const AIRealRect* bounds, int16_t paintOrder,
                     AIArtHandle prep, AIArtHandle* raster, AIRasterizeProgressProc progress);
};
extern const AIRasterizeSuite* sAIRasterize;

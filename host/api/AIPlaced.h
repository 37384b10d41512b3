// Placing files into the current document, and the place options of placed and raster art: how
// a file put in place of such an object sits in that object's frame.
#pragma once

#include "AITypes.h"
#include "FilePath.h"
#include "PlaceOptions.h"
#include "SuiteIds.h"

enum AIPlaceRequestMode : int16_t {
  kPlaceNewArt = 0,      // a new placed object
  kPlaceReplaceArt = 2,  // the file takes the place of a placed or raster object
};

// A place request. Files the host places: PNG, JPEG, TIFF, GIF, SVG and SVGZ, PDF, EPS, native
// documents (.ai, .ait) and text files (.txt, UTF-8 or UTF-16 with a byte-order mark). A new
// object lands on top of the current layer, at the file's own size, centred on the active
// artboard; PDF and native documents come wrapped in a group holding a clip group (the page's
// rectangle as its mask, over the placed art); a text file becomes point text holding its text,
// its line ends turned into carriage returns. Replacing puts the file into the replaced object's
// frame by that object's place options and disposes of it; the new object takes its place.
struct AIPlaceRequestData {
  int16_t mode = kPlaceNewArt;
  AIArtHandle artToReplace = nullptr;  // replace mode: a placed or raster object
  const ai::FilePath* file = nullptr;
  bool link = true;                 // false embeds the file's bytes
  AIArtHandle placedArt = nullptr;  // filled by the host: the new art
};

struct AIPlacedSuite {
  // kBadParameterErr for a file the host does not place or that does not read whole (nothing is
  // changed then), kArtLockedErr for a locked or hidden object to replace, kInvalidHandleErr for
  // a stale one.
  AIErr (*ExecutePlaceRequest)(AIPlaceRequestData* request);
  // Of placed and raster art only (kBadParameterErr for other art).
  AIErr (*SetPlaceOptions)(AIArtHandle art, ai::PlaceMethod method, ai::PlaceAlignment alignment, bool clip);
  AIErr (*GetPlaceOptions)(AIArtHandle art, ai::PlaceMethod* method, ai::PlaceAlignment* alignment, bool* clip);
};

extern const AIPlacedSuite* sAIPlaced;

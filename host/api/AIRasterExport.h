// Writing raster art to a PSD or TIFF file. The file holds the raster's own pixels, flat, in its
// own colour space (an alpha channel last); it is written whole or not at all.
#pragma once

#include "AITypes.h"
#include "FilePath.h"
#include "SuiteIds.h"

enum AIRasterExportFormat : int32_t {
  kRasterExportPSD = 1,
  kRasterExportTIFF = 2,
};

// The file could not be written; an earlier file at the path is left as it was.
inline constexpr AIErr kCantWriteErr = FourCharCode("WRT!");

// The options, entries of a dictionary (null: every default). An entry of another type than its
// row gives, or a colour model that is not the raster's, is refused with kBadParameterErr.
//   PSD   "PSDColorModel"          integer  1 RGB, 2 CMYK, 3 greyscale; default the raster's
//         "PSDResolution"          real     pixels per inch the file declares, above 0; default
//                                           the raster's own (its pixels over its placed width)
//         "PSDWriteLayers", "PSDMaxEditability", "PSDPreserveSpotColors"  boolean
//         "PSDAntiAlias"           integer
//   TIFF  "TIFFColorModel"         integer  1 RGB, 2 CMYK, 0 greyscale; default the raster's
//         "TIFFLZWCompression"     boolean  LZW-compressed strips; default false
//         "TIFFAntiAlias"          integer
// Layers, editability, spot colours and anti-aliasing are read but change nothing: the raster is
// already flat pixels. A TIFF file declares the raster's own resolution.
struct AIRasterExportSuite {
  // kInvalidHandleErr for art that is not live; kBadParameterErr for art that is not raster art
  // with pixels, an unknown format or a bad option; kCantWriteErr when the file can't be written.
  AIErr (*ExportRaster)(AIArtHandle raster, const ai::FilePath* path, int32_t format, AIDictionaryRef options);
};
extern const AIRasterExportSuite* sAIRasterExport;

// TIFF files of raster pixels, with libtiff: one image (grey, RGB or CMYK, 8 bits a sample, an
// unassociated alpha sample last), the resolution in pixels per inch, strips raw or LZW-compressed,
// and the metadata entries a host's TIFF carries: the XMP packet (700), an IPTC record (33723),
// the Photoshop image resources (34377, the blocks of a PSD) and an Exif IFD (34665). libtiff's
// errors and warnings are collected, never printed.
#pragma once

#include <string>

#include "io/AtomicFile.h"
#include "model/RasterPixels.h"

namespace host::io {

struct TiffSettings {
  double resolution = 72;  // pixels per inch
  bool lzw = false;
  std::string xmp;
};

// Writes the TIFF into the file, a row at a time. Throws std::runtime_error with libtiff's messages
// when it fails, or for no pixels; the file is then not to be committed.
void WriteTiff(const RasterPixels& pixels, const TiffSettings& settings, AtomicFile& file);

}  // namespace host::io

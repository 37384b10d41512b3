// PSD files of raster pixels, by our own small writer: the header, no colour mode data, two image
// resources (ResolutionInfo and the XMP packet), no layers, and the flat image as raw planes, the
// colour channels first and the alpha channel, when there is one, last. CMYK samples are stored
// inverted (0 is full ink), as the format wants.
#pragma once

#include <string>

#include "io/AtomicFile.h"
#include "model/RasterPixels.h"

namespace host::io {

// The image resource blocks of the image resources section: ResolutionInfo (1005) with the
// resolution in pixels per inch both ways, and the XMP packet (1060). TIFF files carry the same
// blocks in their Photoshop entry.
std::string PsdImageResources(double resolution, const std::string& xmp);

// Writes the PSD into the file, a row at a time. Throws std::runtime_error for pixels a PSD can't
// hold (none, or a side past 30000 pixels); the file is then not to be committed.
void WritePsd(const RasterPixels& pixels, double resolution, const std::string& xmp, AtomicFile& file);

}  // namespace host::io

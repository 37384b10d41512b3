// The size at which a placed file lands in a document, read from the file's own bytes: raster
// images by their pixels and resolution (pixels x 72 / pixels per inch, 72 ppi when the file gives
// none), vector files by their page or drawing size. Every reader reads the whole file, so that a
// truncated or corrupt file is refused rather than placed.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace host::io {

// Width and height in points, both above 0.
struct PlacedSize {
  double width = 0;
  double height = 0;
};

// Each throws std::runtime_error saying what is wrong when the bytes are not a whole, readable
// file of its kind.
PlacedSize ReadPngSize(std::string_view bytes);             // pHYs
PlacedSize ReadJpegSize(std::string_view bytes);            // JFIF density
PlacedSize ReadTiffSize(std::string_view bytes);            // resolution tags
PlacedSize ReadGifSize(std::string_view bytes);             // the logical screen, always 72 ppi
PlacedSize ReadSvgSize(std::string_view bytes);             // SVG or gzipped SVG: the intrinsic size at 72 dpi
PlacedSize ReadPdfSize(std::string_view bytes);             // the first page's crop box
PlacedSize ReadEpsSize(std::string_view bytes);             // the %%BoundingBox comment of the header
PlacedSize ReadNativeDocumentSize(std::string_view bytes);  // a native document's first artboard

// The whole file at the path; std::runtime_error for a file that is missing, does not read or is
// too large to hold.
std::shared_ptr<const std::string> ReadPlacedFileBytes(const std::string& path);

// A text file's text in UTF-16: UTF-8 (a byte-order mark dropped), or UTF-16 with a byte-order
// mark. Throws std::runtime_error for text in neither form.
std::u16string ReadPlacedText(std::string_view bytes);

}  // namespace host::io

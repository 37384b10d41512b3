// The image of the export, rasterized in bands of rows from the top: each band is rasterized on
// its own, its rows inside the margin read into one block of memory that serves every band and
// handed on, and the host's raster taken back before the next band, so that memory holds one band
// at a time however large the image.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "AITypes.h"
#include "ExportRasterEncoders.h"
#include "ExportRasterImage.h"
#include "FilePath.h"
#include "ImageOptions.h"
#include "RasterBuffer.h"

// Samples one band may hold: 16 MiB.
inline constexpr std::uint64_t kBandSampleBudget = std::uint64_t{16} << 20U;
// Samples an image made in bands may have (2 GiB), well past the largest image the export's cap
// on the longer side allows before "scale": no raster of the whole image is ever held.
inline constexpr std::uint64_t kBandedImageBudget = std::uint64_t{2} << 30U;

// Rows of the image a band holds at least, whatever its budget: every band also draws the margin's
// rows above and below its own, which the bands beside it draw again, so that a band of a few rows
// would draw several times the rows it hands on.
inline constexpr std::uint64_t kLeastBandRows = 32;

// Takes the next rows of the image (full width, the host's sample order); false stops the export.
using BandSink = std::function<bool(const RasterBuffer& rows)>;

// Every layer of the document inside the bounds (grown by kRasterMargin pixels on every side, on
// the pixel grid of the options' resolution), without that margin, band after band of at most
// `budget` samples with the margin rows, or of kLeastBandRows rows of the image where fewer would
// fit (the widest images). An image within one band is rasterized at once, as
// ImageOptions::RasteirzeCurentFile makes it; larger ones band by band on the same pixel grid, so
// the pixels are the same. False, with the raster buffer's sentences where they apply, when a band
// can't be rasterized or read, or the sink stops.
bool RasterizeInBands(ImageOptions& options, const AIDoubleRect& bounds, const BandSink& sink, std::string& error,
                      std::uint64_t budget = kBandSampleBudget);

// The encoder of an image of the size into the open file.
using ImageEncoderFor = std::function<std::unique_ptr<RowEncoder>(const ImageSize& size, std::FILE* file)>;

// The image RasterizeInBands makes of the bounds, each band encoded into the file as it comes; the
// file is written atomically, whole or not at all. False as RasterizeInBands, or when the encoder
// or the file fails.
bool WriteBandedImage(ImageOptions& options, const AIDoubleRect& bounds, const ai::FilePath& path, std::string& error,
                      const ImageEncoderFor& encoderFor);

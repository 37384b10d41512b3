// The writers of the four raster formats of the export. Each rasterizes every layer of the
// prepared document inside the bounds at the job's "resolution", cuts off the margin of
// kRasterMargin pixels the preparation added on every side, and writes the image to the path:
// JPEG and PNG encoded here band by band (RasterBands.h), each band's raster taken back once read
// and its rows going straight into the file; PSD and TIFF rasterized whole, moved without the
// margin into raster art of their own band by band (TrimmedRasterArt.h) and written by the host's
// raster export, their resolution patched afterwards. The file declares the job's
// "fileResolution". Raster art the PSD and TIFF writers make stays in the prepared document, which
// the export rolls back.
//
// Each returns false on failure, with a sentence in `error` for the failures the writer can name
// (others leave it untouched); a wrongly typed option that the job reads directly ("colorSpace",
// "resolution", "antiAlias", "preserveSpotColors", "lzwCompression", "jpegQuality") throws the JSON
// library's type error.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "AITypes.h"
#include "FilePath.h"

inline constexpr std::uint64_t kRasterMargin = 3;

// "fileFormat" "psd" or "tif".
bool ExportPsdTiff(const nlohmann::json& job, const ai::FilePath& path, const std::string& format,
                   const AIDoubleRect& bounds, std::string& error);
// RGB or greyscale (CMYK is written as RGB, transparency dropped), baseline, no chroma subsampling,
// the quality of "jpegQuality", the JFIF density of "fileResolution".
bool ExportJpeg(const nlohmann::json& job, const ai::FilePath& path, const AIDoubleRect& bounds, std::string& error);
// RGB or greyscale, with alpha for a transparent background; pHYs from "fileResolution", and the
// sRGB, gAMA and cHRM chunks.
bool ExportPng(const nlohmann::json& job, const ai::FilePath& path, const AIDoubleRect& bounds, std::string& error);

// The steps the raster writers share: the job's options, the image size checked before anything
// is rasterized, and the file's resolution.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "AITypes.h"
#include "ImageOptions.h"

inline constexpr std::uint64_t kNoSideLimit = UINT64_MAX;

inline constexpr const char* kCantReadExportOptions = "Can't read export options";
inline constexpr const char* kImageTooLarge = "Image size is too large";
inline constexpr const char* kImageTooSmall = "Image size is too small";
inline constexpr const char* kCantCreateRasterBuffer = "Can't create a raster buffer";
inline constexpr const char* kCantTrimRasterBuffer = "Can't trim a raster buffer";

// Puts the message into the error text and gives no art, for `return NoArt(...)`.
inline AIArtHandle NoArt(std::string& error, const char* message) {
  error = message;
  return nullptr;
}

// The job's raster options; nullopt, with "Can't read export options", when they can't be read.
std::optional<ImageOptions> ReadExportOptions(const nlohmann::json& job, std::string& error);

// Samples per pixel of the raster the options ask the host for.
std::uint64_t ChannelsOfOptions(const ImageOptions& options);

// The pixels of the image, without the margin.
struct ImageSize {
  std::uint64_t width = 0;
  std::uint64_t height = 0;
};

// The pixels the host rasterizes for the bounds at the options' resolution (every pixel of its grid
// that the bounds touch) without kRasterMargin on every side: 0 on a side the margin leaves nothing
// of. Nullopt when no resolution is set or the bounds cover no pixel.
std::optional<ImageSize> TrimmedImageSize(const ImageOptions& options, const AIDoubleRect& bounds);

// Whether the raster of the bounds at the options' resolution stays within `sampleBudget` samples
// and the host's rasterizer's sides, and the image left after the margin within `largestSide`
// pixels a side; false, with "Image size is too large", before anything is rasterized or
// allocated. An image the margin leaves no pixel of on a side, or bounds without an area, are
// "Image size is too small". A resolution not above 0 passes: the host refuses it.
bool CheckImageSize(const ImageOptions& options, const AIDoubleRect& bounds, std::uint64_t largestSide,
                    std::uint64_t sampleBudget, std::string& error);

// "fileResolution" as an integer (a fraction cut); false when it is missing or not a number.
bool ReadFileResolution(const nlohmann::json& job, int32_t& resolution);

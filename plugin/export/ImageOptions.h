// The raster options of a request: colour space, background, resolution, anti-aliasing, spot
// colours, LZW compression and an optional clipping-mask offset; and the two ways they drive the
// host's rasterizer.
#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "AITypes.h"
#include "art/ArtTrees.h"

// The colour spaces of the options.
inline constexpr int16_t kRgbOption = 1;
inline constexpr int16_t kCmykOption = 2;
inline constexpr int16_t kGrayOption = 3;

// The longest side, in pixels, that the rasterizing and the export's resolution allow before a scale.
inline constexpr double kLongestRasterSide = 16383;

struct ImageOptions {
  // Reads the options; `ok` is false (and the options unusable) for an unknown "colorSpace" or,
  // when the request names none, a document colour model that can't be had. A wrongly typed
  // "colorSpace", "resolution", "antiAlias", "preserveSpotColors" or "lzwCompression" throws the
  // JSON library's type error; a wrongly typed "transparentBackground" or "clippingMaskOffset"
  // counts as absent.
  ImageOptions(const nlohmann::json& request, bool& ok);

  // One raster of the art's top-most objects, above the first of them in paint order, capped at
  // 16383 pixels along its longer side. With a clipping-mask offset the art's bounds grow by it
  // and the raster is masked by the art's outline: the clip group comes back, or the raster alone
  // when masking fails. Null when nothing could be rasterized.
  AIArtHandle RasterizeArt(const ArtList& arts);
  // Every layer of the document inside the bounds, above all art, at the resolution as it is.
  AIArtHandle RasteirzeCurentFile(const AIDoubleRect& bounds);

  int16_t colorSpace = kRgbOption;
  bool transparentBackground = false;
  double resolution = 72;
  int16_t antiAlias = 2;  // 2 on, 0 off
  bool preserveSpotColors = false;
  bool lzwCompression = true;
  bool hasClippingMaskOffset = false;
  double clippingMaskOffset = 0;  // points
};

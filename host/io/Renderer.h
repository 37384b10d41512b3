// Draws art into pixels with cairo: a rectangle of the page at a resolution, in grey, RGB or CMYK,
// with or without alpha. Paths and compound paths (with their fill rule) with every fill and
// stroke of their appearance in paint order, each with its opacity and blending mode, groups,
// clip groups, text as glyph outlines in its characters' colours, raster art and symbol instances
// are drawn; hidden art and the art of hidden layers are not. Gradients are linear, left to right
// across the path; patterns, live effects and the blend of a whole appearance paint nothing.
// Each colour channel (each ink of CMYK) is composed on its own, in the target space: colours are
// converted into it, never through another space.
#pragma once

#include <vector>

#include "io/ColorTransforms.h"
#include "model/Document.h"
#include "model/RasterPixels.h"

namespace host::io {

struct RenderSettings {
  AIRealRect area{};       // page coordinates, y up
  double resolution = 72;  // pixels per inch
  int16_t space = kRasterRGB;
  bool antiAlias = true;
};

// Cairo holds device coordinates in 24.8 fixed point: a larger side would place its far edge where
// they wrap.
inline constexpr uint32_t kLargestRenderedSide = (1U << 23U) - 1;

// The pixels of an image, width and height, whatever their size.
struct PixelExtent {
  double width = 0;
  double height = 0;
};

// Every pixel the area touches at the resolution, without one for a rounding error of the edges.
PixelExtent AreaPixels(const RenderSettings& settings);
// The most pixels one image of the space holds: the raster budget's samples.
uint64_t LargestRenderedPixels(int16_t space);

// The pixel size of the area at the resolution (AreaPixels). kBadParameterErr for a resolution not
// above 0 (or not finite) or an area without width or height, kOutOfMemoryErr when a side passes
// kLargestRenderedSide or the pixels pass LargestRenderedPixels. Areas wider or taller than one
// cairo surface are drawn in tiles.
AIErr RenderSize(const RenderSettings& settings, uint32_t& width, uint32_t& height);

// Draws the listed objects, each with its subtree, back to front in the reverse of the list's
// order (a list in document order paints as the document does). Without alpha the area starts as
// paper (white, no ink); with alpha it starts transparent.
AIErr RenderArt(const std::vector<const ArtObject*>& arts, const RenderSettings& settings, ColorConverter& colors,
                RasterPixels& pixels);

// Draws every layer of the document.
AIErr RenderDocument(const DocumentObject& document, const RenderSettings& settings, ColorConverter& colors,
                     RasterPixels& pixels);

}  // namespace host::io

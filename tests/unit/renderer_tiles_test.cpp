// The renderer's tiles draw only the art that can reach them: every pixel an object inks lies
// where its ink extents say, art far away is left out, and text is outlined once however many
// tiles and passes the area takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/InkExtents.h"
#include "io/NativeFormat.h"
#include "io/Renderer.h"

namespace {

std::unique_ptr<DocumentObject> Document(const std::string& art, const std::string& more = "") {
  return host::io::ReadDocument(R"({"format": "tolv-document", "version": 1,
    "artboards": [{"name": "A", "rect": [0, 100, 100, 0]}], "layers": [{"name": "L", "art": [)" +
                                    art + "]}]" + more + "}",
                                "tiles.json");
}

// Objects whose ink reaches beyond their geometry or falls short of it.
const char* const kInkCases[] = {
    // A sharp miter join, its tip about 30 points right of the corner.
    R"({"type": "path", "points": [[0, 0], [40, 4], [0, 8]], "appearance": {"paintFields": [
        {"stroke": {"gray": 0}, "width": 6, "miterLimit": 20}]}})",
    // Projecting caps reach beyond both ends, and the stroke's corners beyond them.
    R"({"type": "path", "points": [[0, 0], [40, 30]], "appearance": {"paintFields": [
        {"stroke": {"gray": 0}, "width": 10, "cap": 2}]}})",
    // Only what the mask's outline holds is drawn of the large square.
    R"({"type": "group", "clipped": true, "children": [
        {"type": "path", "clipMask": true, "rect": [0, 10, 10, 0]},
        {"type": "path", "rect": [-50, 60, 60, -50], "fill": {"rgb": [1, 0, 0]}}]})",
    // A stroked symbol, placed turned and scaled.
    R"({"type": "symbol", "symbol": "Bar", "rect": [0, 4, 30, 0], "matrix": [1.5, 1, -1, 1.5, 20, 10]})",
    // Glyphs below the baseline and above the anchor.
    R"({"type": "text", "text": "Wgy", "frame": [10, 20], "characters": [{"length": 3, "size": 30}]})",
    R"({"type": "raster", "rect": [0, 2, 2, 0], "matrix": [10, 5, 0, 10, 3, 3], "pixels": {"colorSpace": 0,
        "width": 2, "height": 2, "samples": "AECAwA=="}})",
    // A hidden child leaves no ink, the visible one does.
    R"({"type": "group", "children": [{"type": "path", "rect": [0, 10, 10, 0], "fill": {"gray": 0}},
        {"type": "path", "hidden": true, "rect": [60, 90, 90, 60], "fill": {"gray": 0}}]})",
};

constexpr const char* kBar = R"(, "symbols": [{"name": "Bar", "art": [{"type": "path", "rect": [0, 4, 30, 0],
    "fill": {"gray": 0.5}, "stroke": {"gray": 0}, "strokeWidth": 4}]}])";

TEST(RendererTilesTest, EveryPixelAnObjectInksLiesWithinItsExtentsAndFarAreasAreLeftOut) {
  for (const char* art : kInkCases) {
    const auto document = Document(art, kBar);
    const ArtObject& object = *document->Root().firstChild->firstChild;
    host::io::RenderSettings settings;
    settings.area = {-100, 150, 150, -100};
    settings.resolution = 144;
    host::ColorConverter colors;
    host::RasterPixels pixels;
    ASSERT_EQ(host::io::RenderArt({&object}, settings, colors, pixels), kNoErr) << art;
    // The inked pixels furthest left, right, up and down: when each of them meets the extents,
    // which are a rectangle, every inked pixel does.
    struct Pixel {
      uint32_t x, y;
    };
    std::vector<Pixel> extremes;
    for (uint32_t y = 0; y < pixels.height; ++y) {
      for (uint32_t x = 0; x < pixels.width; ++x) {
        const uint8_t* rgb = pixels.samples->data() + (size_t{y} * pixels.width + x) * 3;
        if (rgb[0] == 255 && rgb[1] == 255 && rgb[2] == 255) continue;
        if (extremes.empty()) extremes.assign(4, {x, y});  // the topmost stays the first found
        if (x < extremes[0].x) extremes[0] = {x, y};
        if (x > extremes[1].x) extremes[1] = {x, y};
        extremes[3] = {x, y};  // the bottommost is the last found
      }
    }
    ASSERT_FALSE(extremes.empty()) << art;
    host::io::InkExtents extents;
    const double point = 72 / settings.resolution;
    for (const Pixel& p : extremes) {
      const AIRealRect pixel{settings.area.left + p.x * point, settings.area.top - p.y * point,
                             settings.area.left + (p.x + 1) * point, settings.area.top - (p.y + 1) * point};
      EXPECT_TRUE(extents.Reaches(object, pixel)) << art << " inks the pixel at " << p.x << ", " << p.y;
    }
    EXPECT_FALSE(extents.Reaches(object, {300, 400, 400, 300})) << art;
  }
}

// 600 x 1 points at 60 times 72 pixels per inch: 36000 pixels across, two tiles, each drawn in
// two passes for CMYK's four inks.
TEST(RendererTilesTest, TextIsOutlinedOnceForAllTilesAndPasses) {
  const auto document = Document(R"({"type": "text", "text": "Tiles", "frame": [10, 0.5]})");
  const auto newArt = [&document](const AIRealRect& area, int16_t space) {
    host::io::RenderSettings settings;
    settings.area = area;
    settings.resolution = 72 * 60;
    settings.space = space;
    host::ColorConverter colors;
    host::RasterPixels pixels;
    const size_t before = document->ArtCount();
    EXPECT_EQ(host::io::RenderDocument(*document, settings, colors, pixels), kNoErr);
    return document->ArtCount() - before;
  };
  const size_t once = newArt({0, 1, 100, 0}, host::kRasterRGB);
  EXPECT_GT(once, 0u);
  EXPECT_EQ(newArt({0, 1, 600, 0}, host::kRasterCMYK), once);
}

}  // namespace

// The renderer in grey and CMYK: a blending mode composes on ink as it does on light, and placed
// files, drawn in RGB, reach every ink.
#include <gtest/gtest.h>

#include "io/NativeFormat.h"
#include "io/Renderer.h"

namespace {

// A path of yellow ink with cyan multiplied over it, and a placed 4 x 4 magenta PNG beside it.
constexpr const char* kInks = R"({"format": "tolv-document", "version": 1,
 "artboards": [{"name": "A", "rect": [0, 10, 20, 0]}],
 "layers": [{"name": "L", "art": [
  {"type": "path", "rect": [0, 10, 10, 0], "appearance": {"paintFields": [
    {"fill": {"cmyk": [0, 0, 1, 0]}}, {"fill": {"cmyk": [1, 0, 0, 0]}, "blend": {"values": {"Mode": 1, "Opacity": 1.0, "Knockout": 0}}}]}},
  {"type": "placed", "file": "m.png", "rect": [10, 10, 20, 0],
   "embedded": "iVBORw0KGgoAAAANSUhEUgAAAAQAAAAEAQMAAACTPww9AAAAA1BMVEX/AP804Oa6AAAAC0lEQVQImWNggAAAAAgAAa9T6iIAAAAASUVORK5CYII="}]}]})";

// The samples of the pixel at the centre of each half: the path's and the placed file's.
std::pair<std::vector<int>, std::vector<int>> Halves(int16_t space) {
  const auto document = host::io::ReadDocument(kInks, "inks.json");
  host::io::RenderSettings settings;
  settings.area = {0, 10, 20, 0};
  settings.space = space;
  host::ColorConverter colors;
  host::RasterPixels pixels;
  EXPECT_EQ(host::io::RenderDocument(*document, settings, colors, pixels), kNoErr);
  const auto channels = static_cast<size_t>(host::RasterChannels(space));
  const auto at = [&](size_t x) {
    const size_t first = (5 * pixels.width + x) * channels;
    return std::vector<int>(pixels.samples->begin() + static_cast<ptrdiff_t>(first),
                            pixels.samples->begin() + static_cast<ptrdiff_t>(first + channels));
  };
  return {at(5), at(15)};
}

TEST(RendererInksTest, MultiplyOnInkAddsInksAndPlacedFilesReachEveryInk) {
  const auto [path, placed] = Halves(host::kRasterCMYK);
  EXPECT_EQ(path, (std::vector<int>{255, 0, 255, 0}));
  // Magenta through the CMYK profile: mostly magenta ink, some of the others.
  ASSERT_EQ(placed.size(), 4u);
  EXPECT_GT(placed[1], 200) << placed[0] << " " << placed[1] << " " << placed[2] << " " << placed[3];
  EXPECT_GT(placed[1], placed[0]);
  EXPECT_GT(placed[1], placed[2]);
}

TEST(RendererInksTest, PlacedFilesAreDrawnInGrey) {
  const auto [path, placed] = Halves(host::kRasterGray);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_GT(placed[0], 40);
  EXPECT_LT(placed[0], 200);
}

}  // namespace

// Raster options read from requests, and rasterizing through the host: the pixel cap, the
// document's scale, the settings the host is asked for, and the host's limits.
#include <nlohmann/json.hpp>

#include "AIArt.h"
#include "AIArtSet.h"
#include "AIRasterize.h"
#include "export/ImageOptions.h"
#include "model/Art.h"
#include "plugin_document_fixture.h"

namespace {

using nlohmann::json;

// The result refers into the host's own object instead of copying the samples, so it must not
// outlive that object. The handle has to name raster art, which is why the tests assert it is not
// null before calling this.
const host::RasterPixels& PixelsOf(AIArtHandle raster) {
  return host::ObjectOf(raster)->As<host::RasterContent>().pixels;
}

using RasterizeArtTest = PluginDocumentTest;

TEST_F(RasterizeArtTest, OptionsAreReadWithTheirDefaults) {
  struct Case {
    const char* colorModel;
    json request;
    // When this is false the constructor refuses the request, and the three values after it in the
    // row are fillers that the loop never compares.
    bool ok;
    int16_t colorSpace;
    int16_t antiAlias;
    bool transparent;
  };
  // Without a colorSpace the document's colour model decides: RGB gives 1, CMYK 2, Grayscale 3. A
  // named space wins over the document, so "Grayscale" in an RGB document gives 3. Names must
  // match exactly, hence the refusal of "rgb" and "Gray". A string for transparentBackground is
  // not an error and reads as false.
  const Case cases[] = {
      {"RGB", json::object(), true, 1, 2, false},
      {"CMYK", {{"colorSpace", ""}}, true, 2, 2, false},
      {"Grayscale", json::object(), true, 3, 2, false},
      {"RGB", {{"colorSpace", "Grayscale"}, {"antiAlias", false}}, true, 3, 0, false},
      {"RGB", {{"colorSpace", "CMYK"}, {"transparentBackground", true}}, true, 2, 2, true},
      {"RGB", {{"transparentBackground", "yes"}}, true, 1, 2, false},
      {"RGB", {{"colorSpace", "rgb"}}, false, 1, 2, false},
      {"RGB", {{"colorSpace", "Gray"}}, false, 1, 2, false},
  };
  for (const Case& c : cases) {
    // The document must be open before the options are built: the constructor is handed only the
    // request and the flag, so the default colour space has to come from the open document.
    Open(R"([{"art": []}])", std::string(R"(, "colorModel": ")") + c.colorModel + '"');
    bool ok = false;
    const ImageOptions options(c.request, ok);
    EXPECT_EQ(ok, c.ok) << c.request.dump();
    if (!ok) continue;
    EXPECT_EQ(options.colorSpace, c.colorSpace) << c.request.dump();
    EXPECT_EQ(options.antiAlias, c.antiAlias) << c.request.dump();
    EXPECT_EQ(options.transparentBackground, c.transparent) << c.request.dump();
  }
}

TEST_F(RasterizeArtTest, OffsetIsInTheRulerUnitAndWrongTypesAreRefusedOrPassedOver) {
  Open(R"([{"art": []}])", R"(, "rulerUnits": "inches")");
  bool ok = false;
  // The offset is stored in points: 0.5 inch times 72 is 36.
  const ImageOptions inches({{"clippingMaskOffset", 0.5}}, ok);
  ASSERT_TRUE(ok);
  EXPECT_TRUE(inches.hasClippingMaskOffset);
  EXPECT_DOUBLE_EQ(inches.clippingMaskOffset, 36);
  // A string is passed over without an exception and the offset counts as not given, unlike the
  // keys below, where an array throws.
  const ImageOptions text({{"clippingMaskOffset", "1"}}, ok);
  EXPECT_FALSE(text.hasClippingMaskOffset);
  for (const char* key : {"colorSpace", "resolution", "antiAlias", "preserveSpotColors", "lzwCompression"})
    EXPECT_THROW(ImageOptions(json{{key, json::array()}}, ok), json::type_error) << key;
}

TEST_F(RasterizeArtTest, LongerSideIsCappedAndTheDocumentScaleApplied) {
  struct Case {
    const char* scale;
    const char* art;
    double resolution;
    double used;
    uint32_t width;
  };
  // Rectangles run left, top, right, bottom, in points. In the first row 7200 points are 100
  // inches, which at 300 would need 30000 pixels, so the resolution drops to 16383 / 100 = 163.83.
  // In the second the scale of 10 turns 72 into 720, and 10 points at 720 make 100 pixels, well
  // under the cap.
  const Case cases[] = {
      {"1", R"({"type": "path", "name": "a", "rect": [0, 2, 7200, 0], "fill": {"gray": 0}})", 300, 163.83, 16383},
      {"10", R"({"type": "path", "name": "a", "rect": [0, 2, 10, 0], "fill": {"gray": 0}})", 72, 720, 100},
  };
  for (const Case& c : cases) {
    Open(std::string(R"([{"art": [)") + c.art + "]}]", std::string(R"(, "scale": )") + c.scale);
    bool ok = false;
    ImageOptions options({{"resolution", c.resolution}}, ok);
    ASSERT_TRUE(ok);
    const AIArtHandle raster = options.RasterizeArt({Named("a")});
    ASSERT_NE(raster, nullptr);
    // The cap depends on the bounds of the art, so the resolution actually used can be read only
    // after RasterizeArt has run.
    EXPECT_NEAR(options.resolution, c.used, 1e-9);
    EXPECT_EQ(PixelsOf(raster).width, c.width);
  }
}

// The largest raster a request can ask for: art 100 inches square at 300 pixels per inch, capped
// to 16383 pixels a side, in CMYK with alpha (1.34 GB of samples). A test of its own, never run
// beside another test that takes gigabytes.
using RasterCapTest = RasterizeArtTest;

TEST_F(RasterCapTest, SquareAtTheCapIsRasterizedInCmykWithAlpha) {
  // Both sides are 7200 points, so both reach the cap: 16383 x 16383 pixels with five one-byte
  // samples each, four inks and alpha.
  Open(R"([{"art": [{"type": "path", "name": "a", "rect": [0, 7200, 7200, 0], "fill": {"cmyk": [0, 1, 0, 0]}}]}])");
  bool ok = false;
  ImageOptions options({{"resolution", 300}, {"colorSpace", "CMYK"}, {"transparentBackground", true}}, ok);
  ASSERT_TRUE(ok);
  const AIArtHandle raster = options.RasterizeArt({Named("a")});
  ASSERT_NE(raster, nullptr);
  EXPECT_NEAR(options.resolution, 163.83, 1e-9);
  const host::RasterPixels& pixels = PixelsOf(raster);
  EXPECT_EQ(pixels.space, host::kRasterCMYKAlpha);
  EXPECT_EQ(pixels.width, 16383u);
  EXPECT_EQ(pixels.height, 16383u);
}

TEST_F(RasterizeArtTest, TransparentGreyAsksForTheAlphaGreyType) {
  Open(R"([{"art": [{"type": "path", "name": "a", "rect": [0, 2, 2, 0], "fill": {"gray": 0}}]}])");
  bool ok = false;
  ImageOptions options({{"colorSpace", "Grayscale"}, {"transparentBackground", true}}, ok);
  const AIArtHandle raster = options.RasterizeArt({Named("a")});
  ASSERT_NE(raster, nullptr);
  EXPECT_EQ(PixelsOf(raster).space, host::kRasterGrayAlpha);
}

TEST_F(RasterizeArtTest, CurrentFileIsRasterizedAboveAllWithoutHiddenLayers) {
  Open(R"([{"name": "Top", "art": [{"type": "path", "name": "a", "rect": [0, 2, 1, 0], "fill": {"gray": 0}}]},
           {"name": "Off", "visible": false, "art": [{"type": "path", "rect": [1, 2, 2, 0], "fill": {"gray": 0}}]}])");
  bool ok = false;
  // At 36 pixels per inch the 2-point square becomes a single pixel, so both paths fall into it.
  // Were the hidden one drawn too, the pixel would be near 0 instead of 128.
  ImageOptions options({{"colorSpace", "Grayscale"}, {"resolution", 36}}, ok);
  const AIArtHandle raster = options.RasteirzeCurentFile({0, 2, 2, 0});
  ASSERT_NE(raster, nullptr);
  const host::RasterPixels& pixels = PixelsOf(raster);
  // Asserted, not just expected, because the next line reads the first sample.
  ASSERT_EQ(pixels.width, 1U);
  EXPECT_NEAR((*pixels.samples)[0], 128, 1);  // half the pixel black, half white: the hidden half not drawn
  AIArtHandle above = nullptr;
  // The handle starts as null, so the error code is asserted first; otherwise a failed call would
  // pass for a raster with nothing above it.
  ASSERT_EQ(sAIArt->GetArtPriorSibling(raster, &above), kNoErr);
  EXPECT_EQ(above, nullptr);
}

// An art set holds each object once, in the order first added.
TEST_F(RasterizeArtTest, HostArtSetKeepsFirstAddsInOrder) {
  Open(R"([{"art": [{"type": "path", "name": "a", "rect": [0, 2, 2, 0]},
                    {"type": "path", "name": "b", "rect": [0, 2, 2, 0]},
                    {"type": "path", "name": "c", "rect": [0, 2, 2, 0]}]}])");
  AIArtSet set = nullptr;
  ASSERT_EQ(sAIArtSet->NewArtSet(&set), kNoErr);
  // Adding an object again succeeds but changes nothing: b, a, b, c, a leaves b, a, c.
  for (const char* name : {"b", "a", "b", "c", "a"}) ASSERT_EQ(sAIArtSet->AddArtToArtSet(set, Named(name)), kNoErr);
  size_t count = 0;
  ASSERT_EQ(sAIArtSet->CountArtSet(set, &count), kNoErr);
  // A wrong count stops the test here, before the loop could index past the three expected names.
  ASSERT_EQ(count, 3U);
  const char* const expected[] = {"b", "a", "c"};
  for (size_t i = 0; i < count; ++i) {
    AIArtHandle art = nullptr;
    ASSERT_EQ(sAIArtSet->IndexArtSet(set, i, &art), kNoErr);
    EXPECT_EQ(art, Named(expected[i])) << i;
  }
  EXPECT_EQ(sAIArtSet->DisposeArtSet(&set), kNoErr);
}

TEST_F(RasterizeArtTest, HostRefusesBadResolutionsAndRastersPastItsBudget) {
  Open(R"([{"art": [{"type": "path", "name": "a", "rect": [0, 2, 2, 0], "fill": {"gray": 0}}]}])");
  // Compared again at the end, to show that the refused calls left nothing behind in the document.
  const std::string before = Saved();
  AIArtSet set = nullptr;
  ASSERT_EQ(sAIArtSet->NewArtSet(&set), kNoErr);
  ASSERT_EQ(sAIArtSet->AddArtToArtSet(set, Named("a")), kNoErr);
  struct Case {
    double resolution;
    AIRealRect bounds;
    AIErr code;
  };
  // 300 points at 7200 make 30000 pixels a side, 900 million in all. The last row has only 8388608
  // pixels in one line, but that side is 2^23, just past what cairo's 24.8 fixed-point coordinates
  // can hold, so its length and not its area is refused.
  const Case cases[] = {
      {0, {0, 2, 2, 0}, kBadParameterErr},        // no resolution
      {-72, {0, 2, 2, 0}, kBadParameterErr},      // a negative resolution
      {72, {0, 2, 0, 0}, kBadParameterErr},       // no width
      {7200, {0, 300, 300, 0}, kOutOfMemoryErr},  // 30000 pixels square
      {72, {0, 1, 8388608, 0}, kOutOfMemoryErr},  // a side past cairo's coordinates, within the budget
  };
  for (const Case& c : cases) {
    AIRasterizeSettings settings;
    settings.resolution = c.resolution;
    AIArtHandle raster = nullptr;
    EXPECT_EQ(sAIRasterize->Rasterize(set, &settings, &c.bounds, kPlaceAboveAll, nullptr, &raster, nullptr), c.code)
        << c.resolution;
    EXPECT_EQ(raster, nullptr);
  }
  AIRasterizeSettings unknownType;
  // The bounds are good and the other settings keep their defaults, so only the type can cause the
  // refusal.
  unknownType.type = 3;
  AIArtHandle raster = nullptr;
  const AIRealRect bounds{0, 2, 2, 0};
  EXPECT_EQ(sAIRasterize->Rasterize(set, &unknownType, &bounds, kPlaceAboveAll, nullptr, &raster, nullptr),
            kBadParameterErr);
  ASSERT_EQ(sAIArtSet->DisposeArtSet(&set), kNoErr);
  // A set can be released once; the second call is refused with an error code.
  EXPECT_EQ(sAIArtSet->DisposeArtSet(&set), kBadParameterErr);
  EXPECT_EQ(Saved(), before);
}

TEST_F(RasterizeArtTest, MarginNeverStaysWhenTheSetCantBeReleased) {
  Open(R"([{"art": [{"type": "path", "name": "a", "rect": [0, 2, 2, 0], "fill": {"gray": 0}}]}])");
  const std::string before = Saved();
  // The offset below calls for a margin around the art, and the release of the set is made to
  // fail. RasterizeArt must then return null and still take back what it added, which the
  // comparison of the saved text checks.
  Fail("AI Art Set Suite", "DisposeArtSet");
  bool ok = false;
  ImageOptions options({{"clippingMaskOffset", 1}}, ok);
  EXPECT_EQ(options.RasterizeArt({Named("a")}), nullptr);
  EXPECT_EQ(Saved(), before);
}

}  // namespace

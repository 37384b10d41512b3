// The document prepared for a raster job on small documents: what it keeps, the resolutions
// written into the job, the background and the strips with the rectangle the writers rasterize,
// the art snapped to the pixel grid, and each failure it names.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AIArt.h"
#include "AILayer.h"
#include "ArtboardList.h"
#include "art/ArtBounds.h"
#include "art/ArtEnumeration.h"
#include "art/ArtKeys.h"
#include "art/TagEntries.h"
#include "export/ExportArtSelection.h"
#include "export/ExportRasterImage.h"
#include "export/ImageOptions.h"
#include "export/PrepareRasterExport.h"
#include "near_geometry.h"
#include "plugin_document_fixture.h"

namespace {

using nlohmann::json;

constexpr const char* kThreeBoards = R"(, "artboards": [{"name": "A", "rect": [0, 100, 100, 0]},
    {"name": "B", "rect": [200, 100, 300, 0]}, {"name": "C", "rect": [0, -100, 50, -200]}])";

constexpr const char* kBoardLayers = R"([
  {"name": "Front", "uuid": "front", "art": [
    {"type": "path", "uuid": "a", "rect": [10, 90, 40, 60]},
    {"type": "group", "uuid": "g", "children": [
      {"type": "path", "uuid": "g-top", "rect": [220, 80, 260, 60], "selected": true},
      {"type": "path", "uuid": "g-bottom", "rect": [220, 60, 260, 40]}]}]},
  {"name": "Lower", "uuid": "lower", "locked": true, "art": [{"type": "path", "uuid": "c", "rect": [0, -110, 20, -130]},
    {"type": "path", "uuid": "locked", "locked": true, "rect": [0, -140, 20, -150]}]},
  {"name": "Hidden", "uuid": "hidden", "visible": false, "art": [
    {"type": "path", "uuid": "h", "rect": [60, 40, 90, 10]}]}
])";

constexpr const char* kGeneratedUuid = "00000000-0000-4000-8000-";

// One path of the size, its bottom-left corner at the origin.
std::string OnePath(double width, double height) {
  return R"([{"art": [{"type": "path", "uuid": "p", "rect": [0, )" + std::to_string(height) + ", " +
         std::to_string(width) + R"(, 0]}]}])";
}

struct Prepared {
  bool ok = false;
  std::string error;
  json job;
  AIDoubleRect bounds{};
};

class PrepareRasterExportTest : public PluginDocumentTest {
 protected:
  static Prepared Prepare(json job, const ArtList& selected = {}) {
    Prepared prepared;
    prepared.ok = PrepareRasterExport(job, selected, prepared.bounds, prepared.error);
    prepared.job = std::move(job);
    return prepared;
  }

  static AIArtHandle ByUuid(const std::string& uuid) {
    for (AIArtHandle art : GetAllObjects(false))
      if (ArtUUID(art) == uuid) return art;
    return nullptr;
  }

  static void Tag(const std::string& uuid, const std::string& tag) {
    AIArtHandle art = ByUuid(uuid);
    WriteTags(art, {tag});
  }

  // The UUIDs of the fixture's objects left, in document order (the background's rectangles
  // have generated UUIDs).
  static std::vector<std::string> ArtLeft() {
    std::vector<std::string> left;
    for (AIArtHandle art : GetAllObjects(false))
      if (ArtUUID(art).rfind(kGeneratedUuid, 0) != 0) left.push_back(ArtUUID(art));
    return left;
  }

  static std::vector<std::string> LayersLeft() {
    std::vector<std::string> titles;
    for (AILayerHandle layer : GetTopLayers()) {
      ai::UnicodeString title;
      sAILayer->GetLayerTitle(layer, &title);
      titles.push_back(title.as_UTF8());
    }
    return titles;
  }

  static std::vector<std::string> ArtboardsLeft() {
    ai::ArtboardList list;
    int32_t count = 0;
    EXPECT_EQ(list.Open(), kNoErr);
    EXPECT_EQ(list.GetCount(count), kNoErr);
    std::vector<std::string> names;
    for (int32_t i = 0; i < count; ++i) {
      ai::ArtboardProperties properties;
      list.GetArtboardProperties(i, properties);
      ai::UnicodeString name;
      properties.GetName(name);
      names.push_back(name.as_UTF8());
    }
    return names;
  }

  // The geometric bounds of the objects directly in a layer, top first.
  static std::vector<AIDoubleRect> RectanglesIn(AILayerHandle layer) {
    AIArtHandle group = nullptr;
    EXPECT_EQ(sAIArt->GetFirstArtOfLayer(layer, &group), kNoErr);
    std::vector<AIDoubleRect> rects;
    AIArtHandle child = nullptr;
    sAIArt->GetArtFirstChild(group, &child);
    for (; child != nullptr; sAIArt->GetArtSibling(child, &child)) rects.push_back(*ReadArtBounds(child, false));
    return rects;
  }

  // The native form of the layer's objects (fill and stroke among their keys).
  static json SavedArtOf(size_t layerIndex) { return json::parse(Saved())["layers"][layerIndex]["art"]; }
};

void ExpectRect(const AIDoubleRect& actual, const AIDoubleRect& expected, const std::string& label) {
  EXPECT_NEAR(actual.left, expected.left, 1e-9) << label;
  EXPECT_NEAR(actual.top, expected.top, 1e-9) << label;
  EXPECT_NEAR(actual.right, expected.right, 1e-9) << label;
  EXPECT_NEAR(actual.bottom, expected.bottom, 1e-9) << label;
}

TEST_F(PrepareRasterExportTest, ArtboardRangeKeepsItsBoardsTheArtOnThemAndTheVisibleLayers) {
  struct Case {
    json job;
    std::vector<std::string> art;
    AIDoubleRect bounds;
  };
  const Case cases[] = {
      // The second board is measured; only the art overlapping it stays, with its layer.
      {{{"artboardRange", "2"}}, {"g", "g-top", "g-bottom"}, {197, 103, 303, -3}},
      // Measured by its artwork instead.
      {{{"artboardRange", "2"}, {"padFromArtwork", true}}, {"g", "g-top", "g-bottom"}, {217, 83, 263, 37}},
  };
  for (const Case& c : cases) {
    Open(kBoardLayers, kThreeBoards);
    const Prepared prepared = Prepare(c.job);
    ASSERT_TRUE(prepared.ok) << prepared.error;
    EXPECT_EQ(ArtLeft(), c.art) << c.job.dump();
    EXPECT_EQ(ArtboardsLeft(), std::vector<std::string>{"B"});
    // The background's layer below and the strips' layer above the one layer kept.
    const std::vector<std::string> layers = LayersLeft();
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[1], "Front");
    ExpectRect(prepared.bounds, c.bounds, c.job.dump());
    EXPECT_EQ(prepared.job["resolution"], 72);
    EXPECT_EQ(prepared.job["fileResolution"], 72);
  }
}

TEST_F(PrepareRasterExportTest, ArtComesFromTheSelectionTheTagSearchOrTheWholeDocument) {
  struct Case {
    json job;
    bool handSelection;
    std::vector<std::string> art;
  };
  const Case cases[] = {
      {{{"exportSelected", true}, {"tagSearch", "lower"}}, true, {"g", "g-top"}},
      {{{"tagSearch", "lower"}}, false, {"c"}},
      // Everything visible; the hidden layer goes with its art.
      {json::object(), false, {"a", "g", "g-top", "g-bottom", "c", "locked"}},
      // Locked art and art in a locked layer go like any other.
      {{{"tagSearch", "front"}}, false, {"a", "g", "g-top", "g-bottom"}},
  };
  for (const Case& c : cases) {
    Open(kBoardLayers, kThreeBoards);
    Tag("c", "lower");
    Tag("a", "front");
    Tag("g", "front");
    const ArtList selection = c.handSelection ? ArtList{ByUuid("g-top")} : ArtList{};
    const Prepared prepared = Prepare(c.job, selection);
    ASSERT_TRUE(prepared.ok) << prepared.error;
    EXPECT_EQ(ArtLeft(), c.art) << c.job.dump();
    EXPECT_EQ(ArtboardsLeft().size(), 3u) << c.job.dump();
  }
}

TEST_F(PrepareRasterExportTest, ResolutionsFollowTheScaleTheSizeAndTheLongestSideCap) {
  struct Case {
    double width, height;
    json job;
    int resolution, fileResolution;
    const char* more = "";
  };
  const Case cases[] = {
      {100, 50, json::object(), 72, 72},
      // 16383 / 16666.67 x 1200 = 1179.58 holds the longest side to 16383 pixels; 1180 would
      // pass it (16388.9 pixels), so it rounds down.
      {1000, 500, {{"resolution", 1200}}, 1179, 1179},
      // The cap comes before the scale: 294.89 and 589.79, each rounded down to keep to it.
      {4000, 100, {{"resolution", 300}, {"scale", 2}}, 589, 294},
      {100, 50, {{"resolution", 150}, {"scale", 2}}, 300, 150},
      {100, 50, {{"scale", "2"}}, 72, 72},
      {100, 50, {{"resolution", 100.5}}, 101, 101},
      // A target width or height in the ruler unit gives the scale; the width wins.
      {100, 50, {{"width", 200}}, 144, 72},
      {100, 50, {{"width", 200}, {"height", 25}}, 144, 72},
      {100, 50, {{"height", 100}}, 144, 72},
      {100, 50, {{"width", 0}, {"height", -1}}, 72, 72},
      {100, 50, {{"width", 50}}, 102, 72, R"(, "rulerUnits": "millimeters")"},
      // The document's scale factor multiplies the resolution.
      {100, 50, json::object(), 720, 720, R"(, "scale": 10)"},
  };
  for (const Case& c : cases) {
    Open(OnePath(c.width, c.height), c.more);
    const Prepared prepared = Prepare(c.job);
    ASSERT_TRUE(prepared.ok) << c.job.dump() << prepared.error;
    EXPECT_EQ(prepared.job["resolution"], c.resolution) << c.job.dump() << c.more;
    EXPECT_EQ(prepared.job["fileResolution"], c.fileResolution) << c.job.dump() << c.more;
    EXPECT_TRUE(prepared.job["resolution"].is_number_integer());
  }
}

// Near the cap, the image's longer side as the host rasterizes the prepared bounds (every pixel
// of its grid they touch, less the margins) keeps to 16383 pixels before the scale, to 16383 times
// a scale above 1, however the resolution rounds and wherever the art lies on the pixel grid.
TEST_F(PrepareRasterExportTest, TheLongerSideKeepsToTheCapToThePixel) {
  for (const double side : {842.0, 841.89, 1000.0, 4000.0, 8191.5, 12345.67}) {
    // The resolution that gives the longer side 16383 pixels.
    const double atCap = 72 * kLongestRasterSide / side;
    for (const double resolution : {atCap - 0.4, atCap - 0.1, atCap, atCap + 0.4, 10000.0}) {
      for (const double scale : {1.0, 0.9999, 0.5, 2.0}) {
        const json job = {{"resolution", resolution}, {"scale", scale}};
        Open(R"([{"art": [{"type": "path", "rect": [0.37, 10.71, )" + std::to_string(side + 0.37) + R"(, 0.21]}]}])");
        const Prepared prepared = Prepare(job);
        ASSERT_TRUE(prepared.ok) << side << " " << job.dump() << prepared.error;
        bool read = false;
        const ImageOptions options(prepared.job, read);
        const std::optional<ImageSize> image = TrimmedImageSize(options, prepared.bounds);
        ASSERT_TRUE(read && image) << side << " " << job.dump();
        EXPECT_LE(static_cast<double>(std::max(image->width, image->height)), kLongestRasterSide * std::max(scale, 1.0))
            << side << " " << job.dump() << " at " << prepared.job["resolution"];
      }
    }
  }
}

TEST_F(PrepareRasterExportTest, BackgroundFillsThePaddingAndStripsCoverThePaddingBeyondTheBleed) {
  struct Case {
    json job;
    AIDoubleRect bounds;
    AIDoubleRect background;
    std::vector<AIDoubleRect> strips;  // top first: the last one inserted comes first
  };
  // The art is 30 x 20 points at the origin.
  const Case cases[] = {
      // Three pixels of margin around the art, cut off again by the writers.
      {json::object(), {-3, 23, 33, -3}, {0, 20, 30, 0}, {}},
      // The padding with its margin; strips left, right, top and bottom of the art.
      {{{"padding", 10}},
       {-13, 33, 43, -13},
       {-13, 33, 43, -13},
       {{-13, 0, 43, -13}, {-13, 33, 43, 20}, {30, 33, 43, -13}, {-13, 33, 0, -13}}},
      // Padding as far as the bleed: the margin goes to the bleed, and no strip.
      {{{"padding", 5}, {"bleed", 5}}, {-8, 28, 38, -8}, {-5, 25, 35, -5}, {}},
      // One edge of padding beyond the bleed.
      {{{"padding", {{"left", 6}}}, {"bleed", 2}}, {-9, 25, 35, -5}, {-9, 20, 30, 0}, {{-9, 20, -2, 0}}},
      // Padding divided by the scale (1.5 points of margin at 144 ppi) unless padFirst.
      {{{"padding", 10}, {"scale", 2}},
       {-6.5, 26.5, 36.5, -6.5},
       {-6.5, 26.5, 36.5, -6.5},
       {{-6.5, 0, 36.5, -6.5}, {-6.5, 26.5, 36.5, 20}, {30, 26.5, 36.5, -6.5}, {-6.5, 26.5, 0, -6.5}}},
      {{{"padding", 10}, {"scale", 2}, {"padFirst", true}},
       {-11.5, 31.5, 41.5, -11.5},
       {-11.5, 31.5, 41.5, -11.5},
       {{-11.5, 0, 41.5, -11.5}, {-11.5, 31.5, 41.5, 20}, {30, 31.5, 41.5, -11.5}, {-11.5, 31.5, 0, -11.5}}},
      // The edges snap to the pixel grid (1.5 points at 48 ppi): the art's top to 19.5.
      {{{"resolution", 48}, {"padding", 1}},
       {-6, 25.5, 36, -6},
       {-6, 25.5, 36, -6},
       {{-6, 0, 36, -6}, {-6, 25.5, 36, 19.5}, {30, 25.5, 36, -6}, {-6, 25.5, 0, -6}}},
  };
  for (const Case& c : cases) {
    Open(OnePath(30, 20));
    const Prepared prepared = Prepare(c.job);
    ASSERT_TRUE(prepared.ok) << prepared.error;
    const std::string label = c.job.dump();
    ExpectRect(prepared.bounds, c.bounds, label);
    const LayerList layers = GetTopLayers();
    ASSERT_EQ(layers.size(), 3u) << label;
    const std::vector<AIDoubleRect> background = RectanglesIn(layers[2]);
    ASSERT_EQ(background.size(), 1u) << label;
    ExpectRect(background[0], c.background, label);
    const std::vector<AIDoubleRect> strips = RectanglesIn(layers[0]);
    ASSERT_EQ(strips.size(), c.strips.size()) << label;
    for (size_t i = 0; i < strips.size(); ++i)
      ExpectRect(strips[i], c.strips[i], label + " strip " + std::to_string(i));
  }
}

TEST_F(PrepareRasterExportTest, BackgroundAndStripsTakeTheBackgroundColourAndNoStroke) {
  struct Case {
    json background;
    json fill;
  };
  const Case cases[] = {
      {{{"colorSpace", "RGB"}, {"channel_1", 0}, {"channel_2", 255}, {"channel_3", 0}}, {{"rgb", {0, 1, 0}}}},
      // No colour read: the rectangles paint nothing.
      {nullptr, nullptr},
      {"green", nullptr},
  };
  for (const Case& c : cases) {
    Open(R"([{"art": [{"type": "path", "uuid": "p", "rect": [0, 20, 30, 0], "stroke": {"gray": 0}}]}])");
    json job = {{"padding", 4}};
    if (!c.background.is_null()) job["background"] = c.background;
    const Prepared prepared = Prepare(job);
    ASSERT_TRUE(prepared.ok) << prepared.error;
    json strips = SavedArtOf(0);
    const json background = SavedArtOf(2);
    ASSERT_EQ(strips.size(), 4u);
    ASSERT_EQ(background.size(), 1u);
    strips.push_back(background[0]);
    for (const json& rect : strips) {
      const json fields = rect["appearance"]["paintFields"];
      ASSERT_EQ(fields.size(), 2u) << rect.dump();
      EXPECT_EQ(fields[0]["fill"], c.fill) << c.background.dump() << rect.dump();
      EXPECT_EQ(fields[1]["stroke"], nullptr) << rect.dump();
    }
  }
}

TEST_F(PrepareRasterExportTest, PixelPerfectSnapsEveryLeafToTheRasterResolutionsGrid) {
  Open(R"([{"art": [{"type": "path", "uuid": "p", "rect": [0.3, 20.2, 10.7, 0.4]},
                    {"type": "group", "uuid": "g", "children": [
                      {"type": "path", "uuid": "q", "rect": [20.1, 9.8, 25.3, 5.1]}]}]}])");
  ASSERT_TRUE(Prepare({{"pixelPerfect", true}, {"resolution", 36}}).ok);
  // A grid of 2 points at 36 ppi.
  ExpectRect(*ReadArtBounds(ByUuid("p"), false), {0, 20, 10, 0}, "p");
  ExpectRect(*ReadArtBounds(ByUuid("q"), false), {20, 10, 26, 6}, "q");

  Open(R"([{"art": [{"type": "path", "uuid": "p", "rect": [0.3, 20.2, 10.7, 0.4]}]}])");
  ASSERT_TRUE(Prepare({{"pixelPerfect", "yes"}}).ok);
  ExpectRect(*ReadArtBounds(ByUuid("p"), false), {0.3, 20.2, 10.7, 0.4}, "not a boolean");
}

TEST_F(PrepareRasterExportTest, SingleArtboardIsMadeAroundAllArt) {
  Open(kBoardLayers, kThreeBoards);
  const Prepared prepared = Prepare({{"exportAsSingleArtboard", true}, {"tagSearch", ""}});
  ASSERT_TRUE(prepared.ok) << prepared.error;
  ai::ArtboardList list;
  int32_t count = 0;
  ASSERT_EQ(list.Open(), kNoErr);
  ASSERT_EQ(list.GetCount(count), kNoErr);
  EXPECT_EQ(count, 1);
  AIDoubleRect board{};
  ASSERT_TRUE(GetArtBoardBounds(0, "", board));
  ExpectRect(board, {0, 90, 260, -150}, "board");
}

TEST_F(PrepareRasterExportTest, FailuresAreNamed) {
  struct Case {
    const char* what;
    json job;
    bool handSelection;
    const char* error;
    std::vector<std::pair<const char*, const char*>> faults = {};
  };
  const Case cases[] = {
      {"nothing selected", {{"exportSelected", true}, {"tagSearch", "lower"}}, false, "Can't find an art to export"},
      {"nothing found", {{"tagSearch", "nothing"}}, false, "Can't find an art to export"},
      {"range of no board", {{"artboardRange", "7"}}, false, "Can't find an art to export"},
      {"selection with a range of no board",
       {{"exportSelected", true}, {"artboardRange", "7"}},
       true,
       "Can't remove artboards from the document"},
      {"art only in a hidden layer", {{"tagSearch", "hidden"}}, false, "Can't get objects size"},
      {"no layer for the art",
       json::object(),
       false,
       "Can't find layers to export",
       {{"AI Art Suite", "GetLayerOfArt"}}},
      {"board unreadable",
       {{"exportSelected", true}, {"artboardRange", "2"}},
       true,
       "Can't get artboards size",
       {{"AI Artboard Suite", "GetArtboardProperties"}}},
      {"scale 0", {{"scale", 0}}, false, "Can't get an export scale"},
      {"scale -1", {{"scale", -1}}, false, "Can't get an export scale"},
      {"resolution 0", {{"resolution", 0}}, false, "Can't add a clipping"},
      // 72 x 0.005 = 0.36 pixels per inch, which rounds to none.
      {"scale to no pixel per inch", {{"scale", 0.005}}, false, "Image size is too small"},
      {"no rectangle", json::object(), false, "Can't add a clipping", {{"AI Shape Construction Suite", "NewRect"}}},
      {"no layer", json::object(), false, "Can't add a clipping", {{"AI Layer Suite", "InsertLayer"}}},
      // A raster resolution beyond what the writers read.
      {"scale beyond any resolution", {{"scale", 1e12}}, false, "Image size is too large"},
  };
  for (const Case& c : cases) {
    host::App().faults.Clear();
    Open(kBoardLayers, kThreeBoards);
    Tag("c", "lower");
    Tag("h", "hidden");
    for (const auto& [suite, function] : c.faults) Fail(suite, function);
    const ArtList selection = c.handSelection ? ArtList{ByUuid("g-top")} : ArtList{};
    const Prepared prepared = Prepare(c.job, selection);
    EXPECT_FALSE(prepared.ok) << c.what;
    EXPECT_EQ(prepared.error, c.error) << c.what;
  }
}

TEST_F(PrepareRasterExportTest, WronglyTypedKeysReadStrictlyThrow) {
  for (const json& job : {json{{"tagSearch", 5}}, json{{"artboardRange", 2}}, json{{"exportSelected", "yes"}}}) {
    Open(kBoardLayers, kThreeBoards);
    json copy = job;
    AIDoubleRect bounds{};
    std::string error;
    EXPECT_THROW(PrepareRasterExport(copy, {}, bounds, error), json::type_error) << job.dump();
  }
}

}  // namespace

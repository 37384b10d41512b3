/*
 * Builds JSON requests and checks the PlaceSettings read from them: the mode, whether the file is
 * valid, embedding, alignment, rotation and the first series number. Read makes a fresh
 * PlaceSettings and runs the five reading steps on it in the order the request uses, so a test
 * sees the finished settings rather than one step's result. Most tests compare fields; the last
 * one also covers wrong JSON types, which some keys ignore and others answer with an exception.
 */
#include <string>

#include <nlohmann/json.hpp>

#include "document/PlaceSettings.h"
#include "plugin_file_path_fixture.h"

namespace {

using nlohmann::json;

class PlaceSettingsTest : public PluginFilePathTest {
 protected:
  void SetUp() override {
    PluginFilePathTest::SetUp();
    Open(R"([{"art": []}])", "");
  }

  // Joins the name without looking for the file, which the missing.png rows rely on.
  static std::string Fixture(const std::string& name) {
    return std::string(TOLV_SOURCE_DIR) + "/tests/files/placed/" + name;
  }

  // Every step of the request's reading, as the request calls them.
  static PlaceSettings Read(const json& request, bool originalFound = false) {
    PlaceSettings settings;
    settings.ReadFirstKeys(request);
    settings.ReadContentKeys(request);
    settings.DeriveTextKind();
    settings.ReadPlaceTagSearch(request);
    // The outcome of the tag search is handed in, so a test can pretend art was found although the
    // open layer has none.
    settings.ReadSeriesKeys(request, originalFound);
    return settings;
  }
};

TEST_F(PlaceSettingsTest, FittingMethodWordsAreExact) {
  // Matching is case-sensitive, and a word outside the four known ones, the empty one included,
  // gives 4.
  const std::pair<const char*, int> cases[] = {{"original", 0}, {"fill", 1}, {"fit", 2},  {"bounds", 3},
                                               {"Fit", 4},      {"", 4},     {"cover", 4}};
  for (const auto& [word, method] : cases) EXPECT_EQ(PlaceMethodFromName(word), method) << word;
}

TEST_F(PlaceSettingsTest, TheModeFollowsTheFileUnlessNamed) {
  struct Case {
    json request;
    const char* mode;
    bool textKind;
  };
  // A text file or literal text gives "mask" even when "image" is named. Otherwise a named "mask"
  // wins over useBounds, and useBounds wins over the mode the extension would give.
  const Case cases[] = {
      {{{"filePath", Fixture("plain.png")}}, "image", false},
      {{{"filePath", Fixture("page.pdf")}}, "mask", false},
      {{{"filePath", Fixture("utf8.txt")}, {"mode", "image"}}, "mask", true},
      {{{"filePath", Fixture("plain.png")}, {"useBounds", true}}, "bounds", false},
      {{{"filePath", Fixture("plain.png")}, {"useBounds", true}, {"mode", "mask"}}, "mask", false},
      {{{"filePath", Fixture("plain.png")}, {"mode", "Image"}}, "image", false},
      // A raster file that doesn't exist still chooses the swap, which then reports the file.
      {{{"filePath", Fixture("missing.png")}}, "image", false},
      {{{"textToPlace", "words"}}, "mask", true},
  };
  for (const Case& c : cases) {
    const PlaceSettings settings = Read(c.request);
    EXPECT_EQ(settings.mode, c.mode) << c.request.dump();
    EXPECT_EQ(settings.textKind, c.textKind) << c.request.dump();
  }
}

TEST_F(PlaceSettingsTest, TheFileIsFoundAsWrittenOrInOneLetterCase) {
  EXPECT_TRUE(Read({{"filePath", Fixture("plain.png")}}).fileValid);
  EXPECT_FALSE(Read({{"filePath", Fixture("missing.png")}}).fileValid);
  EXPECT_FALSE(Read(json::object()).fileValid);
  // A text too short to name a file, even one the host can't make a path of, is no file.
  for (const std::string& text : {std::string("a"), std::string(1, '\0')}) {
    // The second text holds one null character, so it has length 1 and isn't the empty string.
    const PlaceSettings settings = Read({{"filePath", text}});
    EXPECT_FALSE(settings.fileValid);
    EXPECT_EQ(settings.fileType, "");
  }
}

TEST_F(PlaceSettingsTest, DerivedSwitchesAndNumbers) {
  const PlaceSettings plain = Read(json::object());
  EXPECT_EQ(plain.placeAlignment, ai::kAlignCenter);
  EXPECT_TRUE(plain.embed);
  EXPECT_FALSE(plain.symbolWish);
  EXPECT_EQ(plain.firstSeriesNumber, 1);

  const PlaceSettings linked = Read({{"embed", false}, {"alignment", "topLeft"}, {"seriesStart", 5}, {"rotation", 90}});
  EXPECT_FALSE(linked.embed);
  EXPECT_EQ(linked.placeAlignment, ai::kAlignTopLeft);
  EXPECT_EQ(linked.firstSeriesNumber, 5);
  // Rotation is requested in degrees and kept in radians: 90 times pi / 180 is about 1.5708.
  EXPECT_DOUBLE_EQ(linked.rotation, 90 * 0.017453292519943295);

  // A symbol is always made from an embedded file.
  const PlaceSettings symbol = Read({{"embed", false}, {"placeAsSymbol", true}});
  EXPECT_TRUE(symbol.symbolWish && symbol.embed);

  // Art found by the place tag search takes the first number unless told otherwise.
  EXPECT_EQ(Read({{"seriesStart", 5}}, true).firstSeriesNumber, 6);
  // With tagOriginal false the found art takes no number, so the series still starts at 5 instead
  // of 5 + 1 = 6.
  EXPECT_EQ(Read({{"seriesStart", 5}, {"tagOriginal", false}}, true).firstSeriesNumber, 5);
  // The results count on past the 32-bit integers rather than wrap to the lowest.
  EXPECT_EQ(Read({{"seriesStart", 2147483647}}, true).firstSeriesNumber, 2147483648);
}

TEST_F(PlaceSettingsTest, LenientKeysIgnoreWrongTypesWhereDirectKeysThrow) {
  // The values are picked so that a conversion would show: 0 read as a boolean would turn
  // usePreviewBounds off, and 1 would turn addBoundingBox on. The expected results are the
  // defaults instead.
  const PlaceSettings lenient = Read({{"rotation", "90"},
                                      {"usePreviewBounds", 0},
                                      {"autoRotate", "no"},
                                      {"keepOriginal", 0},
                                      {"placeTagSearch", 3},
                                      {"addBoundingBox", 1}});
  EXPECT_EQ(lenient.rotation, 0);
  EXPECT_TRUE(lenient.usePreviewBounds);
  EXPECT_TRUE(lenient.autoRotate);
  EXPECT_TRUE(lenient.keepOriginal);
  EXPECT_EQ(lenient.placeTagSearch, "");
  EXPECT_FALSE(lenient.addBoundingBox);

  // seriesStart gets the string "1", which the JSON library doesn't turn into a number; the other
  // keys get an array holding the number 1.
  for (const char* key : {"seriesStart", "clipping", "tags", "embed", "mode", "tagSearch"})
    EXPECT_THROW(Read({{key, key == std::string("seriesStart") ? json("1") : json(json::array({1}))}}),
                 json::type_error)
        << key;
}

}  // namespace

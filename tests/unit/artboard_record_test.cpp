/*
 * Checks how a JSON request becomes an Artboard record and how that record changes a board's
 * properties, together with the helpers for presets, grids, board orders and names. The record
 * holds what the request gave, with lengths already converted to document lengths, and
 * AddToArtboard merges it into properties read from a board. Tests that need a scale or a board
 * must call OpenBoard first; the preset, grid, order and name tests need no document.
 */
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "document/Artboard.h"
#include "document/ArtboardEditing.h"
#include "document/ArtboardLayout.h"
#include "document/ArtboardPresets.h"
#include "plugin_document_fixture.h"

namespace {

using nlohmann::json;

class ArtboardRecordTest : public PluginDocumentTest {
 protected:
  // A document of the scale with one board, left 0, top 100, right 100, bottom 0.
  static void OpenBoard(double scale) {
    // std::to_string writes six decimals, so 2 goes into the JSON as 2.000000 and a scale with
    // more decimals would be rounded.
    Open(R"([{"art": []}])",
         R"(, "scale": )" + std::to_string(scale) + R"(, "artboards": [{"name": "Board", "rect": [0, 100, 100, 0]}])");
  }

  // Uses EXPECT because ASSERT returns without a value and would not compile in a function that
  // returns one. After a failure the caller therefore still gets an object, perhaps an unfilled
  // one.
  static ai::ArtboardProperties BoardProperties() {
    ai::ArtboardList list;
    ai::ArtboardProperties properties;
    EXPECT_EQ(list.Open(), kNoErr);
    EXPECT_EQ(list.GetArtboardProperties(0, properties), kNoErr);
    return properties;
  }

  // Reads board 0 anew for each record and writes nothing back through the list, so every case
  // starts from the same 100 by 100 rectangle and the order of cases doesn't matter.
  static AIRealRect Applied(const Artboard& record) {
    ai::ArtboardProperties properties = BoardProperties();
    record.AddToArtboard(properties);
    AIRealRect rect{};
    EXPECT_EQ(properties.GetPosition(rect), kNoErr);
    return rect;
  }
};

// A request and the fields its record must have set; every other field must stay unset.
struct RecordCase {
  const char* request;
  // Sets the expected fields on an empty record. It is a plain function pointer, so the lambdas in
  // the table can't capture anything.
  void (*expect)(Artboard&);
};

// A field set on one side and unset on the other fails, just as two different values do. A field
// added to the record must be added here too, or it goes unchecked. Numbers are compared exactly,
// so an expected value has to come out to the same double.
void ExpectSameRecord(const Artboard& record, const Artboard& expected) {
  EXPECT_EQ(record.width, expected.width);
  EXPECT_EQ(record.height, expected.height);
  EXPECT_EQ(record.x, expected.x);
  EXPECT_EQ(record.y, expected.y);
  EXPECT_EQ(record.anchorPoint, expected.anchorPoint);
  EXPECT_EQ(record.par, expected.par);
  EXPECT_EQ(record.centerMark, expected.centerMark);
  EXPECT_EQ(record.crossHairMark, expected.crossHairMark);
  EXPECT_EQ(record.safeAreasMark, expected.safeAreasMark);
  EXPECT_EQ(record.name, expected.name);
  EXPECT_EQ(record.rulerOrigin, expected.rulerOrigin);
}

// An inch is 72 points or 25.4 mm, so a millimetre is about 2.8346 points; at scale 2, 10 mm
// become about 14.173.
constexpr double kMm = 2.8346456692913384 / 2;  // a millimetre as a document length at scale 2

// Given lengths are divided by the scale of 2 but preset sizes are not: for A4 with a width of 100
// pt the width becomes 50 while the height stays 841.8898. A given par likewise wins over the
// preset's. A template name that isn't found, such as "a4", sets nothing and is no error.
const RecordCase kRecordCases[] = {
    {R"({})", [](Artboard&) {}},
    {R"([1, 2])", [](Artboard&) {}},
    {R"({"template": "a4", "rulerX": 5})", [](Artboard&) {}},  // one alone moves no origin
    {R"({"rulerY": 20})", [](Artboard&) {}},
    {R"({"template": "A4", "width": 100, "units": "pt"})",
     [](Artboard& a) { a.width = 50, a.height = 841.8898, a.par = 1; }},
    {R"j({"template": "800 x 600 (SVGA)"})j", [](Artboard& a) { a.width = 600, a.height = 800, a.par = 1; }},
    {R"({"template": "HDTV 1080", "par": 2})", [](Artboard& a) { a.width = 1080, a.height = 1920, a.par = 2; }},
    {R"({"units": "mm", "width": 10, "height": 20, "x": -1, "y": 2.5})",
     [](Artboard& a) { a.width = 10 * kMm, a.height = 20 * kMm, a.x = -1 * kMm, a.y = 2.5 * kMm; }},
    {R"({"anchorPoint": "BR", "centerMark": true, "crossHairMark": false, "safeAreasMark": true, "newName": "Cover"})",
     [](Artboard& a) {
       a.anchorPoint = "BR", a.centerMark = true, a.crossHairMark = false, a.safeAreasMark = true, a.name = "Cover";
     }},
    {R"({"units": "in", "rulerX": 10, "rulerY": -20})",
     [](Artboard& a) {
       // Ten inches are 720 points, divided by the scale 360; -20 inches give -720 in the same
       // way.
       a.rulerOrigin = AIRealPoint{360, -720};
     }},
};

TEST_F(ArtboardRecordTest, ReadsEveryKeyInItsUnitOverThePresetAndDividedByTheScale) {
  OpenBoard(2);
  for (const RecordCase& c : kRecordCases) {
    SCOPED_TRACE(c.request);
    Artboard expected;
    c.expect(expected);
    ExpectSameRecord(Artboard(json::parse(c.request)), expected);
  }

  // A value of the wrong JSON type throws, unlike an unknown template name. Numbers don't pass for
  // booleans, a null unit isn't taken as a missing one, and a rulerX of the wrong type throws even
  // without the rulerY it needs to have an effect.
  for (const char* wrong :
       {R"({"width": true})", R"({"x": "1"})", R"({"template": 4})", R"({"newName": 3})", R"({"centerMark": 1})",
        R"({"units": null, "width": 1})", R"({"rulerX": 1, "rulerY": false})", R"({"rulerX": "1"})"})
    EXPECT_THROW(Artboard(json::parse(wrong)), json::type_error) << wrong;
}

TEST_F(ArtboardRecordTest, PresetsAreFoundByTheirExactNameWithTheRowsValues) {
  struct PresetCase {
    const char* name;
    double width, height, ratio;
  };
  // The order of the numbers in a name doesn't tell which is the width: "640 x 480 (VGA)" is 640
  // wide, but "800 x 600 (SVGA)" is 600 wide.
  for (const PresetCase& c : {PresetCase{"Letter", 612, 792, 1}, PresetCase{"B4", 728.5039, 1031.811, 1},
                              PresetCase{"Nexus 7 (2013)", 1200, 1920, 1}, PresetCase{"640 x 480 (VGA)", 640, 480, 1},
                              PresetCase{"800 x 600 (SVGA)", 600, 800, 1}, PresetCase{"NTSC DV", 480, 654, 0.9091},
                              PresetCase{"PAL D1 / DV Widescreen", 576, 1050, 1.4587},
                              PresetCase{"DVCPRO HD 1080", 1080, 1920, 1.5}, PresetCase{"Film(4K)", 3112, 4096, 1}}) {
    const ArtboardPreset* preset = FindArtboardPreset(c.name);
    // Must stop the test on null, since the pointer is dereferenced next.
    ASSERT_NE(preset, nullptr) << c.name;
    EXPECT_EQ(preset->width, c.width) << c.name;
    EXPECT_EQ(preset->height, c.height) << c.name;
    EXPECT_EQ(preset->pixelAspectRatio, c.ratio) << c.name;
  }
  // Another case, a trailing blank, an empty name or just the start of a name must each find
  // nothing.
  for (const char* unknown : {"letter", "Letter ", "", "Film(4k)", "800 x 600"})
    EXPECT_EQ(FindArtboardPreset(unknown), nullptr) << unknown;
}

TEST_F(ArtboardRecordTest, AppliedRecordsPutTheAnchorPointWhereAsked) {
  OpenBoard(1);
  struct AnchorCase {
    const char* request;
    AIRealRect rect;
  };
  // The y axis points up, so top is the larger number. A new size keeps the anchor point in place:
  // a width of 50 about the centre at 50 gives 25 to 75, while "TL" keeps left 0 and top 100. With
  // x or y the anchor point moves there: "BR" at 0, 0 puts left at -100 and top at 100. Without an
  // anchor the centre is used, and the unrecognised "DO" and "nowhere" act as the top left.
  for (const AnchorCase& c : {
           AnchorCase{R"({})", {0, 100, 100, 0}},
           AnchorCase{R"({"width": 50})", {25, 100, 75, 0}},
           AnchorCase{R"({"width": 50, "height": 20, "anchorPoint": "TL"})", {0, 100, 50, 80}},
           AnchorCase{R"({"width": 50, "height": 20, "anchorPoint": "bottomright"})", {50, 20, 100, 0}},
           AnchorCase{R"({"anchorPoint": "BR", "x": 0, "y": 0})", {-100, 100, 0, 0}},
           AnchorCase{R"({"x": 0, "y": 0})", {-50, 50, 50, -50}},
           AnchorCase{R"({"anchorPoint": "R", "x": 500})", {400, 100, 500, 0}},
           AnchorCase{R"({"anchorPoint": "T", "y": 10, "height": 40})", {0, 10, 100, -30}},
           AnchorCase{R"({"anchorPoint": "DO", "width": 10, "height": 10})", {0, 100, 10, 90}},
           AnchorCase{R"({"anchorPoint": "nowhere", "width": 10, "height": 10})", {0, 100, 10, 90}},
       }) {
    EXPECT_EQ(Applied(Artboard(json::parse(c.request))), c.rect) << c.request;
  }
}

TEST_F(ArtboardRecordTest, AppliedRecordsSetMarksRatioNameAndRulerOriginOnlyWhenGiven) {
  OpenBoard(1);
  ai::ArtboardProperties properties = BoardProperties();
  Artboard(json::parse(R"({"par": 1.5, "centerMark": true, "safeAreasMark": true, "newName": "Über",
                           "rulerX": 3, "rulerY": 4})"))
      .AddToArtboard(properties);
  // Goes onto the same properties as the first record. It turns the safe areas off, but its lone
  // rulerX must leave the origin at 3, 4, and the ratio, name and centre mark it doesn't mention
  // must survive.
  Artboard(json::parse(R"({"safeAreasMark": false, "rulerX": 9})")).AddToArtboard(properties);
  AIReal ratio = 0;
  AIRealPoint origin;
  ai::UnicodeString name;
  // Each flag starts as the opposite of what is expected, so a getter that wrote nothing would be
  // noticed.
  bool center = false, crossHairs = true, safeAreas = true;
  ASSERT_EQ(properties.GetPixelAspectRatio(ratio), kNoErr);
  ASSERT_EQ(properties.GetRulerOrigin(origin), kNoErr);
  ASSERT_EQ(properties.GetName(name), kNoErr);
  ASSERT_EQ(properties.GetShowDisplayMark(ai::ArtboardProperties::kCenterMark, center), kNoErr);
  ASSERT_EQ(properties.GetShowDisplayMark(ai::ArtboardProperties::kCrossHairMark, crossHairs), kNoErr);
  ASSERT_EQ(properties.GetShowDisplayMark(ai::ArtboardProperties::kSafeAreasMark, safeAreas), kNoErr);
  EXPECT_EQ(ratio, 1.5);
  EXPECT_EQ(origin, (AIRealPoint{3, 4}));
  EXPECT_EQ(name.as_UTF8(), "Über");
  EXPECT_TRUE(center);
  EXPECT_FALSE(crossHairs);
  EXPECT_FALSE(safeAreas);

  ai::ArtboardProperties unread;  // no rectangle to read: nothing happens
  Artboard(json::parse(R"({"width": 5, "x": 1})")).AddToArtboard(unread);
  EXPECT_FALSE(unread.IsValid());
}

TEST_F(ArtboardRecordTest, TheRectangleRecordGivesTheBoardThatRectangleInOrder) {
  OpenBoard(2);  // the scale plays no part: the rectangle is in document lengths already
  // The sides may come swapped: {100, 0, 0, 50} must give left 0, top 50, right 100, bottom 0.
  for (const AIRealRect& given :
       {AIRealRect{100, 0, 0, 50}, AIRealRect{0, 50, 100, 0}, AIRealRect{-10, -20, -30, 40}}) {
    const Artboard record(given);
    EXPECT_EQ(record.anchorPoint, "C");
    EXPECT_FALSE(record.par || record.name || record.rulerOrigin || record.centerMark);
    const AIRealRect rect = Applied(record);
    EXPECT_EQ(rect.left, std::min(given.left, given.right));
    EXPECT_EQ(rect.right, std::max(given.left, given.right));
    EXPECT_EQ(rect.top, std::max(given.top, given.bottom));
    EXPECT_EQ(rect.bottom, std::min(given.top, given.bottom));
  }
}

TEST(ArtboardGridTest, RowsAndColumnsFollowTheLimitThatWins) {
  struct GridCase {
    int32_t count, firstLimit, secondLimit;
    bool computed;
    int32_t first, second;
  };
  // A limit of zero or less means no limit. With neither, 5 gives a second size of 3, as the root
  // is about 2.24, and a first size of 5 / 3 rounded up, 2. With limits 4 and 2 the second stays 2
  // and the first becomes 5 / 2 rounded up, 3. For the largest int32_t count, rounding up by
  // adding to the count first would overflow 32 bits.
  for (const GridCase& c : {
           GridCase{5, 0, 0, true, 2, 3},  // the second size is the rounded-up square root
           GridCase{4, 0, 0, true, 2, 2},
           GridCase{1, 0, 0, true, 1, 1},
           GridCase{5, 2, 4, true, 2, 4},  // the second limit wins
           GridCase{5, 4, 2, true, 3, 2},
           GridCase{3, 0, 10, true, 1, 3},  // cut to the count
           GridCase{5, 2, 0, true, 2, 3},
           GridCase{5, 9, -1, true, 5, 1},
           GridCase{2147483647, 0, 0, true, 46341, 46341},
           GridCase{2147483647, 1, 0, true, 1, 2147483647},
           GridCase{0, 2, 2, false, -7, -7},
           GridCase{-3, 0, 0, false, -7, -7},
       }) {
    // The grid can't produce -7, so finding it afterwards shows that a count of zero or less
    // leaves both outputs untouched.
    int32_t first = -7, second = -7;
    EXPECT_EQ(CountRowsAndColumns(c.count, c.firstLimit, c.secondLimit, first, second), c.computed) << c.count;
    EXPECT_EQ(first, c.first) << c.count << " " << c.firstLimit << " " << c.secondLimit;
    EXPECT_EQ(second, c.second) << c.count << " " << c.firstLimit << " " << c.secondLimit;
  }
}

TEST(ArtboardGridTest, AnOrderMustBeAPermutationOfTheBoards) {
  struct OrderCase {
    std::vector<int32_t> order;
    int32_t count;
    bool valid;
  };
  // Each index from 0 to count - 1 must occur exactly once. {0, 0} has the right length but
  // repeats a board, {1, 2} runs past the last index of 1, and an empty order fits only zero
  // boards.
  for (const OrderCase& c : {OrderCase{{}, 0, true}, OrderCase{{0, 1}, 2, true}, OrderCase{{2, 0, 1}, 3, true},
                             OrderCase{{0, 0}, 2, false}, OrderCase{{0, 1, 2}, 2, false}, OrderCase{{0}, 2, false},
                             OrderCase{{-1, 0}, 2, false}, OrderCase{{1, 2}, 2, false}, OrderCase{{}, 2, false}})
    EXPECT_EQ(CheckArtboardsOrder(c.order, c.count), c.valid) << ::testing::PrintToString(c.order) << " of " << c.count;
}

TEST(ArtboardNamesTest, NameAndNumberAreJoinedByABlank) {
  EXPECT_EQ(NameAndNumberToStr("Artboard", 3), "Artboard 3");
  // The blank is put in even when the name is empty, and the number keeps its sign.
  EXPECT_EQ(NameAndNumberToStr("", -2), " -2");
}

}  // namespace

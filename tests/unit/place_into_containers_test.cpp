// Filling containers with fitted copies of content or with text, checked by the art left behind:
// its structure, bounds, tags and records.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AIDictionary.h"
#include "art/ArtBounds.h"
#include "art/TagEntries.h"
#include "art/TextRanges.h"
#include "art_structure_fixture.h"
#include "document/PlaceIntoContainers.h"
#include "near_geometry.h"
#include "styles/DictionaryRefGuard.h"

namespace {

// "logo" 50 x 50 is the content; "box" 200 x 200 and "wide" 200 x 100 are containers, "ring" a
// compound path with a hole; "turned" carries a turn of 0.5 in its record.
const char* kContainerLayers = R"([{"name": "one", "art": [
  {"type": "path", "name": "logo", "rect": [0, 50, 50, 0], "fill": {"gray": 0}},
  {"type": "path", "name": "box", "rect": [100, 300, 300, 100], "fill": {"rgb": [1, 0, 0]}},
  {"type": "path", "name": "wide", "rect": [400, 300, 600, 200], "fill": {"rgb": [0, 0, 1]}},
  {"type": "compound", "name": "ring", "fill": {"gray": 0.5}, "evenOdd": true, "children": [
    {"type": "path", "rect": [700, 300, 900, 100]}, {"type": "path", "rect": [750, 250, 850, 150]}]},
  {"type": "path", "name": "turned", "rect": [100, 600, 300, 500], "dictionary": {"BBAccumRotation": "0.500000"}},
  {"type": "text", "name": "story", "text": "Hello\rworld", "frame": [0, 800],
   "characters": [{"length": 5, "size": 20}, {"length": 6}]}
]}])";

// The containers are consumed by the call under test, so a result can't be reached through a
// container's handle or surely by its name. The tests find results by tag instead, and check
// structure through the string Layer() gives and details through the saved JSON.
class PlaceIntoContainersTest : public ArtStructureTest {
 protected:
  void SetUp() override {
    ArtStructureTest::SetUp();
    OpenContainers();
  }

  // Tests that loop over cases call this again for a fresh document. Handles must be looked up
  // after the call, since those taken earlier belong to the document before.
  static void OpenContainers() {
    Open(kContainerLayers);
    // A result inherits its container's tags, so "at_box" later finds whatever took the place of
    // box. The logo and the story get no tag, which keeps content out of these searches.
    for (const char* name : {"box", "wide", "ring", "turned"}) {
      AIArtHandle container = Named(name);
      WriteTags(container, {std::string("at_") + name});
    }
  }

  // The common starting point; a test changes just what it examines. Clipping is not set here, yet
  // tests that leave it alone expect a clip group, so they depend on it being on by default.
  static PlaceSettings Settings() {
    PlaceSettings settings;
    settings.mode = "mask";
    settings.placeMethod = ai::kPlaceFitInside;
    settings.usePreviewBounds = false;
    settings.tags = {"placed"};
    return settings;
  }

  static nlohmann::json Place(const std::vector<const char*>& containers, AIArtHandle content,
                              const PlaceSettings& settings) {
    // Starting from an empty object lets a test tell silence from a message: a reply still equal
    // to {} means that no warning was added.
    nlohmann::json reply = nlohmann::json::object();
    PlaceIntoContainers(List(containers), content, settings, reply);
    return reply;
  }

  // The objects carrying the tag's entry, in document order.
  static ArtList Tagged(const std::string& tag) { return GetTaggedArt({tag}, true); }

  // The first layer's art as the native format writes it.
  static nlohmann::json LayerArt() { return nlohmann::json::parse(Saved())["layers"][0]["art"]; }

  // Gives a marker text when the art has no text range, so that a failed lookup can't be mistaken
  // for an empty frame.
  static std::u16string Text(AIArtHandle frame) {
    ATE::ITextRange range;
    int key = 0;
    if (!ArtToTextRange(frame, range, key)) return u"(no text)";
    std::u16string units(size_t(range.GetSize()), u'\0');
    // The buffer is sized by the range, then cut to the count GetContents reports, so no padding
    // zeros enter the comparison.
    units.resize(size_t(range.GetContents(units.data(), int32_t(units.size()))));
    return units;
  }

  // The object's turn record; nullopt when it has none.
  static std::optional<std::string> Record(AIArtHandle art) {
    AIDictionaryRef dictionary = nullptr;
    if (sAIArt->GetDictionary(art, &dictionary) != kNoErr) return std::nullopt;
    const DictionaryRefGuard held(dictionary);
    const char* text = nullptr;
    if (sAIDictionary->GetStringEntry(dictionary, DictionaryKey("BBAccumRotation"), &text) != kNoErr)
      return std::nullopt;
    // The returned string is built before the guard is destroyed, so the characters are copied
    // while the dictionary is still held.
    return std::string(text);
  }
};

TEST_F(PlaceIntoContainersTest, ClippingAndBackgroundDecideWhatTakesTheContainersPlace) {
  // In the layer strings the topmost object comes first, ? stands for an object without a name, !
  // marks a clip group and * the member that clips. "?!(box* logo)" is thus an unnamed clip group
  // in which box clips logo.
  struct Case {
    bool clipping;
    bool keepBackground;
    const char* layer;
    nlohmann::json boxFill;  // of the clipping path, or of the background; null: unpainted
  };
  const Case cases[] = {
      {true, false, "?!(box* logo) ?!(wide* logo) ring(? ?) turned story", nullptr},
      {true, true, "?!(box* logo) ?!(wide* logo) ring(? ?) turned story", {{"rgb", {1, 0, 0}}}},
      {false, false, "logo logo ring(? ?) turned story", nullptr},  // on top of all art
      {false, true, "logo wide logo box ring(? ?) turned story", {{"rgb", {1, 0, 0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.layer) + (c.keepBackground ? " keeping the background" : ""));
    OpenContainers();
    const ArtList containers = List({"box", "wide"});
    PlaceSettings settings = Settings();
    settings.clipping = c.clipping;
    settings.keepBackground = c.keepBackground;
    EXPECT_EQ(Place({"box", "wide"}, Named("logo"), settings), nlohmann::json::object());
    EXPECT_EQ(Layer(), c.layer);
    // Where the layer still shows box or wide, that object is a copy bearing the name: the handles
    // taken before the call must be dead in all four cases.
    EXPECT_FALSE(Alive(containers[0]) || Alive(containers[1]));

    // The fitted copy of the box's content, and what it is clipped by or stands in front of.
    const nlohmann::json art = LayerArt();
    // Clipped, the box's group is first and holds the shape, then the copy. Unclipped, the copy
    // for wide lies above the one for box: "logo wide logo box" puts the box's copy at 2 and its
    // background at 3, while without backgrounds the copies are at 0 and 1.
    const nlohmann::json& boxShape = c.clipping ? art[0]["children"][0] : art[3];
    const nlohmann::json& boxCopy = c.clipping ? art[0]["children"][1] : art[c.keepBackground ? 2 : 1];
    // An unpainted path has no "fill" key, and the null default makes that equal to the null in
    // the case table.
    EXPECT_EQ(boxShape.value("fill", nlohmann::json()), c.boxFill);
    // The 50 x 50 logo fitted inside the 200 x 200 box grows by 4 and covers it exactly, so the
    // corners are those of the box, from the top left clockwise.
    EXPECT_EQ(boxCopy["points"], nlohmann::json::parse("[[100, 300], [300, 300], [300, 100], [100, 100]]"));
    const ArtList results = Tagged("placed");
    ASSERT_EQ(results.size(), 2u);
    for (AIArtHandle result : results)
      EXPECT_EQ(ReadTags(result).size(), 2u) << "the container's tag and the request's";
    // Tagged lists in document order: the box's group comes first when clipped, but its loose copy
    // comes second, below the one for wide.
    EXPECT_EQ(ReadTags(results[c.clipping ? 0 : 1]), (TagSet{"at_box", "placed"}));
  }
}

TEST_F(PlaceIntoContainersTest, ContentTurnsWithTheContainerShapeUnlessItIsABoundingRectangle) {
  struct Case {
    const char* mode;
    bool autoRotate;
    double rotation;
    std::optional<std::string> record;
  };
  // The expected record is the container's 0.5, counted only with autoRotate in mode "mask", plus
  // the requested rotation, written with six decimals. 0.5 - 0.5 gives zero, and a zero turn
  // leaves no record at all.
  const Case cases[] = {
      {"mask", true, 0, "0.500000"},      {"mask", false, 0, std::nullopt},
      {"mask", true, -0.5, std::nullopt},                                     // cancels the container's turn
      {"mask", false, 0.25, "0.250000"},  {"bounds", true, 0, std::nullopt},  // the rectangle has no turn of its own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.rotation));
    OpenContainers();
    PlaceSettings settings = Settings();
    settings.mode = c.mode;
    // Without a clip group the fitted copy stands alone, so the tagged result is the very object
    // whose turn is read.
    settings.clipping = false;
    settings.autoRotate = c.autoRotate;
    settings.rotation = c.rotation;
    Place({"turned"}, Named("logo"), settings);
    const ArtList results = Tagged("at_turned");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(Record(results[0]), c.record);
  }
}

TEST_F(PlaceIntoContainersTest, BoundsModeClipsByTheGeometricBoundingRectangle) {
  PlaceSettings settings = Settings();
  settings.mode = "bounds";
  Place({"ring"}, Named("logo"), settings);
  // The clipping rectangle is new and unnamed, hence ?* where mode "mask" would keep the
  // container's name. The group takes the ring's place, third from the top, and the hole plays no
  // part: the corners are those of the outer square.
  EXPECT_EQ(Layer(), "box wide ?!(?* logo) turned story");
  EXPECT_EQ(LayerArt()[2]["children"][0]["points"],
            nlohmann::json::parse("[[700, 300], [900, 300], [900, 100], [700, 100]]"));
}

TEST_F(PlaceIntoContainersTest, UnitedContainersGetOneResultWithAllTheirTags) {
  PlaceSettings settings = Settings();
  settings.unite = true;
  settings.seriesTag = "row";
  // Three containers give one result, so a single number is used: row3.
  settings.firstSeriesNumber = 3;
  const ArtList containers = List({"box", "wide", "turned"});
  Place({"box", "wide", "turned"}, Named("logo"), settings);
  EXPECT_EQ(Layer(), "?!(?*(? ? ?) logo) ring(? ?) story");  // clipped by a compound of the three outlines
  const ArtList results = Tagged("placed");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(ReadTags(results[0]), (TagSet{"at_box", "at_turned", "at_wide", "placed", "row3"}));
  for (AIArtHandle container : containers) EXPECT_FALSE(Alive(container));

  // One container is not united: it is filled as it is.
  OpenContainers();
  Place({"box"}, Named("logo"), settings);
  EXPECT_EQ(Layer(), "?!(box* logo) wide ring(? ?) turned story");
}

TEST_F(PlaceIntoContainersTest, SeriesNumbersFollowTheResultsInDocumentOrder) {
  PlaceSettings settings = Settings();
  settings.seriesTag = "col";
  settings.firstSeriesNumber = 5;
  // The containers are passed in the opposite of their document order. Box lies above wide, so it
  // still gets 5 and wide gets 6.
  Place({"wide", "box"}, Named("logo"), settings);
  EXPECT_EQ(ReadTags(Tagged("at_box").at(0)), (TagSet{"at_box", "col5", "placed"}));
  EXPECT_EQ(ReadTags(Tagged("at_wide").at(0)), (TagSet{"at_wide", "col6", "placed"}));
}

TEST_F(PlaceIntoContainersTest, TextIsPouredIntoPathsAndACompoundShapeIsPassedOver) {
  PlaceSettings settings = Settings();
  settings.textKind = true;
  settings.textToPlace = "Hi there";
  // No content object is passed, so the logo stays in the layer. The ring draws the one warning
  // and is left in place, while the paths before and after it are still filled.
  const nlohmann::json reply = Place({"box", "ring", "wide"}, nullptr, settings);
  EXPECT_EQ(reply, (nlohmann::json{{"warning", "Text container must be a non-compound path or a text frame."}}));
  EXPECT_EQ(Layer(), "logo ? ? ring(? ?) turned story") << "no shape is left behind";
  for (const char* tag : {"at_box", "at_wide"}) {
    const ArtList results = Tagged(tag);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(Text(results[0]), u"Hi there");
    EXPECT_EQ(ReadTags(results[0]), (TagSet{tag, "placed"}));
  }
  ExpectNearRect(ReadArtBounds(Tagged("at_box")[0], false), {100, 300, 300, 100});
}

TEST_F(PlaceIntoContainersTest, OutlinedTextIsTurnedAboutItsOwnCentre) {
  PlaceSettings settings = Settings();
  settings.textKind = true;
  settings.textToPlace = "Hi";
  settings.outlineText = true;
  // The rotation is in radians: 30 degrees is 0.5235988, recorded rounded to six decimals as
  // 0.523599.
  settings.rotation = 30 * 0.017453292519943295;
  Place({"box"}, nullptr, settings);
  const ArtList results = Tagged("at_box");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(IsArtOfType(results[0], kTextFrameArt));
  EXPECT_EQ(Record(results[0]), "0.523599");
}

TEST_F(PlaceIntoContainersTest, AStoryIsCopiedWithItsFormattingOrPlain) {
  for (bool plain : {false, true}) {
    SCOPED_TRACE(plain);
    OpenContainers();
    PlaceSettings settings = Settings();
    settings.textKind = true;
    settings.plainText = plain;
    const AIArtHandle story = Named("story");
    Place({"box"}, story, settings);
    EXPECT_FALSE(Alive(story));
    const ArtList results = Tagged("at_box");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(Text(results[0]), u"Hello\rworld");
    // The logo is still at index 0, so the new frame is at 1, in the box's place. "Hello\rworld"
    // has 11 units: the formatted copy keeps 5 at size 20 and 6 with the return, the plain one has
    // a single run of 11 with no size.
    const nlohmann::json characters = LayerArt()[1].value("characters", nlohmann::json());
    EXPECT_EQ(characters, plain ? nlohmann::json::parse(R"([{"length": 11}])")
                                : nlohmann::json::parse(R"([{"length": 5, "size": 20}, {"length": 6}])"));
  }

  // Content that is no text leaves the container as it was.
  OpenContainers();
  PlaceSettings settings = Settings();
  settings.textKind = true;
  Place({"box"}, Named("logo"), settings);
  // The logo is gone although nothing was filled with it: the content object is removed even when
  // it can't be used.
  EXPECT_EQ(Layer(), "box wide ring(? ?) turned story");
}

// The working copies of a locked container take its lock; the host would refuse to convert or
// dispose of them. A filled locked container goes as any other.
TEST_F(PlaceIntoContainersTest, ALockedContainerIsFilledWithNoWorkingCopyLeft) {
  struct Case {
    const char* mode;
    const char* textToPlace;
    bool unite;
    const char* layer;
  };
  const Case cases[] = {
      {"mask", "", false, "?!(box* logo) wide ring(? ?) turned story"},
      {"bounds", "", false, "?!(?* logo) wide ring(? ?) turned story"},
      {"mask", "Hi", false, "logo ? wide ring(? ?) turned story"},
      {"mask", "", true, "?!(?*(? ?) logo) ring(? ?) turned story"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    OpenContainers();
    const AIArtHandle box = Named("box");
    // The first kArtLocked selects the attribute to change and the second gives its new value.
    ASSERT_EQ(sAIArt->SetArtUserAttr(box, kArtLocked, kArtLocked), kNoErr);
    PlaceSettings settings = Settings();
    settings.mode = c.mode;
    settings.unite = c.unite;
    settings.textToPlace = c.textToPlace;
    settings.textKind = *c.textToPlace != '\0';
    // Text cases pass no content object, which is why the logo remains in their expected layer.
    Place(c.unite ? std::vector{"box", "wide"} : std::vector{"box"}, settings.textKind ? nullptr : Named("logo"),
          settings);
    EXPECT_EQ(Layer(), c.layer);
    EXPECT_FALSE(Alive(box));
    EXPECT_EQ(Saved().find(R"("locked": true)"), std::string::npos) << "no locked copy stays";
  }
}

TEST_F(PlaceIntoContainersTest, AContainerThatCantBeFilledStaysWithNothingLeftBehind) {
  struct Case {
    const char* suite;
    const char* function;
    const char* mode;
    nlohmann::json reply;
  };
  // Which copy fails decides the reply. In mode "bounds" the content's copy fails, with a warning;
  // in mode "mask" the container's own copy fails first and the container is passed over silently.
  const Case cases[] = {
      // In mode "bounds" the only copy made is the content's.
      {"AI Art Suite", "DuplicateArt", "bounds", {{"warning", "Can't duplicate a container art"}}},
      {"AI Art Suite", "DuplicateArt", "mask", nlohmann::json::object()},           // the container's copy
      {"AI Art Suite", "GetArtTransformBounds", "mask", nlohmann::json::object()},  // the fit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.function) + " " + c.mode);
    OpenContainers();
    PlaceSettings settings = Settings();
    settings.mode = c.mode;
    // Set after the document is opened and tagged, so that the preparation doesn't meet the
    // failure. It lasts for both containers, as neither is filled.
    Fail(c.suite, c.function);
    EXPECT_EQ(Place({"box", "wide"}, Named("logo"), settings), c.reply);
    // Lifted before the layer is read and before the next case opens its document, so that the
    // failure touches the placing alone.
    host::App().faults.Clear();
    EXPECT_EQ(Layer(), "box wide ring(? ?) turned story") << "the content object goes all the same";
  }
}

}  // namespace

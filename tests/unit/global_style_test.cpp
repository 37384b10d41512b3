// The global style record: JSON, reading from art and writing into art.
#include "model/text/StoryCharacters.h"
#include "plugin_document_fixture.h"
#include "styles/GlobalGStyle.h"

namespace {

using nlohmann::json;

// The paths differ in how far their paint fields agree: "inside" has two strokes aligned alike,
// "half" has two that differ, and "bare" has no paint fields. The text carries a stroke for the
// overprint test.
class GlobalStyle : public PluginDocumentTest {
 protected:
  void SetUp() override {
    PluginDocumentTest::SetUp();
    Open(R"([{"art": [
      {"type": "path", "name": "mixed", "rect": [0, 10, 10, 0], "appearance": {"paintFields": [
        {"fill": {"gray": 0.5}}, {"stroke": {"gray": 0}, "overprint": true}]}},
      {"type": "path", "name": "inside", "rect": [0, 10, 10, 0], "appearance": {"paintFields": [
        {"stroke": {"gray": 0}, "params": {"StrokeOffsetInside": true}},
        {"stroke": {"gray": 1}, "params": {"StrokeOffsetInside": true}}]}},
      {"type": "path", "name": "half", "rect": [0, 10, 10, 0], "appearance": {"paintFields": [
        {"stroke": {"gray": 0}, "params": {"StrokeOffsetInside": true}}, {"stroke": {"gray": 1}}]}},
      {"type": "path", "name": "bare", "rect": [0, 10, 10, 0], "appearance": {"paintFields": []}},
      {"type": "text", "name": "text", "text": "Hi", "frame": [0, 0], "stroke": {"gray": 0}}]}])");
  }
  // Builds a record from the art and writes it out as JSON, which is null when the record holds no
  // switch.
  static json Read(const char* name) { return GlobalGStyle(Named(name)).WriteJson(); }
};

// The lowercase "inside" is dropped without an error, which leaves an empty record, whereas a
// number in place of a boolean throws.
TEST_F(GlobalStyle, JsonTakesExactAlignmentNamesAndBooleanSwitches) {
  EXPECT_EQ(GlobalGStyle(json::parse(R"({"strokeAlign": "inside"})")).WriteJson(), nullptr);
  EXPECT_EQ(GlobalGStyle(json::parse(R"({"strokeAlign": "Outside", "evenOdd": false})")).WriteJson(),
            json::parse(R"({"strokeAlign": "Outside", "evenOdd": false})"));
  EXPECT_THROW(GlobalGStyle(json::parse(R"({"overprintFill": 1})")), json::type_error);
}

TEST_F(GlobalStyle, ArtReportsTheSwitchesAllItsPaintFieldsAgreeOn) {
  EXPECT_EQ(
      Read("mixed"),
      json::parse(R"({"overprintFill": false, "overprintStroke": true, "evenOdd": false, "strokeAlign": "Center"})"));
  // No fill contradicts overprinting the fills.
  EXPECT_EQ(
      Read("inside"),
      json::parse(R"({"overprintFill": true, "overprintStroke": false, "evenOdd": false, "strokeAlign": "Inside"})"));
  // One stroke is set inside and the other does not say so, so the key is left out rather than
  // taken from either stroke.
  EXPECT_FALSE(Read("half").contains("strokeAlign"));
  EXPECT_EQ(Read("bare"), nullptr);
}

TEST_F(GlobalStyle, SwitchesAreWrittenIntoEveryPaintFieldUndoably) {
  ExpectUndoAndRedo([] {
    AIArtHandle art = Named("mixed");
    GlobalGStyle(json::parse(R"({"evenOdd": true, "strokeAlign": "Outside"})")).AddToArt(art);
  });
  // The record names neither overprint switch, so both read as they did before the edit.
  EXPECT_EQ(
      Read("mixed"),
      json::parse(R"({"overprintFill": false, "overprintStroke": true, "evenOdd": true, "strokeAlign": "Outside"})"));
  AIArtHandle inside = Named("inside");
  GlobalGStyle(json::parse(R"({"strokeAlign": "Center", "overprintFill": true})")).AddToArt(inside);
  // Alignment is reported only when the strokes agree, so reading "Center" shows that both strokes
  // were changed from "Inside".
  EXPECT_EQ(Read("inside")["strokeAlign"], "Center");
}

// On text art the switch ends up in the character features. The range from 0 to 2 spans both
// letters of "Hi", and the fill's overprint stays unset because the record does not name it.
TEST_F(GlobalStyle, OverprintReachesTheCharactersOfAStory) {
  AIArtHandle text = Named("text");
  GlobalGStyle(json::parse(R"({"overprintStroke": true})")).AddToArt(text);
  const StoryObject& story = *host::ObjectOf(text)->As<host::TextContent>().story;
  EXPECT_EQ(host::UniqueCharFeatures(story, 0, 2, true).overprintStroke, true);
  EXPECT_FALSE(host::UniqueCharFeatures(story, 0, 2, true).overprintFill.has_value());
}

}  // namespace

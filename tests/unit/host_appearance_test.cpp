// Whole appearances in the stand-in: the native format, the style parser's editing, shared
// styles and undo; the simple paint keeps working on top of them.
#include <gtest/gtest.h>

#include "AIArtStyle.h"
#include "AIArtStyleParser.h"
#include "AIDictionaryIterator.h"
#include "AIPaintStyle.h"
#include "AIPathStyle.h"
#include "host_fixture.h"

namespace {

// The "rich" path spells its paint out in full: effects before and after the paint fields, one
// fill, one dashed stroke, one fill of none, and blends on a field and on the whole. "plain" has
// only the shorthand. The colour "Spot" is used inside "layers" before "customColors" defines it,
// so a reader has to resolve custom names whatever the order of the keys.
const char* kEveryAppearanceKey = R"({
  "format": "tolv-document", "version": 1,
  "layers": [{"name": "L", "art": [
    {"type": "path", "name": "rich", "rect": [0, 10, 10, 0], "appearance": {
      "preEffects": [{"name": "Roughen", "visible": false, "params": {"R size": "5", "n": 2,
                      "Shade": {"fillStyle": {"color": {"custom": "Spot"}, "overprint": true}}}}],
      "paintFields": [
        {"fill": {"rgb": [1, 0, 0]}, "overprint": true, "evenOdd": true, "focused": true,
         "blend": {"on": false, "values": {"Mode": 3, "Opacity": 0.5, "Knockout": 1, "Isolated": true}},
         "effects": [{"name": "Feather"}], "paintData": [1, 2, 3, 4, 5, 6, 7, 8]},
        {"stroke": {"gray": 0.5}, "width": 3, "dash": [4, 2, 1], "cap": 1, "join": 2, "miterLimit": 10,
         "params": {"StrokeOffsetInside": true, "BeautifulStroke": {"dictionary": {"DashAdjust": true}},
                    "StrokeStyle": {"strokeStyle": {"color": {"gray": 0.5}, "width": 3, "dash": [4, 2, 1], "cap": 1,
                                                    "join": 2, "miterLimit": 10}}},
         "strokeEffect": "Drop Shadow", "visible": false},
        {"fill": null}],
      "contentsPosition": 2,
      "postEffects": [{"name": "Drop Shadow", "params": {"R opac": "0.75"}}],
      "blend": {"values": {"Mode": 1, "Opacity": 0.25, "Knockout": 2, "AlphaIsShape": false}}}},
    {"type": "path", "name": "plain", "rect": [0, 10, 10, 0], "fill": {"gray": 1}, "strokeWidth": 2}]}],
  "customColors": [{"name": "Spot", "cmyk": [0, 1, 0, 0], "spot": true}],
  "artStyles": [{"name": "Shaded", "appearance": {"paintFields": [{"stroke": {"gray": 0}, "dash": [1]}]}},
                {"name": "Simple", "fill": {"gray": 0.25}}]
})";

// The first save is compared with the save of its own rereading, not with the input, because
// saving respells numbers: paintData given as 1 comes out as 1.0.
TEST(AppearanceFormat, EveryAppearanceKeySavesTwiceToTheSameBytesAndTheShorthandStaysWhereItSaysAll) {
  // A plain TEST has no fixture, so the host is reset by hand before a document is read into it.
  host::ResetApp();
  auto first = host::io::ReadDocument(kEveryAppearanceKey, "every.json");
  const std::string saved = host::io::WriteDocument(*first);
  auto second = host::io::ReadDocument(saved, "saved.json");
  EXPECT_EQ(host::io::WriteDocument(*second), saved);
  // Equal saves alone would also result if a key were dropped on the first read and so missing
  // from both, which is why the saved text is searched for the keys themselves. The dash is
  // expected with exactly its three lengths, not padded to the six it may hold.
  for (const char* kept :
       {"\"paintData\": [1.0,", "\"dash\": [4.0,2.0,1.0]", "\"contentsPosition\": 2",
        "\"strokeEffect\": \"Drop Shadow\"", "\"DashAdjust\": true", "\"focused\": true", "\"Isolated\": true",
        "\"visible\": false", "\"fill\": null", "\"fillStyle\": {", "\"strokeStyle\": {", "\"custom\": \"Spot\""})
    EXPECT_NE(saved.find(kept), std::string::npos) << kept;
  // The root's first child is the layer's group, and its last child is "plain", the second of the
  // two paths.
  const ArtObject& plain = *first->Root().firstChild->lastChild;
  EXPECT_EQ(plain.As<host::PathContent>().style.appearance, nullptr) << "a basic appearance is the shorthand";
  // The raw string includes the line break and indent between the keys, so it matches only when
  // "fill" directly follows the name, with no "appearance" between them.
  EXPECT_NE(saved.find(R"("name": "Simple",
      "fill": {"gray": 0.25})"),
            std::string::npos)
      << saved;
}

TEST(AppearanceFormat, BrokenAppearancesAreRefusedWithTheirPlace) {
  // The head stops after a comma inside the path object, so a row can add any keys there. The tail
  // closes, in turn, the path, the art list, the layer, the layer list and the document.
  const std::string head =
      R"({"format": "tolv-document", "version": 1, "layers": [{"art": [{"type": "path", "rect": [0, 1, 1, 0], )";
  const std::string tail = "}]}]}";
  // A valid fill of none goes in front of the entry under test. The refused entry is therefore the
  // second, and since places are counted from one, the messages must say "paint field 2".
  auto fields = [&](const std::string& list) {
    return head + R"("appearance": {"paintFields": [{"fill": null}, )" + list + "]}" + tail;
  };
  // The rows cover both kinds at once, neither kind, seven dash lengths where six fit, a stroke's
  // key on a fill, a cap of 3, paint given in both forms, an effect without a name, and bad styles
  // nested in an effect's parameters. For the nested ones the place must grow step by step,
  // through "params" and the entry's key "c" to "fillStyle" or "strokeStyle".
  const DocumentRefusal refusals[] = {
      {fields(R"({"fill": null, "stroke": null})"),
       "doc.json: layer 1, art 1, \"appearance\", paint field 2: a paint field is either a \"fill\" or a \"stroke\""},
      {fields(R"({"visible": true})"),
       "doc.json: layer 1, art 1, \"appearance\", paint field 2: a paint field is either"},
      {fields(R"({"stroke": null, "dash": [1, 2, 3, 4, 5, 6, 7]})"),
       "doc.json: layer 1, art 1, \"appearance\", paint field 2: \"dash\" holds at most six lengths"},
      {fields(R"({"fill": null, "width": 2})"),
       "doc.json: layer 1, art 1, \"appearance\", paint field 2: unknown key \"width\""},
      {fields(R"({"stroke": null, "cap": 3})"),
       "doc.json: layer 1, art 1, \"appearance\", paint field 2: \"cap\" runs from 0 to 2"},
      {head + R"("fill": null, "appearance": {})" + tail,
       "doc.json: layer 1, art 1: give the paint either as \"appearance\""},
      {head + R"("appearance": {"postEffects": [{"visible": true}]})" + tail,
       "doc.json: layer 1, art 1, \"appearance\", effect 1: an effect needs a \"name\""},
      {head +
           R"("appearance": {"postEffects": [{"name": "E", "params": {"c": {"fillStyle": {"color": {"custom": "Nowhere"}}}}}]})" +
           tail,
       "doc.json: layer 1, art 1, \"appearance\", effect 1, \"params\", \"c\", \"fillStyle\": \"color\": no custom is "
       "named"},
      {head + R"("appearance": {"postEffects": [{"name": "E", "params": {"c": {"fillStyle": {"width": 2}}}}]})" + tail,
       "doc.json: layer 1, art 1, \"appearance\", effect 1, \"params\", \"c\", \"fillStyle\": unknown key \"width\""},
      {head +
           R"("appearance": {"postEffects": [{"name": "E", "params": {"c": {"strokeStyle": {"dash": [1, 2, 3, 4, 5, 6, 7]}}}}]})" +
           tail,
       "doc.json: layer 1, art 1, \"appearance\", effect 1, \"params\", \"c\", \"strokeStyle\": \"dash\" holds at most "
       "six lengths"},
  };
  ExpectRefused(refusals);
}

// Fixture for editing styles through a parser. A test usually parses the style of a named path,
// edits the parser's fields, makes a new style from it and sets that on art inside a Request,
// which then counts as one undo step.
class StyleParser : public HostDocumentTest {
 protected:
  void SetUp() override {
    HostDocumentTest::SetUp();
    // "box" and "twin" have identical paint, so that tests can check the sharing of styles and see
    // whether an edit to one leaks into the other. "dots" is given only a fill, yet its style
    // parses to a fill and a stroke, because a path has a field for both.
    Open(R"([{"art": [{"type": "path", "name": "box", "rect": [0, 10, 10, 0], "fill": {"rgb": [1, 0, 0]},
                       "stroke": {"gray": 0}, "strokeWidth": 2},
                      {"type": "path", "name": "twin", "rect": [0, 10, 10, 0], "fill": {"rgb": [1, 0, 0]},
                       "stroke": {"gray": 0}, "strokeWidth": 2},
                      {"type": "path", "name": "dots", "rect": [0, 10, 10, 0], "fill": {"gray": 0.5}}]}])");
  }
  // Disposes of the parsers before the base fixture tears down. A test must not dispose of a
  // parser it got from Parse, or the same parser would be disposed of twice.
  void TearDown() override {
    for (AIStyleParser parser : parsers_) EXPECT_EQ(parser_->DisposeParser(parser), kNoErr);
    HostDocumentTest::TearDown();
  }

  // Uses EXPECT rather than ASSERT, as the helpers below do, because a fatal assertion can't stand
  // in a function that returns a value. After a failure the caller goes on with a null handle.
  AIArtStyleHandle StyleOf(const char* name) {
    AIArtStyleHandle style = nullptr;
    EXPECT_EQ(style_->GetArtStyle(Named(name), &style), kNoErr);
    return style;
  }
  AIStyleParser Parse(AIArtStyleHandle style) {
    AIStyleParser parser = nullptr;
    EXPECT_EQ(parser_->NewParser(&parser), kNoErr);
    // The parser is recorded before it parses anything, so TearDown disposes of it even when
    // ParseStyle fails.
    parsers_.push_back(parser);
    EXPECT_EQ(parser_->ParseStyle(parser, style), kNoErr);
    return parser;
  }
  // The index counts from zero in paint order and is valid only until the next insertion or
  // removal: after an insert at 0, the former field 0 is field 1. Tests therefore ask again by
  // index instead of holding on to fields.
  AIParserPaintField Field(AIStyleParser parser, int32_t index) {
    AIParserPaintField field = nullptr;
    EXPECT_EQ(parser_->GetNthPaintField(parser, index, &field), kNoErr);
    return field;
  }
  // "f" or "s" for each paint field, in paint order.
  std::string Kinds(AIStyleParser parser) {
    // The count starts at 0, so a failed call gives an empty string, the same as a style without
    // paint fields. The EXPECT on the call tells the two apart.
    int32_t count = 0;
    EXPECT_EQ(parser_->CountPaintFields(parser, &count), kNoErr);
    std::string kinds;
    for (int32_t i = 0; i < count; ++i) {
      bool fill = false;
      EXPECT_EQ(parser_->IsFill(Field(parser, i), &fill), kNoErr);
      kinds += fill ? 'f' : 's';
    }
    return kinds;
  }
  // Makes a style from the fields and blends the parser holds at this moment. Edits have to come
  // before this call to be part of the style.
  AIArtStyleHandle Made(AIStyleParser parser) {
    AIArtStyleHandle style = nullptr;
    EXPECT_EQ(parser_->CreateNewStyle(parser, &style), kNoErr);
    return style;
  }
  // The width, dash, cap, join and miter limit are all set explicitly, and the width of 4 differs
  // from the 2 that "box" starts with, so a reading shows which stroke it came from. Only the
  // first dash.length entries of the array count, here 3 and 1.
  AIStrokeStyle DashedStroke() {
    AIStrokeStyle stroke;
    stroke.color.kind = kGrayColorKind;
    stroke.width = 4;
    stroke.dash.length = 2;
    stroke.dash.array = {3, 1};
    stroke.cap = 1;
    stroke.join = 2;
    stroke.miterLimit = 7;
    return stroke;
  }

  // These initializers run while the fixture object is constructed, which is before SetUp opens
  // the document.
  const AIArtStyleSuite* style_ = Acquire<AIArtStyleSuite>(kAIArtStyleSuite);
  const AIArtStyleParserSuite* parser_ = Acquire<AIArtStyleParserSuite>(kAIArtStyleParserSuite);
  const AIPathStyleSuite* pathStyle_ = Acquire<AIPathStyleSuite>(kAIPathStyleSuite);
  const AIDictionarySuite* dictionary_ = Acquire<AIDictionarySuite>(kAIDictionarySuite);
  // Holds each parser handed out by Parse until TearDown disposes of it.
  std::vector<AIStyleParser> parsers_;
};

TEST_F(StyleParser, EqualLooksShareOneStyleAndAnInsertedStrokeKeepsEveryValueThroughArtAndUndo) {
  EXPECT_EQ(StyleOf("box"), StyleOf("twin")) << "equal appearances share a handle";
  EXPECT_NE(StyleOf("box"), StyleOf("dots"));
  AIStyleParser parser = Parse(StyleOf("box"));
  EXPECT_EQ(Kinds(parser), "fs");

  // Eight different values, so that a lost or swapped entry shows up when the data is read back
  // from the art.
  AIArtStylePaintData data;
  data.values = {1, 2, 3, 4, 5, 6, 7, 8};
  const AIStrokeStyle dashed = DashedStroke();
  // Starting from "fs", the insert at -1 gives "fss" and the one at 0 then gives "sfss". Each
  // round makes a new field, since a field that has been inserted belongs to the parser's list.
  for (int32_t at : {-1, 0}) {
    AIParserPaintField added = nullptr;
    ASSERT_EQ(parser_->NewPaintFieldStroke(&dashed, &data, &added), kNoErr);
    ASSERT_EQ(parser_->InsertNthPaintField(parser, at, added), kNoErr);
  }
  EXPECT_EQ(Kinds(parser), "sfss") << "-1 appends, 0 puts in front";
  // With four fields in the parser, index 5 lies beyond even the place after the last one, so the
  // insert must be refused and leave the list as it was.
  AIParserPaintField bad = nullptr;
  ASSERT_EQ(parser_->NewPaintFieldStroke(&dashed, &data, &bad), kNoErr);
  EXPECT_EQ(parser_->InsertNthPaintField(parser, 5, bad), kBadParameterErr);
  AIStrokeStyle tooLong = dashed;
  // Six is the most a dash can hold. The length is checked when the stroke is set on the field,
  // before it could reach a style.
  tooLong.dash.length = 7;
  EXPECT_EQ(parser_->SetStroke(Field(parser, 0), &tooLong, nullptr), kBadParameterErr);

  // This is the first of two undo steps in this test. Setting the simple paint further down is the
  // second.
  Request([&] { ASSERT_EQ(style_->SetArtStyle(Named("box"), Made(parser)), kNoErr); });
  AIStyleParser reread = Parse(StyleOf("box"));
  EXPECT_EQ(Kinds(reread), "sfss");
  AIStrokeStyle stroke;
  AIArtStylePaintData readData;
  // Field 3 is the stroke appended with -1. Reading it from a second parser, after it went through
  // a style and the art, shows that nothing is lost on the way.
  ASSERT_EQ(parser_->GetStroke(Field(reread, 3), &stroke, &readData), kNoErr);
  EXPECT_EQ(stroke.width, 4);
  EXPECT_EQ(stroke.dash.length, 2);
  EXPECT_EQ(stroke.dash.array[1], 1);
  EXPECT_EQ(stroke.cap, 1);
  EXPECT_EQ(stroke.join, 2);
  EXPECT_EQ(stroke.miterLimit, 7);
  EXPECT_EQ(readData.values, data.values) << "paint data kept as given";

  // The first stroke is now the inserted one at index 0, so the width read is 4 and not the 2 of
  // the original stroke, which has moved to index 2.
  AIPathStyle simple;
  ASSERT_EQ(pathStyle_->GetPathStyle(Named("box"), &simple), kNoErr);
  EXPECT_EQ(simple.strokeWidth, 4) << "the simple paint is the first fill and the first stroke";
  // Only the values change. The colour's kind stays RGB, so the first fill turns from red to
  // green.
  simple.fillColor.values = {0, 1, 0, 0};
  Request([&] { ASSERT_EQ(pathStyle_->SetPathStyle(Named("box"), &simple), kNoErr); });
  EXPECT_EQ(Kinds(Parse(StyleOf("box"))), "sfss") << "setting the simple paint keeps the other fields";

  // The first undo takes back the simple paint, the second the four-field style. The handle must
  // then equal the twin's again, so undo has to restore the shared style and not an equal copy of
  // it.
  ASSERT_EQ(document_->Undo(), kNoErr);
  ASSERT_EQ(document_->Undo(), kNoErr);
  EXPECT_EQ(StyleOf("box"), StyleOf("twin")) << "undo brings the first style back";
}

TEST_F(StyleParser, MergeFocusAndBlendsWorkOnTheParsersOwnCopy) {
  AIStyleParser parser = Parse(StyleOf("box"));
  // "dots" adds a fill and a stroke of its own, which makes four fields.
  ASSERT_EQ(parser_->MergeStyleIntoParser(parser, StyleOf("dots")), kNoErr);
  EXPECT_EQ(Kinds(parser), "fsfs") << "the second style's fields come after the first's";

  AIArtStyleHandle focused = nullptr;
  // Field 1 of the merged parser is the stroke that came from "box", and it has the same index in
  // the style being copied. The call returns a new style with the focus and leaves the one passed
  // in alone.
  ASSERT_EQ(parser_->EditPaintFieldFocus(parser, StyleOf("box"), Field(parser, 1), &focused), kNoErr);
  EXPECT_NE(focused, StyleOf("box"));
  // Set on "dots" so that the focused style is in use by art and appears in the saved text.
  Request([&] { ASSERT_EQ(style_->SetArtStyle(Named("dots"), focused), kNoErr); });
  EXPECT_NE(Saved().find("\"focused\": true"), std::string::npos) << "the focus is on the stroke of the copy";

  // The file gives this fill no blend, so the entries read are the defaults: mode 0, opacity 1,
  // knockout 0.
  AIDictionaryRef values = nullptr;
  ASSERT_EQ(dictionary_->CreateDictionary(&values), kNoErr);
  ASSERT_EQ(parser_->GetPaintBlendDictionary(Field(parser, 0), values), kNoErr);
  AIDictKey mode = nullptr, opacity = nullptr, knockout = nullptr;
  dictionary_->Key("Mode", &mode);
  dictionary_->Key("Opacity", &opacity);
  dictionary_->Key("Knockout", &knockout);
  // Starts at -1 because the expected value is 0; a call that wrote nothing would otherwise look
  // right.
  int32_t number = -1;
  double real = -1;
  EXPECT_EQ(dictionary_->GetIntegerEntry(values, mode, &number), kNoErr);
  EXPECT_EQ(number, 0);
  EXPECT_EQ(dictionary_->GetRealEntry(values, opacity, &real), kNoErr);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(dictionary_->GetIntegerEntry(values, knockout, &number), kNoErr);
  EXPECT_EQ(number, 0);
  bool on = false;
  EXPECT_EQ(parser_->GetPaintOpacitySwitch(Field(parser, 0), &on), kNoErr);
  EXPECT_TRUE(on) << "a new blend is on";

  // The values read from a paint field are changed and put on the blend of the whole style, so one
  // dictionary form has to serve both kinds of blend.
  dictionary_->SetRealEntry(values, opacity, 0.5);
  AIParserBlendField blend = nullptr;
  ASSERT_EQ(parser_->GetStyleBlendField(parser, &blend), kNoErr);
  ASSERT_EQ(parser_->SetBlendDictionary(blend, values), kNoErr);
  ASSERT_EQ(parser_->SetBlendOpacitySwitch(blend, false), kNoErr);
  // The dictionary is released before the style is made. The opacity of 0.5 must still reach the
  // saved text, so the parser can't depend on the caller's reference once SetBlendDictionary has
  // returned.
  dictionary_->Release(values);
  Request([&] { ASSERT_EQ(style_->SetArtStyle(Named("box"), Made(parser)), kNoErr); });
  const std::string saved = Saved();
  for (const char* written : {"\"on\": false", "\"Opacity\": 0.5"})
    EXPECT_NE(saved.find(written), std::string::npos) << written << " in " << saved;
  // "twin" still has the style that "box" was parsed from. Two fields there mean that neither the
  // merge nor the blend was written through to it.
  EXPECT_EQ(Kinds(Parse(StyleOf("twin"))), "fs") << "the parsed style itself is unchanged";
}

// A blend read into a new dictionary fills it at once; one read into a dictionary that holds
// entries keeps the others and takes the blend's values; a walk begun before the read keeps to
// the keys it began with.
TEST_F(StyleParser, ABlendReadFillsANewDictionaryAndOverwritesOnlyItsOwnKeysInAnother) {
  auto iterators = Acquire<AIDictionaryIteratorSuite>(kAIDictionaryIteratorSuite);
  AIStyleParser parser = Parse(StyleOf("box"));
  AIDictKey mode = nullptr, opacity = nullptr, extra = nullptr;
  dictionary_->Key("Mode", &mode);
  dictionary_->Key("Opacity", &opacity);
  dictionary_->Key("Extra", &extra);

  AIDictionaryRef fresh = nullptr;
  ASSERT_EQ(dictionary_->CreateDictionary(&fresh), kNoErr);
  // The walk is made while the dictionary is still empty, so the keys added by the read below must
  // not appear in it.
  AIDictionaryIterator walk = nullptr;
  ASSERT_EQ(iterators->NewIterator(fresh, &walk), kNoErr);
  ASSERT_EQ(parser_->GetPaintBlendDictionary(Field(parser, 0), fresh), kNoErr);
  int32_t count = 0;
  EXPECT_EQ(dictionary_->Count(fresh, &count), kNoErr);
  // The three are Mode, Opacity and Knockout.
  EXPECT_EQ(count, 3);
  bool atEnd = false;
  ASSERT_EQ(iterators->AtEnd(walk, &atEnd), kNoErr);
  EXPECT_TRUE(atEnd) << "the walk began on no keys";
  iterators->DisposeIterator(walk);

  AIDictionaryRef held = nullptr;
  ASSERT_EQ(dictionary_->CreateDictionary(&held), kNoErr);
  // One key that the blend also has and one that it lacks. The 7 has to become the blend's 0,
  // while the 9 has to stay.
  dictionary_->SetIntegerEntry(held, mode, 7);
  dictionary_->SetIntegerEntry(held, extra, 9);
  ASSERT_EQ(parser_->GetPaintBlendDictionary(Field(parser, 0), held), kNoErr);
  int32_t number = -1;
  double real = -1;
  EXPECT_EQ(dictionary_->GetIntegerEntry(held, mode, &number), kNoErr);
  EXPECT_EQ(number, 0) << "the blend's value replaces the one held";
  EXPECT_EQ(dictionary_->GetIntegerEntry(held, extra, &number), kNoErr);
  EXPECT_EQ(number, 9) << "a key the blend lacks stays";
  // Opacity wasn't in the dictionary before the read, so this entry was added and not replaced.
  EXPECT_EQ(dictionary_->GetRealEntry(held, opacity, &real), kNoErr);
  EXPECT_EQ(real, 1);
  dictionary_->Release(fresh);
  dictionary_->Release(held);
}

TEST_F(StyleParser, NamedStylesAreCreatedLookedUpRedefinedAndRemovedUndoably) {
  const ai::UnicodeString name("Look");
  AIArtStyleHandle named = nullptr;
  // First of three undoable steps: create, redefine, remove. The two undos below take back the
  // last two only, so the name must still be found afterwards.
  Request([&] { ASSERT_EQ(style_->CreateNamedArtStyle(StyleOf("box"), &name, 1, &named), kNoErr); });
  AIArtStyleHandle found = nullptr;
  EXPECT_EQ(style_->GetArtStyleByName(&found, &name, 0), kNoErr);
  EXPECT_EQ(found, named);
  const ai::UnicodeString other("look");
  EXPECT_EQ(style_->GetArtStyleByName(&found, &other, 0), kNotFoundErr) << "letter case counts";
  // The name is refused even though the paint offered is different: names must be unique whatever
  // the style looks like.
  AIArtStyleHandle twice = nullptr;
  EXPECT_EQ(style_->CreateNamedArtStyle(StyleOf("dots"), &name, 1, &twice), kNameInUseErr);

  // Redefining changes the paint behind the handle, not the handle. The same value goes on to be
  // parsed and then removed.
  Request([&] { ASSERT_EQ(style_->RedefineNamedArtStyle(named, StyleOf("dots")), kNoErr); });
  EXPECT_EQ(Kinds(Parse(named)), "fs");
  Request([&] { ASSERT_EQ(style_->RemoveNamedArtStyle(named, 0), kNoErr); });
  EXPECT_EQ(style_->GetArtStyleByName(&found, &name, 0), kNotFoundErr);
  ASSERT_EQ(document_->Undo(), kNoErr);
  ASSERT_EQ(document_->Undo(), kNoErr);
  EXPECT_EQ(style_->GetArtStyleByName(&found, &name, 0), kNoErr);
  EXPECT_EQ(found, named) << "undo brings back the same style";
  EXPECT_NE(Saved().find("\"rgb\": [1.0,0.0,0.0]"), std::string::npos) << "with its first paint";

  // Making a style from a path style checks the stroke width: -1 is refused and 800 is accepted.
  // The default paint still gives a field of each kind.
  AIPathStyle none;
  none.strokeWidth = -1;
  AIArtStyleHandle fromPaint = nullptr;
  EXPECT_EQ(style_->CreateArtStyleFromPathStyle(&none, nullptr, nullptr, &fromPaint), kBadParameterErr);
  none.strokeWidth = 800;
  ASSERT_EQ(style_->CreateArtStyleFromPathStyle(&none, nullptr, nullptr, &fromPaint), kNoErr);
  EXPECT_EQ(Kinds(Parse(fromPaint)), "fs");
}

// The path style with two flags and the paint style work on the focused fill and stroke, the
// first of each kind when none has the focus.
TEST_F(StyleParser, FocusedPaintIsReadAndWrittenWithItsVisibilityAndStrokeAlignment) {
  const auto* paths = Acquire<AIPathStyleSuite>(kAIPathStyleSuite);
  const auto* paint = Acquire<AIPaintStyleSuite>(kAIPaintStyleSuite);
  // Adds the dashed stroke last, giving "fss", and puts the focus on it at index 2. The first
  // stroke has width 2 and the focused one 4, so the width tells which of them a call worked on.
  AIStyleParser parser = Parse(StyleOf("box"));
  AIParserPaintField added = nullptr;
  AIStrokeStyle dashed = DashedStroke();
  ASSERT_EQ(parser_->NewPaintFieldStroke(&dashed, nullptr, &added), kNoErr);
  ASSERT_EQ(parser_->InsertNthPaintField(parser, -1, added), kNoErr);
  AIArtStyleHandle focused = nullptr;
  // The focus goes on a copy of the style just made, so it is the returned handle, not the result
  // of Made, that is set on the art.
  ASSERT_EQ(parser_->EditPaintFieldFocus(parser, Made(parser), Field(parser, 2), &focused), kNoErr);
  Request([&] { ASSERT_EQ(style_->SetArtStyle(Named("box"), focused), kNoErr); });

  AIPathStyle style;
  bool fillVisible = false, strokeVisible = false;
  ASSERT_EQ(paths->GetFocusedPathStyle(Named("box"), &style, &fillVisible, &strokeVisible), kNoErr);
  EXPECT_EQ(style.strokeWidth, 4) << "the focused stroke, not the first";
  EXPECT_EQ(style.fillColor.kind, kRGBColorKind) << "the first fill";
  EXPECT_TRUE(fillVisible && strokeVisible);

  // The two flags passed after the style are the visibility of the fill and of the stroke. Here
  // the stroke is both switched off and hidden, and the field count must stay at three.
  style.strokeOn = false;
  Request([&] { ASSERT_EQ(paths->SetFocusedPathStyle(Named("box"), &style, true, false), kNoErr); });
  ASSERT_EQ(paths->GetFocusedPathStyle(Named("box"), &style, &fillVisible, &strokeVisible), kNoErr);
  EXPECT_FALSE(style.strokeOn) << "a stroke switched off keeps its field and paints nothing";
  EXPECT_FALSE(strokeVisible);
  EXPECT_EQ(Kinds(Parse(StyleOf("box"))), "fss");
  // Switches the stroke on and visible again, so the alignment checks start from a stroke that
  // paints.
  style.strokeOn = true;
  style.strokeColor = AIColor{kGrayColorKind, {0.25}};
  Request([&] { ASSERT_EQ(paths->SetFocusedPathStyle(Named("box"), &style, true, true), kNoErr); });

  int32_t alignment = -1;
  EXPECT_EQ(paint->GetStrokeAlignment(Named("box"), &alignment), kNoErr);
  EXPECT_EQ(alignment, kAIStrokeCentered);
  // Kept to show later that returning to centred leaves no trace in the saved text.
  const std::string centred = Saved();
  // Outside comes last, so it is the state the text saved below holds: "StrokeOffsetInside" set to
  // false. A centred stroke has no such entry at all.
  for (int32_t set : {kAIStrokeInside, kAIStrokeOutside}) {
    Request([&] { ASSERT_EQ(paint->SetStrokeAlignment(Named("box"), set), kNoErr); });
    EXPECT_EQ(paint->GetStrokeAlignment(Named("box"), &alignment), kNoErr);
    EXPECT_EQ(alignment, set);
  }
  const std::string saved = Saved();
  EXPECT_NE(saved.find("\"StrokeOffsetInside\": false"), std::string::npos);
  // The first and the last place found are the same only if the key occurs once in the whole
  // document, although "box" has two strokes.
  EXPECT_EQ(saved.find("\"StrokeOffsetInside\""), saved.rfind("\"StrokeOffsetInside\"")) << "only the focused stroke";
  Request([&] { ASSERT_EQ(paint->SetStrokeAlignment(Named("box"), kAIStrokeCentered), kNoErr); });
  EXPECT_EQ(Saved(), centred) << "centred takes the entry away again";
  // Undo takes back only the return to centred, so the text must equal the one saved with the
  // stroke outside.
  ASSERT_EQ(document_->Undo(), kNoErr);
  EXPECT_EQ(Saved(), saved);

  EXPECT_EQ(paint->SetStrokeAlignment(Named("box"), 3), kBadParameterErr);
  EXPECT_EQ(paint->GetStrokeAlignment(nullptr, &alignment), kInvalidHandleErr);
  EXPECT_EQ(paths->SetFocusedPathStyle(Named("box"), nullptr, true, true), kBadParameterErr);

  // Removes field 1, the stroke, to get a path with no stroke field. A path read from a file
  // always comes with both.
  AIStyleParser fillOnly = Parse(StyleOf("dots"));
  ASSERT_EQ(parser_->RemovePaintField(fillOnly, Field(fillOnly, 1), true), kNoErr);
  Request([&] { ASSERT_EQ(style_->SetArtStyle(Named("dots"), Made(fillOnly)), kNoErr); });
  EXPECT_EQ(paint->GetStrokeAlignment(Named("dots"), &alignment), kBadParameterErr) << "no stroke";
  ASSERT_EQ(paths->GetFocusedPathStyle(Named("dots"), &style, &fillVisible, &strokeVisible), kNoErr);
  EXPECT_FALSE(style.strokeOn);
  EXPECT_TRUE(strokeVisible) << "a kind the art lacks reads as off and visible";
  // Writes back exactly what was read. Reading and writing an absent stroke must not create a
  // field for it.
  Request([&] { ASSERT_EQ(paths->SetFocusedPathStyle(Named("dots"), &style, true, true), kNoErr); });
  EXPECT_EQ(Kinds(Parse(StyleOf("dots"))), "f") << "a stroke still off is not added";
  style.strokeOn = true;
  Request([&] { ASSERT_EQ(paths->SetFocusedPathStyle(Named("dots"), &style, true, true), kNoErr); });
  EXPECT_EQ(Kinds(Parse(StyleOf("dots"))), "fs") << "one switched on is added last";
}

// Groups and text frames have no paint field until a style with paint is set on them; paths
// keep their fill and stroke. What a file gives a group or a frame is kept and saved as it came.
class OwnAppearance : public StyleParser {
 protected:
  // Calls the base fixture directly and skips StyleParser::SetUp, which would open a document of
  // its own. The TearDown of StyleParser still runs and disposes of the parsers.
  void SetUp() override {
    HostDocumentTest::SetUp();
    Open(R"([{"name": "L", "art": [
      {"type": "group", "name": "bare", "children": []},
      {"type": "group", "name": "unpainted", "fill": null, "children": []},
      {"type": "group", "name": "red", "fill": {"rgb": [1, 0, 0]}, "children": []},
      {"type": "compound", "name": "compound", "children": []},
      {"type": "path", "name": "path", "rect": [0, 10, 10, 0]},
      {"type": "text", "name": "plain text", "text": "Hi", "frame": [0, 0],
       "characters": [{"length": 2, "fill": {"rgb": [0, 0, 1]}}]},
      {"type": "text", "name": "shadowed text", "text": "Ho", "frame": [0, 0], "appearance": {
        "paintFields": [{"stroke": {"gray": 0}, "width": 2}], "postEffects": [{"name": "Drop Shadow"}],
        "blend": {"values": {"Mode": 0, "Opacity": 0.5, "Knockout": 0}}}}]}])");
  }
  // Takes a handle and not a name, because a layer's group and a newly made group have to be asked
  // about too.
  std::string KindsOf(AIArtHandle art) {
    AIArtStyleHandle style = nullptr;
    EXPECT_EQ(style_->GetArtStyle(art, &style), kNoErr);
    return Kinds(Parse(style));
  }
};

TEST_F(OwnAppearance, GroupsAndTextFramesStartWithoutPaintFieldsAndKeepWhatTheFileGives) {
  AIArtHandle layerGroup = nullptr;
  AILayerHandle layer = nullptr;
  ASSERT_EQ(layer_->GetFirstLayer(&layer), kNoErr);
  // A layer's first art is its own group, which holds the rest of the layer's art. It counts as a
  // group here and starts without paint fields.
  ASSERT_EQ(art_->GetFirstArtOfLayer(layer, &layerGroup), kNoErr);
  AIArtHandle made = nullptr;
  Request([&] { ASSERT_EQ(art_->NewArt(kGroupArt, kPlaceAboveAll, nullptr, &made), kNoErr); });
  // An explicit "fill": null is paint given by the file, so "unpainted" has both fields while
  // "bare" has none. A compound path behaves like a path, with both fields even when the file
  // gives no paint.
  const struct {
    const char* what;
    AIArtHandle art;
    const char* kinds;
  } cases[] = {
      {"a group the file gives no paint", Named("bare"), ""},
      {"a group saved with a fill of none", Named("unpainted"), "fs"},
      {"a painted group", Named("red"), "fs"},
      {"a layer's group", layerGroup, ""},
      {"a new group", made, ""},
      {"a compound path", Named("compound"), "fs"},
      {"a path", Named("path"), "fs"},
      {"a text frame", Named("plain text"), ""},
      {"a text frame with an appearance", Named("shadowed text"), "s"},
  };
  for (const auto& c : cases) EXPECT_EQ(KindsOf(c.art), c.kinds) << c.what;

  const std::string saved = Saved();
  auto second = host::io::ReadDocument(saved, "saved.json");
  EXPECT_EQ(host::io::WriteDocument(*second), saved);
  // The first text spans a line break and its indent, so the fill of none has to stand right after
  // the name "unpainted".
  for (const char* kept : {"\"unpainted\",\n          \"fill\": null,", R"("Opacity": 0.5)", R"("name": "Drop Shadow")",
                           R"("fill": {"rgb": [0.0,0.0,1.0]})"})
    EXPECT_NE(saved.find(kept), std::string::npos) << kept << "\n" << saved;
  // "children" follows the name directly, so saving must not add a fill to a group that came
  // without one.
  EXPECT_NE(saved.find("\"bare\",\n          \"children\""), std::string::npos) << saved;
}

// A frame's own style and the colours of its characters are separate. The frame starts with no
// fields, takes the path's two, and loses them again on undo.
TEST_F(OwnAppearance, AStyleSetOnATextFrameIsItsOwnAndLeavesItsCharactersColours) {
  AIArtHandle frame = Named("plain text");
  AIArtHandle path = Named("path");
  AIArtStyleHandle pathStyle = nullptr;
  ASSERT_EQ(style_->GetArtStyle(path, &pathStyle), kNoErr);
  Request([&] { ASSERT_EQ(style_->SetArtStyle(frame, pathStyle), kNoErr); });
  EXPECT_EQ(KindsOf(frame), "fs");
  AIArtStyleHandle frameStyle = nullptr;
  ASSERT_EQ(style_->GetArtStyle(frame, &frameStyle), kNoErr);
  // The frame gets the very handle the path has, not a copy made for text.
  EXPECT_EQ(frameStyle, pathStyle);
  EXPECT_NE(Saved().find(R"("fill": {"rgb": [0.0,0.0,1.0]})"), std::string::npos) << "the characters keep their colour";
  ASSERT_EQ(document_->Undo(), kNoErr);
  EXPECT_EQ(KindsOf(frame), "");
}

}  // namespace

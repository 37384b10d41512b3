// The blend and stroke records between JSON and the host's style parser, and the style parser
// helpers.
#include "plugin_file_path_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "AIArtStyle.h"
#include "AIArtStyleParser.h"
#include "AIBeautifulStrokes.h"
#include "AIEntry.h"
#include "styles/BlendField.h"
#include "styles/DictionaryRefGuard.h"
#include "styles/PFieldStroke.h"
#include "styles/StyleParserHelpers.h"

namespace {

using nlohmann::json;

// Holds what the record tests share: a document with a filled and stroked "box", a stroked "line",
// two symbols and one named style, plus helpers that open parsers and read or edit a stroke by
// paint field index. In both arts field 0 is the fill and field 1 the stroke, and the tests rely
// on that order.
class StyleRecords : public PluginFilePathTest {
 protected:
  void SetUp() override {
    PluginFilePathTest::SetUp();
    Open(R"([{"art": [
               {"type": "path", "name": "box", "rect": [0, 10, 10, 0], "fill": {"gray": 0.5}, "stroke": {"gray": 0}},
               {"type": "path", "name": "line", "points": [[0, 0], [10, 0]], "stroke": {"gray": 0}, "strokeWidth": 2}]}])",
         R"(, "symbols": [{"name": "Arrow", "art": []}, {"name": "NONE", "art": []}],
              "artStyles": [{"name": "Shadow", "fill": {"gray": 0.1}}])");
  }
  // Paint fields handed out by FieldOf are used long after ParserOf returns, so parsers live until
  // here. They are disposed of before the base class takes the host down.
  void TearDown() override {
    for (AIStyleParser parser : parsers_) sAIArtStyleParser->DisposeParser(parser);
    PluginFilePathTest::TearDown();
  }

  // Opens a new parser on each call, so it shows the style stored on the art. Edits made through
  // another parser appear here only after ParserToArt has put them back.
  AIStyleParser ParserOf(const char* art) {
    AIStyleParser parser = nullptr;
    EXPECT_TRUE(ArtToParser(Named(art), parser));
    parsers_.push_back(parser);
    return parser;
  }
  static AIParserPaintField FieldOf(AIStyleParser parser, int32_t index) {
    AIParserPaintField field = nullptr;
    // A helper that returns a value can't use ASSERT, so a failed lookup is reported and the test
    // goes on with a null field.
    EXPECT_EQ(sAIArtStyleParser->GetNthPaintField(parser, index, &field), kNoErr);
    return field;
  }
  // The stroke record of the art's n-th paint field, as JSON text.
  std::string StrokeOf(const char* art, int32_t index) {
    // Objects in this JSON library keep their keys sorted, which is why the expected texts list
    // keys alphabetically whatever order the record was given in.
    return PFieldStroke(FieldOf(ParserOf(art), index)).WriteJson().dump();
  }
  // Applies the record to the art's n-th paint field and puts the style back on the art.
  void EditStroke(const char* art, int32_t index, const char* record) {
    AIStyleParser parser = ParserOf(art);
    AIParserPaintField field = FieldOf(parser, index);
    // The style starts out blank. With true as the last argument the existing field is edited, and
    // settings the record leaves out come from that field: a later edit without a width still
    // reads back as 4.
    AIStrokeStyle style;
    PFieldStroke(json::parse(record)).MakePFStrokeStyle(field, style, true);
    // A failed ASSERT leaves only this helper, not the calling test, so the checks after the call
    // still run.
    ASSERT_TRUE(ParserToArt(parser, Named(art)));
  }

  std::vector<AIStyleParser> parsers_;
};

// ---- blend record

TEST_F(StyleRecords, BlendKeysReadAndWriteOnlyWhatSaysSomething) {
  // Each pair is a request and what is written back. In the last row everything drops out: 100 is
  // the opacity that goes unwritten, the mode is a number, the knockout is empty and the isolation
  // is text instead of a boolean.
  const std::pair<const char*, const char*> cases[] = {
      {"{}", "{}"},
      {R"({"blendingMode": "Multiply", "opacity": 40, "opacityEnabled": false, "isolateBlending": true,
           "knockout": "On", "opacityDefineKnockout": false})",
       R"({"blendingMode":"Multiply","isolateBlending":true,"knockout":"On","opacity":40,"opacityDefineKnockout":false,"opacityEnabled":false})"},
      {R"({"opacity": 100, "blendingMode": 3, "knockout": "", "isolateBlending": "yes"})", "{}"},
  };
  for (const auto& [request, written] : cases) {
    // WriteJson adds keys to the object it is given. Starting from an object makes an empty record
    // print as {} where a default json value would print as null.
    json out = json::object();
    BlendField::FromJson(json::parse(request)).WriteJson(out);
    EXPECT_EQ(out.dump(), written) << request;
  }
}

TEST_F(StyleRecords, BlendDictionariesTranslateWithRoundingAndUnknownNamesFallBack) {
  struct Case {
    const char* entries;  // set on a new dictionary: Mode, Opacity, Knockout
    int32_t mode;
    double opacity;
    int32_t knockout;
    const char* read;
  };
  // Modes run from 0 to 15 and knockouts from 0 to 2; a number outside leaves the key out. Opacity
  // is a fraction turned into a rounded percentage: 0.505 is 50.5 and reads as 51, 0.004 is 0.4
  // and reads as 0. An opacity of 0 is written, while 100 is left out.
  const Case reads[] = {
      {"", 0, 1, 0, R"({"blendingMode":"Normal","knockout":"Off"})"},
      {"", 15, 0.505, 2, R"({"blendingMode":"Luminosity","knockout":"Inherit","opacity":51})"},
      {"", 16, 0.004, 3, R"({"opacity":0})"},
      {"", -1, 0.25, -1, R"({"opacity":25})"},
      {"", 0, 1e12, 0, R"({"blendingMode":"Normal","knockout":"Off"})"},  // beyond 32 bits: as no entry
      {"", 0, -1e12, 0, R"({"blendingMode":"Normal","knockout":"Off"})"},
  };
  for (const Case& c : reads) {
    const DictionaryRefGuard values(NewDictionary());
    sAIDictionary->SetIntegerEntry(values.Get(), DictionaryKey("Mode"), c.mode);
    sAIDictionary->SetRealEntry(values.Get(), DictionaryKey("Opacity"), c.opacity);
    sAIDictionary->SetIntegerEntry(values.Get(), DictionaryKey("Knockout"), c.knockout);
    BlendField record;
    EXPECT_TRUE(record.GetDictParams(values.Get()));
    json out = json::object();
    record.WriteJson(out);
    EXPECT_EQ(out.dump(), c.read) << c.opacity;
  }
  // A null dictionary is refused with false, where the rows above return true even when their
  // values are out of range.
  EXPECT_FALSE(BlendField().GetDictParams(nullptr));

  // Names match by exact case, and the fallbacks differ: "multiply" becomes mode 0, Normal, but
  // "on" becomes knockout 2, Inherit. Out of range opacities both become 1.0, so -20 turns fully
  // opaque and not transparent. The last row gives no mode, and its -1 means that no Mode entry
  // was set.
  const std::tuple<const char*, int32_t, double, int32_t> writes[] = {
      {R"({"opacity": 150, "blendingMode": "multiply", "knockout": "on"})", 0, 1.0, 2},
      {R"({"opacity": -20, "blendingMode": "Screen", "knockout": "Off"})", 2, 1.0, 0},
      {R"({"opacity": 0, "knockout": "On"})", -1, 0.0, 1},
  };
  for (const auto& [request, mode, opacity, knockout] : writes) {
    const DictionaryRefGuard values(NewDictionary());
    BlendField record = BlendField::FromJson(json::parse(request));
    EXPECT_TRUE(record.SetDictParams(values.Get()));
    // The starting value of -1 is one that no written entry has, so it survives only if the entry
    // is missing.
    int32_t number = -1;
    double real = -1;
    sAIDictionary->GetIntegerEntry(values.Get(), DictionaryKey("Mode"), &number);
    EXPECT_EQ(number, mode) << request;
    sAIDictionary->GetRealEntry(values.Get(), DictionaryKey("Opacity"), &real);
    EXPECT_EQ(real, opacity) << request;
    // Set back so that the Mode just read can't pass for a Knockout that was never written.
    number = -1;
    sAIDictionary->GetIntegerEntry(values.Get(), DictionaryKey("Knockout"), &number);
    EXPECT_EQ(number, knockout) << request;
    EXPECT_LE(record.opacity, 100) << "an opacity out of range becomes 100 in the record";
  }
}

TEST_F(StyleRecords, BlendsApplyToPaintFieldsAndStylesWithAndWithoutReset) {
  AIStyleParser parser = ParserOf("box");
  AIParserPaintField fill = FieldOf(parser, 0);
  BlendField::FromJson(json::parse(R"({"blendingMode": "Multiply", "knockout": "On", "opacity": 30,
                                       "isolateBlending": true, "opacityEnabled": false})"))
      .AddToAIPaintField(fill, true);
  // Fetches the field again from the same parser, so it sees each change at once, before anything
  // is put back on the art.
  auto read = [&] {
    json out = json::object();
    BlendField(FieldOf(parser, 0)).WriteJson(out);
    return out.dump();
  };
  EXPECT_EQ(
      read(),
      R"({"blendingMode":"Multiply","isolateBlending":true,"knockout":"On","opacity":30,"opacityEnabled":false})");
  // An empty record with reset off. The opacity of 30 goes back to 100, which is unwritten, so the
  // key disappears from the expected text while the isolation stays.
  BlendField().AddToAIPaintField(fill, false);
  EXPECT_EQ(read(), R"({"blendingMode":"Multiply","isolateBlending":true,"knockout":"On","opacityEnabled":false})")
      << "editing keeps mode, knockout and switch; a missing opacity is 100";
  // The same empty record with reset on also drops the isolation and turns the opacity switch on
  // again.
  BlendField().AddToAIPaintField(fill, true);
  EXPECT_EQ(read(), R"({"blendingMode":"Normal","knockout":"Off","opacityEnabled":true})")
      << "reset starts from a new blend";

  // This blend goes on the style as a whole, not on one paint field. It is read back through a new
  // parser after ParserToArt, which shows that it reached the art.
  BlendField::FromJson(json::parse(R"({"blendingMode": "Screen", "opacity": 50})")).AddToParser(parser, false);
  ASSERT_TRUE(ParserToArt(parser, Named("box")));
  json style = json::object();
  BlendField(ParserOf("box")).WriteJson(style);
  EXPECT_EQ(style.dump(), R"({"blendingMode":"Screen","knockout":"Off","opacity":50,"opacityEnabled":true})");

  host::App().faults.Add({"AI Art Style Parser Suite", "GetPaintOpacitySwitch"});
  json unreadable = json::object();
  BlendField(FieldOf(parser, 0)).WriteJson(unreadable);
  EXPECT_EQ(unreadable["opacityEnabled"], true) << "a switch that can't be read counts as on";
}

// ---- stroke record

TEST_F(StyleRecords, StrokeJsonKeepsWhatIsGivenAndTurnsNoneIntoNoArrowhead) {
  // Unknown names such as the cap "odd" are kept as given, while empty strings and values of the
  // wrong type, such as 1 for flipAcross, are dropped. An empty dash list is kept because it asks
  // for a solid line. "none" and "None" become an empty arrow name, but "NONE" stays, since a
  // symbol may bear that name.
  const std::pair<const char*, const char*> cases[] = {
      {"{}", "null"},
      {"[1, 2]", "null"},
      {R"({"width": 2, "dashVector": [], "lineCap": "odd", "strokeAlign": "", "brushName": "B", "beginArrow": "none",
           "endArrow": "NONE", "arrowBeginScale": 50, "dashAlignment": true, "flipAcross": 1})",
       R"({"arrowBeginScale":50.0,"beginArrow":"","dashAlignment":true,"dashVector":[],"endArrow":"NONE","lineCap":"odd","width":2.0})"},
      {R"({"endArrow": "None", "strokeAlign": "Inside", "adjustCorners": false, "arrowAlignment": "tipAtEnd"})",
       R"({"adjustCorners":false,"arrowAlignment":"tipAtEnd","endArrow":"","strokeAlign":"Inside"})"},
  };
  for (const auto& [request, written] : cases)
    EXPECT_EQ(PFieldStroke(json::parse(request)).WriteJson().dump(), written) << request;
  // The dash list is stricter than the other settings: a value of the wrong type throws, and null
  // counts as given. The texts are valid JSON, so the type_error comes from building the record,
  // not from parsing.
  for (const char* bad : {R"({"dashVector": "none"})", R"({"dashVector": null})"})
    EXPECT_THROW(PFieldStroke{json::parse(bad)}, json::type_error) << bad;
}

TEST_F(StyleRecords, StrokeRecordsMatchOnlyOnSettingsBothGive) {
  // Candidate, searched record and expected answer. Settings only one side gives are ignored, but
  // at least one must be shared, so {} matches nothing. Dashes are compared without tolerance: 0.1
  // differs from 0.10000000149011612, the same number after a trip through a 32-bit float. Arrow
  // names are compared after "none" has become empty.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"{}", R"({"width": 1})", false},
      {R"({"strokeAlign": "Inside"})", R"({"width": 1})", false},
      {R"({"width": 1, "lineCap": "butt"})", R"({"width": 1})", true},
      {R"({"width": 1, "lineCap": "butt"})", R"({"width": 1, "lineCap": "round"})", false},
      {R"({"dashVector": [0.1]})", R"({"dashVector": [0.10000000149011612]})", false},
      {R"({"beginArrow": "none"})", R"({"beginArrow": ""})", true},
  };
  for (const auto& [candidate, searched, found] : cases)
    EXPECT_EQ(PFieldStroke(json::parse(candidate)).Found(PFieldStroke(json::parse(searched))), found)
        << candidate << searched;

  // Merge writes into its argument: the source's width 5 replaces 3, its alignment is added, and
  // the join that only the target has stays.
  PFieldStroke target(json::parse(R"({"width": 3, "lineJoin": "round"})"));
  PFieldStroke(json::parse(R"({"width": 5, "strokeAlign": "Outside"})")).Merge(target);
  EXPECT_EQ(target.WriteJson().dump(), R"({"lineJoin":"round","strokeAlign":"Outside","width":5.0})");
}

TEST_F(StyleRecords, StrokeAppliesToTheHostAndReadsBack) {
  EXPECT_EQ(StrokeOf("line", 1), R"({"lineCap":"butt","lineJoin":"miter","width":2.0})")
      << "a centred, undashed stroke without parameters";
  EXPECT_EQ(StrokeOf("line", 0), "null") << "a fill gives nothing";

  // Eight dashes are given, more than the stroke can hold. "Nowhere" names no symbol, and
  // flipAlong is false to show that a given false is stored and read back, not treated as missing.
  EditStroke("line", 1, R"({"width": 4, "dashVector": [1, 2, 3, 4, 5, 6, 7, 8], "lineCap": "round", "lineJoin": "bevel",
                            "adjustCorners": true, "flipAcross": true, "flipAlong": false, "beginArrow": "Arrow",
                            "endArrow": "Nowhere", "arrowBeginScale": 150, "arrowAlignment": "attachmentPtAtEnd",
                            "dashAlignment": true})");
  EXPECT_EQ(
      StrokeOf("line", 1),
      R"({"adjustCorners":true,"arrowAlignment":"attachmentPtAtEnd","arrowBeginScale":150.0,"beginArrow":"Arrow",)"
      R"("dashAlignment":true,"dashVector":[1.0,2.0,3.0,4.0,5.0,6.0],"flipAcross":true,"flipAlong":false,)"
      R"("lineCap":"round","lineJoin":"bevel","width":4.0})")
      << "six dashes kept; an arrowhead found nowhere is left as it was";

  // Removing the start arrowhead leaves its scale of 150 in place, and the width, join and flips
  // that this record doesn't mention are untouched.
  EditStroke("line", 1, R"({"lineCap": "square", "beginArrow": "None", "endArrow": "NONE", "dashVector": []})");
  EXPECT_EQ(
      StrokeOf("line", 1),
      R"({"adjustCorners":true,"arrowAlignment":"attachmentPtAtEnd","arrowBeginScale":150.0,"dashAlignment":true,)"
      R"("endArrow":"NONE","flipAcross":true,"flipAlong":false,"lineCap":"round","lineJoin":"bevel","width":4.0})")
      << "an unknown cap changes nothing; \"None\" removes, \"NONE\" is a symbol's name; [] is solid";

  // Follows the saved document to the second art, "line", and its second paint field, the stroke.
  // Cap 1 and join 2 are the round and bevel set by the first edit.
  const json kept =
      json::parse(Saved())["layers"][0]["art"][1]["appearance"]["paintFields"][1]["params"]["StrokeStyle"];
  EXPECT_EQ(kept, json::parse(R"({"strokeStyle": {"color": null, "width": 4.0, "cap": 1, "join": 2}})"))
      << "the finished stroke style, solid again, is kept in the parameters";

  // Here the arrowhead and dash alignment are dropped because the same record asks for an inside
  // stroke.
  EditStroke("box", 1, R"({"strokeAlign": "Inside", "beginArrow": "Arrow", "dashAlignment": true})");
  EXPECT_EQ(StrokeOf("box", 1), R"({"lineCap":"butt","lineJoin":"miter","strokeAlign":"Inside","width":1.0})")
      << "an aligned stroke takes no arrowheads or dash alignment";
  // The field is still aligned inside from the edit before, yet the arrowhead goes through. What
  // decides is the alignment in the record being applied, not the one on the field.
  EditStroke("box", 1, R"({"strokeAlign": "Center", "endArrow": "Arrow"})");
  EXPECT_NE(StrokeOf("box", 1).find(R"("endArrow":"Arrow")"), std::string::npos)
      << "\"Center\" lets arrowheads through";
  EXPECT_NE(StrokeOf("box", 1).find(R"("strokeAlign":"Inside")"), std::string::npos) << "and leaves the alignment";
}

TEST_F(StyleRecords, ANewStrokeFieldIsMadeFromTheRecord) {
  AIStyleParser parser = ParserOf("box");
  AIParserPaintField made = nullptr;
  AIStrokeStyle style;
  // The record carries no paint, so the caller supplies the colour kind in the style.
  style.color.kind = kGrayColorKind;
  // With false as the last argument a new field is made and handed back through the first
  // argument, which therefore starts as null.
  PFieldStroke(json::parse(R"({"width": 6, "strokeAlign": "Outside", "dashVector": [2, 1]})"))
      .MakePFStrokeStyle(made, style, false);
  ASSERT_NE(made, nullptr);
  // Index -1 adds the field at the end, after box's fill and stroke, which is why it is read back
  // at index 2.
  ASSERT_EQ(sAIArtStyleParser->InsertNthPaintField(parser, -1, made), kNoErr);
  ASSERT_TRUE(ParserToArt(parser, Named("box")));
  EXPECT_EQ(StrokeOf("box", 2),
            R"({"dashVector":[2.0,1.0],"lineCap":"butt","lineJoin":"miter","strokeAlign":"Outside","width":6.0})");
}

// Arrowheads the document lacks come from "Arrowheads.ai" in the host's preset folder, brought in
// with what they paint with; the document's own symbols come first.
TEST_F(StyleRecords, ArrowheadsComeFromTheDocumentElseFromThePresetFile) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("tolv-presets-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the host reads it. Barb needs a spot colour, a gradient and another symbol, so bringing
  // it in has to bring all three. The preset's own Arrow clashes on purpose with the document's.
  std::ofstream(folder / "Arrowheads.ai") << R"({"format": "tolv-document", "version": 1, "layers": [{"art": []}],
      "customColors": [{"name": "Arrow Ink", "cmyk": [0, 0, 0, 1], "spot": true}],
      "gradients": [{"name": "Ramp", "stops": [{"position": 0, "color": {"gray": 0}}, {"position": 1, "color": {"gray": 1}}]}],
      "symbols": [{"name": "Barb", "art": [{"type": "path", "rect": [0, 2, 2, 0], "fill": {"custom": "Arrow Ink"},
                                            "stroke": {"gradient": "Ramp"}},
                                           {"type": "symbol", "symbol": "Tip", "rect": [0, 1, 1, 0]}]},
                  {"name": "Tip", "art": []}, {"name": "Arrow", "art": []}]})";
  host::App().world.presetsFolder = folder.string();
  // Taken before anything is brought in, to compare with the handle found afterwards.
  AISymbolHandle own = NameToPattern("Arrow");
  ASSERT_NE(own, nullptr);

  // The lookup that brings Barb in happens inside the edit, so undo and redo are tried on the
  // brought in items together with the stroke.
  ExpectUndoAndRedo([&] { EditStroke("line", 1, R"({"beginArrow": "Barb", "endArrow": "Arrow"})"); });
  EXPECT_EQ(StrokeOf("line", 1), R"({"beginArrow":"Barb","dashAlignment":false,"endArrow":"Arrow","lineCap":"butt",)"
                                 R"("lineJoin":"miter","width":2.0})");
  EXPECT_EQ(NameToPattern("Arrow"), own) << "the document's symbol wins over the preset of that name";
  // Kept for the end of the test as well, where it shows that the failed lookups left the document
  // unchanged.
  const std::string saved = Saved();
  for (const char* brought : {R"("name": "Arrow Ink")", R"("name": "Barb")", R"("name": "Tip")", R"("name": "Ramp")",
                              R"({"position": 1.0,"color": {"gray": 1.0}})"})
    EXPECT_NE(saved.find(brought), std::string::npos) << brought;
  int32_t symbols = 0;
  // The preset's Arrow would make this five if it were copied beside the document's own.
  sAISymbol->CountSymbols(&symbols, true);
  EXPECT_EQ(symbols, 4) << "Arrow, NONE, and Barb with the symbol it shows";
  EXPECT_EQ(NameToPattern("Barb"), NameToPattern("Barb")) << "brought in once";

  EXPECT_EQ(NameToPattern("Nowhere"), nullptr);
  // From here the preset source gets worse step by step: unreadable content, then no file, then no
  // folder. Each must end in a null handle and not in an error.
  std::ofstream(folder / "Arrowheads.ai") << "not a document";
  host::App().styleLibraries.clear();
  EXPECT_EQ(NameToPattern("Spike"), nullptr) << "a broken preset file";
  fs::remove(folder / "Arrowheads.ai");
  EXPECT_EQ(NameToPattern("Spike"), nullptr) << "no preset file";
  fs::remove_all(folder);
  EXPECT_EQ(NameToPattern("Spike"), nullptr) << "no preset folder";
  EXPECT_EQ(Saved(), saved);

  // With no folder set, the host falls back on its built-in presets.
  host::App().world.presetsFolder.reset();
  for (const char* preset : {"Open Arrow", "Closed Arrow", "Circle", "Square", "Bar"})
    EXPECT_NE(NameToPattern(preset), nullptr) << "the stand-in's own presets: " << preset;
}

TEST_F(StyleRecords, DictionaryInfoListsEveryEntryInIteratorOrder) {
  // Entries are set in another order than they are listed, since the listing follows the iterator,
  // which here goes by key. Plain values are printed after an equals sign; a dictionary or fill
  // style shows only its type and key.
  const DictionaryRefGuard values(NewDictionary());
  EXPECT_EQ(BlendField::GetDictInfo(values.Get()), "");
  sAIDictionary->SetIntegerEntry(values.Get(), DictionaryKey("Mode"), 3);
  sAIDictionary->SetRealEntry(values.Get(), DictionaryKey("Opacity"), 0.5);
  sAIDictionary->SetBooleanEntry(values.Get(), DictionaryKey("Isolated"), true);
  sAIDictionary->SetStringEntry(values.Get(), DictionaryKey("Name"), "Soft");
  const DictionaryRefGuard inner(NewDictionary());
  sAIDictionary->SetDictEntry(values.Get(), DictionaryKey("Inner"), inner.Get());
  AIFillStyle fill;
  AIEntryRef entry = nullptr;
  ASSERT_EQ(sAIEntry->FromFillStyle(&fill, &entry), kNoErr);
  sAIDictionary->SetEntry(values.Get(), DictionaryKey("Fill"), entry);
  // Gives up this test's own reference. The dictionary holds another, so the entry is still there
  // for the listing below.
  sAIEntry->Release(entry);
  EXPECT_EQ(BlendField::GetDictInfo(values.Get()),
            "FillStyle Fill, Dictionary Inner, Boolean Isolated = true, Integer Mode = 3, String Name = Soft, Real "
            "Opacity = 0.5");
  EXPECT_EQ(BlendField::GetDictInfo(nullptr), "");
}

// ---- style parser helpers

TEST_F(StyleRecords, ParserHelpersOpenFocusMergeAndLookUpStyles) {
  AIStyleParser earlier = nullptr;
  ASSERT_EQ(sAIArtStyleParser->NewParser(&earlier), kNoErr);
  parsers_.push_back(earlier);
  // Starts as a valid parser so that the clearing can be seen. ArtToParser overwrites the handle
  // without disposing of what it held, so the parser was first put in parsers_, or nothing would
  // be left to dispose of it by.
  AIStyleParser handle = earlier;
  EXPECT_FALSE(ArtToParser(nullptr, handle));
  EXPECT_EQ(handle, nullptr) << "the handle is cleared first";

  // The map goes from paint field index to true for a fill and false for a stroke.
  EXPECT_EQ(GetFillStrokeMap(Named("box")), (std::map<int32_t, bool>{{0, true}, {1, false}}));
  // The focus ends up in the saved document. Index 7 is past box's two fields and is refused.
  EXPECT_TRUE(SetFocus(Named("box"), 1));
  EXPECT_NE(Saved().find("\"focused\": true"), std::string::npos);
  EXPECT_FALSE(SetFocus(Named("box"), 7));

  // Style names must match exactly, case included, and an empty name never exists.
  EXPECT_TRUE(GraphicStyleNameExists("Shadow"));
  EXPECT_FALSE(GraphicStyleNameExists("shadow"));
  EXPECT_FALSE(GraphicStyleNameExists(""));

  AIArtStyleHandle box = nullptr, line = nullptr, merged = nullptr;
  sAIArtStyle->GetArtStyle(Named("box"), &box);
  sAIArtStyle->GetArtStyle(Named("line"), &line);
  // The merged style lists the first style's fields and then the second's, so line's fill and
  // stroke become 2 and 3. A null style on either call would leave nothing to merge, and the last
  // check expects false for it.
  ASSERT_TRUE(MergeGraphicStyles(box, line, merged));
  ASSERT_EQ(sAIArtStyle->SetArtStyle(Named("box"), merged), kNoErr);
  EXPECT_EQ(GetFillStrokeMap(Named("box")), (std::map<int32_t, bool>{{0, true}, {1, false}, {2, true}, {3, false}}));
  EXPECT_FALSE(MergeGraphicStyles(box, nullptr, merged));
}

TEST_F(StyleRecords, ArtSharingAStyleTheHostGivesBackIsParsedWithoutMakingItAnew) {
  AIArtStyleHandle box = nullptr;
  ASSERT_EQ(sAIArtStyle->GetArtStyle(Named("box"), &box), kNoErr);
  ASSERT_EQ(sAIArtStyle->SetArtStyle(Named("line"), box), kNoErr);
  // This object remembers between calls which styles the host gave back unchanged, so both arts
  // must be parsed through the same one.
  ArtStyleParsing parsing;
  StyleParserGuard first;
  // The first parse still needs the host to make a new style, so it has to come before that call
  // is made to fail.
  ASSERT_TRUE(parsing.ArtToParser(Named("box"), first.Handle()));
  EXPECT_TRUE(parsing.LastArtKeepsItsStyle());
  // With no new style to be had, only a style already known to come back as itself parses.
  Fail("AI Art Style Parser Suite", "CreateNewStyle");
  StyleParserGuard second;
  EXPECT_TRUE(parsing.ArtToParser(Named("line"), second.Handle()));
  EXPECT_TRUE(parsing.LastArtKeepsItsStyle());
  int32_t fields = 0;
  EXPECT_EQ(sAIArtStyleParser->CountPaintFields(second.Handle(), &fields), kNoErr);
  EXPECT_EQ(fields, 2);
  StyleParserGuard third;
  // A new ArtStyleParsing knows no styles yet, so the same art that parsed a moment ago fails
  // here.
  EXPECT_FALSE(ArtStyleParsing().ArtToParser(Named("line"), third.Handle()));
  EXPECT_FALSE(parsing.ArtToParser(nullptr, third.Handle()));
  // A failed parse clears the answer, so the true from the earlier art isn't carried over.
  EXPECT_FALSE(parsing.LastArtKeepsItsStyle());
}

TEST_F(StyleRecords, SkipFiltersDropOnlyItemsMarkedTrue) {
  json out;
  // Only the boolean true drops an item. The text "true" doesn't count, and items that aren't
  // objects are kept.
  EXPECT_TRUE(SkipJSONVector(json::parse(R"([{"skip": true}, {"skip": false}, 3, {"skip": "true"}])"), out));
  EXPECT_EQ(out.dump(), R"([{"skip":false},3,{"skip":"true"}])");
  EXPECT_THROW(SkipJSONVector(json::parse(R"({"skip": true})"), out), json::type_error);

  json style;
  // Filters the paint fields, the effects inside each and the three effect lists. A list that
  // loses every item stays as [], and a key the filter doesn't know, such as "other", is copied
  // with its marked items.
  EXPECT_TRUE(SkipPaintFieldsAndEffects(json::parse(R"({
      "paintFields": [{"skip": true}, {"pfEffects": [{"skip": true}, {"name": "a"}]}, 7],
      "preEffects": [{"skip": true}], "postEffects": [], "effects": [{"name": "b"}, {"skip": true}],
      "blendingMode": "Screen", "other": [{"skip": true}]})"),
                                        style));
  EXPECT_EQ(style.dump(), R"({"blendingMode":"Screen","effects":[{"name":"b"}],"other":[{"skip":true}],)"
                          R"("paintFields":[{"pfEffects":[{"name":"a"}]},7],"postEffects":[],"preEffects":[]})");
  // An empty style counts as success but leaves the output as it was. The starting text makes that
  // visible, so a caller must not expect the output to be cleared.
  json untouched = "kept";
  for (const char* empty : {"null", "{}", "[]"}) {
    EXPECT_TRUE(SkipPaintFieldsAndEffects(json::parse(empty), untouched));
    EXPECT_EQ(untouched, "kept") << empty;
  }
  EXPECT_THROW(SkipPaintFieldsAndEffects(json::parse(R"({"effects": 3})"), style), json::type_error);
  EXPECT_THROW(SkipPaintFieldsAndEffects(json::parse("5"), style), json::type_error);
}

}  // namespace

// Colour records and the host's colours: records read from host colours, host colours made from
// records with what that does to swatches and custom colours, the exact rollback of a failed
// redefinition of a global colour, the partial colour record, and the simple one-colour style.
#include "plugin_document_fixture.h"

#include "AIArtStyleParser.h"
#include "AICustomColor.h"
#include "AIPathStyle.h"
#include "AISwatchList.h"
#include "base/BadInput.h"
#include "styles/DocumentCleanUp.h"
#include "styles/HostColors.h"
#include "styles/PartialPFieldColor.h"
#include "styles/SwatchList.h"

namespace {

using nlohmann::json;

// The fragment starts with a comma and has no outer braces, so it can only be spliced in after
// other members of a JSON object. Positions matter: tests index customColors[1] and swatches[2]
// for Brand, and the seven swatches make 7 the index of the next one added. "Paper" and "Paper
// too" share a colour so that lookup by colour and lookup by name can be told apart, and "Orphan"
// is a custom colour with no swatch.
const char* kResources = R"(, "colorModel": "CMYK",
  "customColors": [{"name": "Spot Red", "cmyk": [0, 1, 1, 0], "spot": true},
                   {"name": "Brand", "cmyk": [0, 0.9, 0.8, 0]},
                   {"name": "Orphan", "rgb": [1, 0, 0]}],
  "patterns": [{"name": "Dots"}], "gradients": [{"name": "Fade"}],
  "swatches": [{"name": "[None]"}, {"name": "Red", "color": {"custom": "Spot Red"}},
               {"name": "Brand", "color": {"custom": "Brand", "tint": 0.3}},
               {"name": "Paper", "color": {"cmyk": [0.1, 0.2, 0.3, 0.4]}},
               {"name": "Paper too", "color": {"cmyk": [0.1, 0.2, 0.3, 0.4]}},
               {"name": "Dots", "color": {"pattern": "Dots"}}, {"name": "Fade", "color": {"gradient": "Fade"}}])";

// Brand is used at two tints here, 0.5 in the fill and full strength in the stroke, while its
// swatch holds 0.3. A redefinition that mixed up these three tints would show in the saved
// document.
const char* kLayers = R"([{"name": "L", "art": [
  {"type": "path", "name": "brand", "rect": [0, 10, 10, 0], "fill": {"custom": "Brand", "tint": 0.5}, "stroke": {"custom": "Brand"}},
  {"type": "path", "name": "plain", "rect": [0, 10, 10, 0], "fill": {"gray": 0.5}, "stroke": {"rgb": [0, 0, 1]}}]}])";

// Each test starts from a freshly opened copy of the same document, so swatches one test adds or
// renames are not seen by the next. The helpers below ask the host suites directly, which keeps
// expected values independent of the functions under test.
class SwatchColors : public PluginDocumentTest {
 protected:
  void SetUp() override {
    PluginDocumentTest::SetUp();
    Open(kLayers, kResources);
  }

  // Comparing parsed JSON instead of the saved text makes key order irrelevant and lets 0 equal
  // 0.0, so expectations can be written in any convenient form.
  static json Document() { return json::parse(Saved()); }

  // The found flag is checked here, so a test that builds its input from a mistyped record reports
  // the text itself and not only a puzzling later mismatch.
  static PFieldColor Record(const char* text) {
    bool found = false;
    PFieldColor color(json::parse(text), found);
    EXPECT_TRUE(found) << text;
    return color;
  }

  // The colour comes back with the swatch's own tint, so Swatch("Brand") has tint 0.3, not the
  // full-strength definition.
  static AIColor Swatch(const std::string& name) {
    AIColor color;
    const ai::UnicodeString text(name);
    AISwatchRef swatch = nullptr;
    EXPECT_EQ(sAISwatchList->FindSwatchByName(&text, &swatch), kNoErr) << name;
    EXPECT_EQ(sAISwatchList->GetSwatchColor(swatch, &color), kNoErr) << name;
    return color;
  }

  // Null stands for "no such custom colour". Otherwise the handle serves for identity checks: two
  // colours use the same definition when their handles are equal.
  static AICustomColorHandle Custom(const std::string& name) {
    const ai::UnicodeString text(name);
    AICustomColorHandle custom = nullptr;
    return sAICustomColor->FindCustomColor(&text, &custom) == kNoErr ? custom : nullptr;
  }
};

TEST_F(SwatchColors, HostColoursReadAsRecordsWithTheSwatchThatHoldsThem) {
  AIColor cyan;
  cyan.kind = kProcessColorKind;
  // 0.125 is 12.5 percent and must be written as 13, which separates rounding half away from zero
  // from both truncation and rounding to the even 12.
  cyan.values = {0.125, 0, 0, 0};
  AIColor paper;
  paper.kind = kProcessColorKind;
  paper.values = {0.1, 0.2, 0.3, 0.4};
  AIColor grey;
  grey.kind = kGrayColorKind;
  // The half case again for grey: 0.505 is 50.5 percent and the expected channel is 51.
  grey.values = {0.505, 0, 0, 0};
  AIColor red = Swatch("Red");
  // Host tint and record tint run in opposite directions: the host's 0.25 becomes customColorTint
  // 100 - 25 = 75, and Brand's 0.3 becomes 70.
  red.tint = 0.25;
  const AIColor brand = Swatch("Brand");
  struct Case {
    const char* what;
    AIColor color;
    const char* written;
    // Checked on the field itself because the written record carries customColorTint only for
    // custom colours; for the others the field must still hold 100.
    int32_t tint;
  };
  const Case cases[] = {
      {"cyan rounds half away from zero", cyan,
       R"({"colorSpace":"CMYK","channel_1":13,"channel_2":0,"channel_3":0,"channel_4":0,"global":false,"spot":false})",
       100},
      {"first swatch of the colour", paper,
       R"({"colorSpace":"CMYK","channel_1":10,"channel_2":20,"channel_3":30,"channel_4":40,"global":false,"spot":false,"swatchName":"Paper"})",
       100},
      {"grey", grey, R"({"colorSpace":"Grayscale","channel_1":51,"global":false,"spot":false})", 100},
      {"spot at a tint", red,
       R"({"colorSpace":"CMYK","channel_1":0,"channel_2":100,"channel_3":100,"channel_4":0,"customColorTint":75,"global":true,"spot":true,"swatchName":"Red"})",
       75},
      {"global", brand,
       R"({"colorSpace":"CMYK","channel_1":0,"channel_2":90,"channel_3":80,"channel_4":0,"customColorTint":70,"global":true,"spot":false,"swatchName":"Brand"})",
       70},
      {"pattern", Swatch("Dots"), R"({"colorSpace":"Pattern","global":false,"spot":false,"swatchName":"Dots"})", 100},
      {"none", AIColor{}, R"({"colorSpace":"None","global":false,"spot":false,"swatchName":"[None]"})", 100},
  };
  for (const Case& c : cases) {
    const PFieldColor record(c.color);
    EXPECT_EQ(record.WriteJson(), json::parse(c.written)) << c.what;
    EXPECT_EQ(record.customColorTint, c.tint) << c.what;
  }

  bool found = false;
  // Looking up by name must keep the name asked for. Going through the colour alone would give
  // "Paper", the first swatch with the same four channels.
  const PFieldColor byName(std::string("Paper too"), found);
  EXPECT_TRUE(found);
  EXPECT_EQ(byName.swatchName, "Paper too");  // not the first swatch of the same colour
  // Starts as a default record, so the last check can show that neither failed lookup, an unknown
  // name or no name at all, wrote to the output.
  PFieldColor untouched;
  EXPECT_FALSE(SwatchToPFColor(json{{"swatchName", "Nowhere"}}, untouched));
  EXPECT_FALSE(SwatchToPFColor(json::object(), untouched));
  EXPECT_EQ(untouched.colorSpace, "None");
}

TEST_F(SwatchColors, RecordsBecomeHostColoursCreatingSwatchesAndCustomColours) {
  struct Case {
    const char* what;
    const char* record;
    int16_t kind;
    const char* swatch;      // the swatch the colour ends in, as the format writes it; null: none
    const char* definition;  // the custom colour of the swatch's name, as written; null: none
  };
  // The rows run one after another on the same document, so what one creates is still there for
  // the next. Channels left out count as 0, as in Sand, where only 10 and 30 are given and the
  // result is [0, 0.1, 0.3, 0]. RGB channels are divided by 255, CMYK and grey ones by 100. A
  // process colour needs no custom colour, while spot, global and Lab records each get one named
  // after the swatch.
  const Case cases[] = {
      {"process colour, new swatch", R"({"swatchName":"Sand","colorSpace":"CMYK","channel_2":10,"channel_3":30})",
       kProcessColorKind, R"({"name":"Sand","color":{"cmyk":[0,0.1,0.3,0]}})", nullptr},
      {"process colour overwrites its swatch", R"({"swatchName":"Paper","colorSpace":"RGB","channel_1":255})",
       kRGBColorKind, R"({"name":"Paper","color":{"rgb":[1,0,0]}})", nullptr},
      {"grey spot is black ink",
       R"({"swatchName":"Ink","colorSpace":"Grayscale","channel_1":40,"spot":true,"customColorTint":50})",
       kCustomColorKind, R"({"name":"Ink","color":{"custom":"Ink","tint":0.5}})",
       R"({"name":"Ink","cmyk":[0,0,0,0.4],"spot":true})"},
      {"lab is spot", R"({"swatchName":"Deep","colorSpace":"Lab","channel_1":30,"channel_2":-20,"channel_3":10})",
       kCustomColorKind, R"({"name":"Deep","color":{"custom":"Deep"}})",
       R"({"name":"Deep","lab":[30,-20,10],"spot":true})"},
      {"global rgb", R"({"swatchName":"Leaf","colorSpace":"RGB","channel_2":255,"global":true})", kCustomColorKind,
       R"({"name":"Leaf","color":{"custom":"Leaf"}})", R"({"name":"Leaf","rgb":[0,1,0]})"},
      {"no colour leaves the swatch it names", R"({"swatchName":"Paper too","colorSpace":"None"})", kNoColorKind,
       R"({"name":"Paper too","color":{"cmyk":[0.1,0.2,0.3,0.4]}})", nullptr},
      {"named pattern", R"({"swatchName":"Dots","colorSpace":"Pattern"})", kPatternColorKind, nullptr, nullptr},
      {"custom at a tint", R"({"swatchName":"Red","customColorTint":40})", kCustomColorKind, nullptr, nullptr},
      {"gradient without a name", R"({"colorSpace":"Gradient"})", kNoColorKind, nullptr, nullptr},
      {"custom without a swatch", R"({"swatchName":"Nowhere"})", kNoColorKind, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    std::string error;
    const AIColor color = Record(c.record).IllustratorColor(&error);
    EXPECT_EQ(color.kind, c.kind) << c.what;
    // Rows that end in no colour must leave the error empty too: a gradient without a name or an
    // unknown swatch is an ordinary "none", not a failed redefinition.
    EXPECT_EQ(error, "") << c.what;
    const json document = Document();
    // Finds the first entry with the wanted name and compares the whole object, so an extra key
    // such as an unexpected tint or spot mark fails as surely as a wrong value. A name that isn't
    // in the list gives false.
    auto named = [&](const char* list, const json& wanted) {
      for (const json& item : document[list])
        if (item["name"] == wanted["name"]) return item == wanted;
      return false;
    };
    if (c.swatch != nullptr) {
      EXPECT_TRUE(named("swatches", json::parse(c.swatch))) << c.what << document["swatches"];
    }
    if (c.definition != nullptr) {
      EXPECT_TRUE(named("customColors", json::parse(c.definition))) << c.what << document["customColors"];
    }
  }
  // A record tint of 40 means 40 percent ink, which the host stores as 1 - 0.4 = 0.6.
  EXPECT_DOUBLE_EQ(Record(R"({"swatchName":"Red","customColorTint":40})").IllustratorColor(nullptr).tint, 0.6);

  std::string error;
  // Orphan exists as a custom colour but no swatch carries its name. The global record is then
  // refused with an error and no colour, in contrast to the silent "none" results above.
  EXPECT_EQ(Record(R"({"swatchName":"Orphan","colorSpace":"RGB","global":true})").IllustratorColor(&error).kind,
            kNoColorKind);
  EXPECT_EQ(error, "Illustrator found a global color without its document swatch");
}

TEST_F(SwatchColors, AGlobalColourIsRedefinedInPlaceAndUndoneWhole) {
  // The edit runs inside the helper so that undo and redo are checked around it. The assertions
  // after it read the edited document, so they describe the state with the change in force.
  ExpectUndoAndRedo([] {
    std::string error;
    const AIColor color =
        Record(R"({"swatchName":"Brand","colorSpace":"CMYK","channel_2":50,"channel_3":80,"global":true})")
            .IllustratorColor(&error);
    EXPECT_EQ(error, "");
    // The returned colour must refer to the definition now called Brand, not to the old one, which
    // lives on under another name.
    EXPECT_EQ(color.custom, Custom("Brand"));
    // The record gives no tint, so it takes the default of 100, which is 0 on the host's scale.
    EXPECT_DOUBLE_EQ(color.tint, 0);
  });
  const json document = Document();
  // The old definition keeps its place at index 1 with its old ink values and only its name
  // changes, which frees "Brand" for the replacement.
  EXPECT_EQ(document["customColors"][1], json::parse(R"({"name":"Brand [Zelvo previous]","cmyk":[0,0.9,0.8,0]})"));
  // The replacement is added at the end, after Spot Red, the renamed old colour and Orphan, hence
  // index 3. Channels 50 and 80 become 0.5 and 0.8.
  EXPECT_EQ(document["customColors"][3], json::parse(R"({"name":"Brand","cmyk":[0,0.5,0.8,0]})"));
  const json& art = document["layers"][0]["art"][0];
  EXPECT_EQ(art["fill"], json::parse(R"({"custom":"Brand","tint":0.5})"));  // each use keeps its tint
  EXPECT_EQ(art["stroke"], json::parse(R"({"custom":"Brand"})"));
  // The swatch stays at index 2 but loses its former tint of 0.3, since it takes the tint of the
  // record, which is full strength.
  EXPECT_EQ(document["swatches"][2], json::parse(R"({"name":"Brand","color":{"custom":"Brand"}})"));
}

// The renamed swatch's colour is found under the new name: the edit redefines it and the art stays on it.
TEST_F(SwatchColors, ARenamedGlobalSwatchIsRedefinedWithTheArtThatUsesIt) {
  // The rename has to reach the custom colour as well as the swatch, because the record below
  // finds the definition to replace by the name "Maker".
  ASSERT_TRUE(RenameSwatch("Brand", "Maker"));
  std::string error;
  const AIColor color =
      Record(R"({"swatchName":"Maker","colorSpace":"CMYK","channel_2":50,"global":true})").IllustratorColor(&error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(color.custom, Custom("Maker"));
  const json document = Document();
  // The fill now names Maker but still has its own tint of 0.5, which shows that the use was moved
  // to the new definition and not repainted with the record's colour.
  EXPECT_EQ(document["layers"][0]["art"][0]["fill"], json::parse(R"({"custom":"Maker","tint":0.5})"));
  EXPECT_EQ(document["swatches"][2], json::parse(R"({"name":"Maker","color":{"custom":"Maker"}})"));
}

// Whatever step fails, the document is as it was: names, the swatch at its own tint, every use.
TEST_F(SwatchColors, AFailedRedefinitionPutsEverythingBack) {
  struct Case {
    const char* suite;
    const char* function;
    int skip;
    const char* error;
  };
  // One row for each host call that is made to fail. Setting the swatch's colour and setting its
  // name share a message, since both belong to attaching the replacement.
  const Case cases[] = {
      {"AI Custom Color Suite", "NewCustomColorName", 0,
       "Illustrator could not retire the previous global swatch color"},
      {"AI Custom Color Suite", "NewCustomColor", 0,
       "Illustrator could not create the replacement global swatch color"},
      {"AI Swatch List Suite", "SetSwatchColor", 0,
       "Illustrator could not attach the replacement global color to its swatch"},
      {"AI Swatch List Suite", "SetSwatchName", 0,
       "Illustrator could not attach the replacement global color to its swatch"},
      {"AI Path Style Suite", "WalkColors", 0, "Illustrator could not migrate uses of the global swatch color"},
  };
  // Taken once and compared after every row. The document isn't reopened in between, so each row
  // also depends on the one before having been rolled back completely.
  const std::string before = Saved();
  for (const Case& c : cases) {
    host::App().faults.Add({c.suite, c.function, kCantHappenErr, c.skip, 1});
    std::string error;
    const AIColor color =
        Record(R"({"swatchName":"Brand","colorSpace":"CMYK","channel_2":50,"global":true})").IllustratorColor(&error);
    // Cleared before the document is saved for comparison, so an injected failure can't reach the
    // calls made by the check or by the next row.
    host::App().faults.Clear();
    // A failed redefinition returns no colour at all, so a caller never gets a handle to a
    // definition that the rollback has taken away.
    EXPECT_EQ(color.kind, kNoColorKind) << c.function;
    EXPECT_EQ(error, c.error) << c.function;
    EXPECT_EQ(Saved(), before) << c.function;
  }
}

TEST_F(SwatchColors, SwatchHelpersFindLibrariesEditDuplicateAndRename) {
  // The library is opened as a file called Library.json but is looked up as "Library". Its two
  // swatches cover both kinds of import: Teal depends on a custom colour, Mist is plain grey.
  OpenTestSwatchLibrary("Library.json",
                        R"({"format": "tolv-document", "version": 1, "layers": [{"name": "L", "art": []}],
    "customColors": [{"name": "Teal", "cmyk": [0.8, 0, 0.4, 0], "spot": true}],
    "swatches": [{"name": "Teal", "color": {"custom": "Teal"}}, {"name": "Mist", "color": {"gray": 0.1}}]})");
  AISwatchListRef list = nullptr;
  EXPECT_TRUE(GetLibraryByName("Library", list));
  EXPECT_NE(list, nullptr);
  EXPECT_FALSE(GetLibraryByName("", list));  // library 0, the document, is never matched
  // Library names are matched with their exact case.
  EXPECT_FALSE(GetLibraryByName("library", list));

  // A library's swatch by name; a custom colour only a library defines comes in with its swatch.
  EXPECT_EQ(
      Record(R"({"swatchName":"Mist","swatchLibrary":"Library","colorSpace":"Custom"})").IllustratorColor(nullptr).kind,
      kGrayColorKind);
  // The record names no library, yet Teal is found in the open one. The tint comes from the
  // record, 80 giving 0.2, and not from the library swatch, which is at full strength.
  const AIColor teal = Record(R"({"swatchName":"Teal","customColorTint":80})").IllustratorColor(nullptr);
  EXPECT_EQ(teal.custom, Custom("Teal"));
  EXPECT_DOUBLE_EQ(teal.tint, 0.2);
  EXPECT_EQ(Swatch("Teal"), teal);

  AIColor grey;
  grey.kind = kGrayColorKind;
  // An empty name is refused with null, whereas a name not yet in the list creates the swatch.
  EXPECT_EQ(EditSwatch("", grey), nullptr);
  EXPECT_NE(EditSwatch("Fresh", grey), nullptr);
  EXPECT_EQ(SwatchNumberToName(0), "[None]");
  // An index outside the list gives an empty name, not an error.
  EXPECT_EQ(SwatchNumberToName(-1), "");
  AIColor copied;
  // The copy's colour is handed back through the last argument, so it can be compared with what
  // the new swatch really holds.
  ASSERT_TRUE(DuplicateSwatch("Fade", "Fade 2", copied));
  EXPECT_EQ(copied.kind, kGradientColorKind);
  EXPECT_EQ(Swatch("Fade 2"), copied);
  EXPECT_FALSE(DuplicateSwatch("Nowhere", "X", copied));
  // Renaming onto a name another swatch already has is refused, and Fresh must keep its name for
  // the next call to succeed.
  EXPECT_FALSE(RenameSwatch("Fresh", "Paper"));
  EXPECT_TRUE(RenameSwatch("Fresh", "Stale"));
  // Fails because no swatch is called Fresh any more; the successful rename just above took the
  // name away.
  EXPECT_FALSE(RenameSwatch("Fresh", "Stale"));
}

// A library swatch's custom colour comes into the document on first use and is found there after.
TEST_F(SwatchColors, ALibrarySwatchsCustomColourIsBroughtInOnce) {
  // The library swatch has a tint of 0.5, different from the record's 80, so the test can tell
  // which of the two a result took.
  OpenTestSwatchLibrary("Lib.json", R"({"format": "tolv-document", "version": 1, "layers": [{"name": "L", "art": []}],
    "customColors": [{"name": "Teal", "cmyk": [0.8, 0, 0.4, 0], "spot": true}],
    "swatches": [{"name": "Teal", "color": {"custom": "Teal", "tint": 0.5}}]})");
  const AIColor first =
      Record(R"({"swatchName":"Teal","swatchLibrary":"Lib","customColorTint":80})").IllustratorColor(nullptr);
  // Must hold before the handles are compared, or two nulls would count as a match.
  ASSERT_NE(Custom("Teal"), nullptr);
  EXPECT_EQ(first.custom, Custom("Teal"));
  EXPECT_DOUBLE_EQ(first.tint, 0.2);
  // This record gives no tint and names a colour space that doesn't fit the swatch. The swatch
  // found by name decides the colour all the same.
  const AIColor again =
      Record(R"({"swatchName":"Teal","swatchLibrary":"Lib","colorSpace":"Pattern"})").IllustratorColor(nullptr);
  // The same handle the second time shows that the definition already in the document was reused
  // and no second Teal was made.
  EXPECT_EQ(again.custom, first.custom);
  EXPECT_DOUBLE_EQ(again.tint, 0.5);  // the library swatch's own tint
  const json document = Document();
  EXPECT_EQ(document["customColors"].back(), json::parse(R"({"name":"Teal","cmyk":[0.8,0,0.4,0],"spot":true})"));
  EXPECT_EQ(document["swatches"].back()["name"], "Teal");
  EXPECT_EQ(document["swatches"].back()["color"]["custom"], "Teal");
  // Seven swatches at the start plus one Teal: using the library swatch twice adds it only once.
  EXPECT_EQ(document["swatches"].size(), 8U);
}

TEST_F(SwatchColors, TheSimpleStylePaintsEveryFillAndEmptiesTheStrokes) {
  // "plain" starts with a grey fill and a blue stroke, so both the new fill and the missing stroke
  // are real changes.
  AIArtHandle art = Named("plain");
  ASSERT_TRUE(Record(R"({"colorSpace":"RGB","channel_1":255})").ApplyColorSimpleStyle(art, true));
  AIPathStyle style;
  ASSERT_EQ(sAIPathStyle->GetPathStyle(art, &style), kNoErr);
  EXPECT_EQ(style.fillColor.kind, kRGBColorKind);
  EXPECT_DOUBLE_EQ(style.fillColor.values[0], 1);
  EXPECT_FALSE(style.strokeOn);

  // The second call asks for green while the parser refuses the fill. The function must report
  // failure, and the green channel read back must still be 0.
  Fail("AI Art Style Parser Suite", "SetFill");
  EXPECT_FALSE(Record(R"({"colorSpace":"RGB","channel_2":255})").ApplyColorSimpleStyle(art, false));
  ASSERT_EQ(sAIPathStyle->GetPathStyle(art, &style), kNoErr);
  EXPECT_DOUBLE_EQ(style.fillColor.values[1], 0);  // the old style stays
}

TEST_F(SwatchColors, PartialRecordsReadWriteAndMergeOnlyWhatIsGiven) {
  struct Case {
    const char* given;
    const char* written;
  };
  // Unusable values are dropped one by one without spoiling the rest: "40" is a string, "teal" is
  // no colour space, tints 150 and -5 are out of range, and 1 is not a boolean for spot. "gray"
  // becomes "Grayscale", 40.7 is cut to 40, and a tint of 0 is kept as a real value, not taken for
  // absent. updateSwatches is accepted but never written back.
  const Case reads[] = {
      {"{}", "{}"},
      {"[1, 2]", "{}"},
      {R"({"colorSpace":"gray","channel_2":"40","channel_3":40.7})", R"({"colorSpace":"Grayscale","channel_3":40})"},
      {R"({"colorSpace":"teal","customColorTint":150,"spot":1})", "{}"},
      {R"({"customColorTint":-5,"global":false,"destColorSpace":"CMYK"})",
       R"({"global":false,"destColorSpace":"CMYK"})"},
      {R"({"customColorTint":0,"swatchName":"A","swatchLibrary":"L","updateSwatches":true})",
       R"({"customColorTint":0,"swatchName":"A","swatchLibrary":"L"})"},
  };
  for (const Case& c : reads) {
    const PartialPFieldColor partial(json::parse(c.given));
    EXPECT_EQ(partial.WriteJson(), json::parse(c.written)) << c.given;
    // Reading back what was written must change nothing more, so cleaning up a record once is
    // enough.
    EXPECT_EQ(PartialPFieldColor(partial.WriteJson()).WriteJson(), partial.WriteJson()) << c.given;
  }
  // A swatch name of the wrong type throws, unlike a wrong channel or tint, which is quietly left
  // out.
  EXPECT_THROW(PartialPFieldColor(json::parse(R"({"swatchName":3})")), json::type_error);
  EXPECT_FALSE(PartialPFieldColor(json::parse(R"({"swatchName":"A"})")).ColorElementsPresent());
  // Starts as true so that the check below proves the call itself cleared it.
  bool found = true;
  EXPECT_EQ(PartialPFieldColor(json::object()).ToPFieldColor(found).WriteJson(), PFieldColor().WriteJson());
  EXPECT_FALSE(found);

  const PFieldColor cmyk =
      Record(R"({"colorSpace":"CMYK","channel_1":10,"channel_2":20,"channel_3":30,"channel_4":40})");
  // Channels are laid over by number with no conversion. Naming RGB with channel_1 255 over CMYK
  // 10, 20, 30, 40 gives 255, 20, 30, and the fourth channel drops out because RGB has none.
  const Case merges[] = {
      {"{}",
       R"({"colorSpace":"CMYK","channel_1":10,"channel_2":20,"channel_3":30,"channel_4":40,"global":false,"spot":false})"},
      {R"({"channel_2":50})",
       R"({"colorSpace":"CMYK","channel_1":10,"channel_2":50,"channel_3":30,"channel_4":40,"global":false,"spot":false})"},
      {R"({"colorSpace":"RGB","channel_1":255})",
       R"({"colorSpace":"RGB","channel_1":255,"channel_2":20,"channel_3":30,"global":false,"spot":false})"},
      {R"({"destColorSpace":"remove"})",
       R"({"colorSpace":"CMYK","channel_1":10,"channel_2":20,"channel_3":30,"channel_4":40,"global":false,"spot":false})"},
  };
  for (const Case& c : merges)
    EXPECT_EQ(PartialPFieldColor(json::parse(c.given)).MergeToPFieldColor(cmyk).WriteJson(), json::parse(c.written))
        << c.given;
  // A destination space that names a real colour space takes effect in the merge, while "remove"
  // in the rows above leaves the base's space alone.
  EXPECT_EQ(PartialPFieldColor(json::parse(R"({"destColorSpace":"RGB"})")).MergeToPFieldColor(cmyk).colorSpace, "RGB");

  // What the change leaves out comes from the base as its record reads: the channels of its own
  // space (the others none), the tint only of a custom colour, its swatch names.
  struct BaseCase {
    const char* base;
    const char* given;
    const char* written;
  };
  // Row one: grey 40 supplies channel_1, channel_2 has no source and becomes 0, and channel_3 is
  // the given 7. Row three: a custom base has no channels, so Lab reads 0, -5, 0; its tint of 30
  // goes because Lab is not custom, but the swatch and library names stay.
  const BaseCase bases[] = {
      {R"({"colorSpace":"Grayscale","channel_1":40})", R"({"colorSpace":"rgb","channel_3":7})",
       R"({"colorSpace":"RGB","channel_1":40,"channel_2":0,"channel_3":7,"global":false,"spot":false})"},
      {R"({"colorSpace":"Custom","swatchName":"Brand","customColorTint":30})", R"({"customColorTint":80})",
       R"({"colorSpace":"Custom","customColorTint":80,"swatchName":"Brand","global":false,"spot":false})"},
      {R"({"colorSpace":"Custom","swatchName":"Brand","customColorTint":30,"swatchLibrary":"L"})",
       R"({"colorSpace":"Lab","channel_2":-5})",
       R"({"colorSpace":"Lab","channel_1":0,"channel_2":-5,"channel_3":0,"swatchLibrary":"L","swatchName":"Brand","global":false,"spot":false})"},
  };
  for (const BaseCase& c : bases)
    EXPECT_EQ(PartialPFieldColor(json::parse(c.given)).MergeToPFieldColor(Record(c.base)).WriteJson(),
              json::parse(c.written))
        << c.base << " + " << c.given;
  EXPECT_THROW(PartialPFieldColor(json::parse(R"({"colorSpace":"document"})")).MergeToPFieldColor(cmyk), BadInput);
}

TEST_F(SwatchColors, JsonLaidOverARecordConvertsItFirstToTheSpaceItNames) {
  const PFieldColor red = Record(R"({"colorSpace":"RGB","channel_1":255})");
  // The expected CMYK values come from the converter itself, so this test is about when a
  // conversion happens and not about the exact inks it yields.
  PFieldColor redInCmyk;
  ASSERT_TRUE(red.ConvertColorSpace("CMYK", redInCmyk));
  PFieldColor darker = redInCmyk;
  // Channels in the JSON are laid over after the conversion: the first three inks are the
  // converted ones and only the fourth is replaced.
  darker.channel_4 = 50;
  const struct {
    const char* given;
    PFieldColor expected;
  } cases[] = {
      {"{}", red},
      {R"({"channel_2":10})", Record(R"({"colorSpace":"RGB","channel_1":255,"channel_2":10})")},
      {R"({"colorSpace":"rgb","channel_3":7})", Record(R"({"colorSpace":"RGB","channel_1":255,"channel_3":7})")},
      {R"({"colorSpace":"CMYK"})", redInCmyk},
      {R"({"colorSpace":"CMYK","channel_4":50})", darker},
      {R"({"colorSpace":"Custom","swatchName":"Brand"})", Record(R"({"colorSpace":"Custom","swatchName":"Brand"})")},
      {R"({"colorSpace":"teal","channel_1":9})", Record(R"({"colorSpace":"RGB","channel_1":9})")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AddJsonToPFColor(red, json::parse(c.given)).WriteJson(), c.expected.WriteJson()) << c.given;
  PFieldColor out;
  // 300 is beyond the RGB range, so the conversion to CMYK fails and the old channel value must
  // survive.
  const PFieldColor tooBright = Record(R"({"colorSpace":"RGB","channel_1":300})");
  EXPECT_EQ(AddJsonToPFColor(tooBright, json::parse(R"({"colorSpace":"CMYK"})")).WriteJson()["channel_1"], 300)
      << "a colour that can't be converted keeps its own";
  EXPECT_THROW(AddJsonToPFColor(red, json::parse(R"({"colorSpace":"document"})")), BadInput);
  EXPECT_THROW(AddJsonToPFColor(red, json::parse(R"({"swatchName":1})")), json::type_error);
}

TEST_F(SwatchColors, ASwatchColourIsReadByItsExactName) {
  // A grey that none of the swatches holds, so a lookup that wrote to its output before failing
  // would be noticed.
  const AIColor untouched{kGrayColorKind, {0.25f, 0, 0, 0}};
  const struct {
    const char* name;
    bool found;
  } cases[] = {{"Paper", true}, {"Brand", true}, {"Dots", true}, {"paper", false}, {"", false}, {"Nope", false}};
  for (const auto& c : cases) {
    // Reset for every row; otherwise a miss would be compared with the colour left by the previous
    // hit.
    AIColor color = untouched;
    EXPECT_EQ(GetSwatchColorByName(c.name, color), c.found) << c.name;
    EXPECT_EQ(color, c.found ? Swatch(c.name) : untouched) << c.name;
  }
}

TEST_F(SwatchColors, APartialRecordOfAColourGivesEveryKeyOfItsSpace) {
  const struct {
    const char* color;
    const char* written;
  } cases[] = {
      {R"({"colorSpace":"None"})", R"({"colorSpace":"None","global":false,"spot":false})"},
      {R"({"colorSpace":"Grayscale","channel_1":40})",
       R"({"colorSpace":"Grayscale","channel_1":40,"global":false,"spot":false})"},
      {R"({"colorSpace":"RGB","channel_1":1,"channel_2":2,"channel_3":3})",
       R"({"colorSpace":"RGB","channel_1":1,"channel_2":2,"channel_3":3,"global":false,"spot":false})"},
      {R"({"colorSpace":"Lab","channel_1":50,"channel_2":-20,"channel_3":20,"swatchName":"L1"})",
       R"({"colorSpace":"Lab","channel_1":50,"channel_2":-20,"channel_3":20,"global":false,"spot":false,"swatchName":"L1"})"},
      {R"({"colorSpace":"CMYK","channel_1":1,"channel_2":2,"channel_3":3,"channel_4":4,"spot":true,"swatchName":"S"})",
       R"({"colorSpace":"CMYK","channel_1":1,"channel_2":2,"channel_3":3,"channel_4":4,"global":false,"spot":true,"swatchName":"S"})"},
      {R"({"swatchName":"Brand","customColorTint":30})",
       R"({"colorSpace":"Custom","customColorTint":30,"global":false,"spot":false,"swatchName":"Brand"})"},
  };
  for (const auto& c : cases) {
    const PFieldColor color = Record(c.color);
    const PartialPFieldColor partial(color);
    EXPECT_EQ(partial.WriteJson(), json::parse(c.written)) << c.color;
    // A full colour only describes itself, so it must not bring along a request to change to
    // another space.
    EXPECT_TRUE(partial.destColorSpace.empty());
    bool found = false;
    // Going from record to partial and back must lose nothing.
    EXPECT_EQ(partial.ToPFieldColor(found).WriteJson(), color.WriteJson()) << c.color;
    EXPECT_TRUE(found);
  }
  // Built straight from a host colour: the channels come out in percent, and the name is that of
  // the first swatch holding the colour.
  const PartialPFieldColor paper(Swatch("Paper"));
  EXPECT_EQ(paper.WriteJson(), json::parse(R"({"colorSpace":"CMYK","channel_1":10,"channel_2":20,"channel_3":30,
      "channel_4":40,"global":false,"spot":false,"swatchName":"Paper"})"));
}

TEST_F(SwatchColors, APartialRecordAnswersForTheColourItDescribes) {
  const PFieldColor red = Record(R"({"colorSpace":"RGB","channel_1":255})");
  PFieldColor redInCmyk;
  ASSERT_TRUE(red.ConvertColorSpace("CMYK", redInCmyk));
  const struct {
    const char* given;
    bool check;
    bool foundRed;
    // A difference of one in a single channel is enough for red not to be found, though 254 is
    // still a valid colour that converts. 300 is out of range and fails all three questions, as
    // does a channel without a colour space.
    bool converts;
  } cases[] = {
      {R"({"colorSpace":"RGB","channel_1":255})", true, true, true},
      {R"({"colorSpace":"RGB","channel_1":254})", true, false, true},
      {R"({"colorSpace":"RGB","channel_1":300})", false, false, false},
      {R"({"channel_1":255})", false, false, false},  // no colour space, no swatch: no colour
      {"{}", false, false, false},
  };
  for (const auto& c : cases) {
    const PartialPFieldColor partial(json::parse(c.given));
    EXPECT_EQ(partial.Check(), c.check) << c.given;
    EXPECT_EQ(partial.Found(red), c.foundRed) << c.given;
    PFieldColor out;
    EXPECT_EQ(partial.ConvertColorSpace("CMYK", out), c.converts) << c.given;
    bool found = false;
    const PFieldColor described = partial.ToPFieldColor(found);
    // The expected colour is worked out by way of the full record, so the shortcut on the partial
    // record must agree with it; where no colour is described, both must give the empty host
    // colour.
    const AIColor expected = found ? described.IllustratorColor(nullptr) : AIColor{};
    EXPECT_EQ(partial.IllustratorColor(), expected) << c.given;
  }
  PFieldColor out;
  ASSERT_TRUE(PartialPFieldColor(red).ConvertColorSpace("CMYK", out));
  EXPECT_EQ(out.WriteJson(), redInCmyk.WriteJson());
  EXPECT_EQ(PartialPFieldColor(json::object()).IllustratorColor().kind, kNoColorKind);
}

// Names come in list order with the reserved "[None]" included, read from the host directly so
// that changes made by the clean-up functions are seen independently.
std::vector<std::string> SwatchNames() {
  std::vector<std::string> names;
  int32_t count = 0;
  EXPECT_EQ(sAISwatchList->CountSwatches(&count), kNoErr);
  for (int32_t index = 0; index < count; ++index) {
    AISwatchRef swatch = nullptr;
    ai::UnicodeString name;
    EXPECT_EQ(sAISwatchList->GetNthSwatch(index, &swatch), kNoErr);
    EXPECT_EQ(sAISwatchList->GetSwatchName(swatch, &name), kNoErr);
    names.push_back(name.as_UTF8());
  }
  return names;
}

// The art uses Brand (at two tints), a grey and a blue: every other swatch but the reserved
// "[None]" is unused.
TEST_F(SwatchColors, TheSwatchesToCleanAreNamedWithoutDeletingAndANamedSetIsDeleted) {
  const std::vector<std::string> all = SwatchNames();
  EXPECT_EQ(GetSwatchesToClean(), (std::set<std::string>{"Red", "Paper", "Paper too", "Dots", "Fade"}));
  // Asking which swatches could go must leave the list as it is, in content and in order.
  EXPECT_EQ(SwatchNames(), all);

  // A named set is deleted as given: Brand goes although the art uses it. Names that match
  // nothing, including "paper" in the wrong case, are passed over and the call still succeeds.
  const struct {
    std::set<std::string> names;
    std::vector<std::string> left;
  } cases[] = {
      {{}, all},
      {{"Nope", "paper"}, all},
      {{"Paper", "Brand", "Nope"}, {"[None]", "Red", "Paper too", "Dots", "Fade"}},
  };
  for (const auto& c : cases) {
    // Reopened for every row, since the deletions of one row would change what the next one finds.
    Open(kLayers, kResources);
    EXPECT_TRUE(CleanSwatches(c.names));
    EXPECT_EQ(SwatchNames(), c.left) << c.names.size();
  }
  // If the uses can't be collected, the answer must be empty. Treating "no uses known" as "nothing
  // is used" would offer Brand for deletion too.
  Fail("AI Path Style Suite", "WalkColors");
  EXPECT_TRUE(GetSwatchesToClean().empty()) << "the colours in use can't be collected";
}

TEST_F(SwatchColors, TheSwatchListMapsNamesToColoursWithoutTheReservedOnes) {
  const std::map<std::string, AIColor> swatches = GetSwatchList();
  std::vector<std::string> names;
  for (const auto& [name, color] : swatches) {
    names.push_back(name);
    EXPECT_EQ(color, Swatch(name)) << name;
  }
  // The order is that of the map's sorted keys, not of the swatch list, where Red comes before
  // Brand.
  EXPECT_EQ(names, (std::vector<std::string>{"Brand", "Dots", "Fade", "Paper", "Paper too", "Red"}));

  const std::string before = Saved();
  std::map<std::string, AIColor> painted = swatches;
  // An RGB value of 2 lies outside the 0 to 1 range. "Broken" sorts after "Brand", so a walk
  // through the map meets a good colour first and has something to take away again when this one
  // fails.
  painted["Broken"] = AIColor{kRGBColorKind, {2, 0, 0, 0}};  // a value the host can't paint
  AddSwatches(painted);
  EXPECT_EQ(Saved(), before) << "every square is gone again";
  // An uncounted list gives an empty map, the same answer as a document without swatches of its
  // own.
  Fail("AI Swatch List Suite", "CountSwatches");
  EXPECT_TRUE(GetSwatchList().empty());
}

TEST_F(SwatchColors, AddingAChangeDecidesTheSwatchOfTheResult) {
  const PFieldColor brand(Swatch("Brand"));
  const PFieldColor fade(Swatch("Fade"));
  struct Case {
    const char* what;
    const char* change;
    PFieldColor current;
    PFieldColor reference;
    const char* result;  // null: left untouched
    bool merged;
    bool made;
    int16_t kind;
  };
  // Without a name, Brand's channels 0, 90, 80, 0 stay but the swatch name, tint and global mark
  // go, which leaves a process colour. Naming Paper replaces the channels with that swatch's. A
  // new name for a gradient can only be met by copying the swatch, so a host colour is made but no
  // record is merged. The nameless pattern is the reverse: a merged record with no host colour
  // behind it.
  const Case cases[] = {
      {"no name drops the swatch and marks", "{}", brand, brand,
       R"({"colorSpace":"CMYK","channel_1":0,"channel_2":90,"channel_3":80,"channel_4":0,"global":false,"spot":false})",
       true, true, kProcessColorKind},
      {"an existing swatch's colour", R"({"swatchName":"Paper"})", brand, brand,
       R"({"colorSpace":"CMYK","channel_1":10,"channel_2":20,"channel_3":30,"channel_4":40,"global":false,"spot":false,"swatchName":"Paper"})",
       true, true, kProcessColorKind},
      {"a new name for a gradient copies its swatch", R"({"swatchName":"Fade copy"})", fade, fade, nullptr, false, true,
       kGradientColorKind},
      {"a pattern without a name", R"({"colorSpace":"Pattern"})", PFieldColor(), PFieldColor(),
       R"({"colorSpace":"Pattern","global":false,"spot":false})", true, false, kNoColorKind},
  };
  for (const Case& c : cases) {
    PFieldColor result;
    // This is no real colour space, so finding it afterwards proves that the record was not
    // written at all.
    result.colorSpace = "untouched";
    AIColor host;
    host.kind = kNoColorKind;
    // Both flags start as false, so each true in the table must have been set by the call.
    bool merged = false, made = false;
    PartialPFieldColor(json::parse(c.change)).AddToPFieldColor(c.current, c.reference, result, host, merged, made);
    if (c.result != nullptr) {
      EXPECT_EQ(result.WriteJson(), json::parse(c.result)) << c.what;
    } else {
      EXPECT_EQ(result.colorSpace, "untouched") << c.what;
    }
    EXPECT_EQ(merged, c.merged) << c.what;
    EXPECT_EQ(made, c.made) << c.what;
    EXPECT_EQ(host.kind, c.kind) << c.what;
  }
  EXPECT_EQ(Swatch("Fade copy"), Swatch("Fade"));
  // The document opens with swatches 0 to 6, so the copy at index 7 also shows that the rows
  // before it added no swatch.
  EXPECT_EQ(SwatchNumberToName(7), "Fade copy");
}

}  // namespace

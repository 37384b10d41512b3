// The effect, paint field and graphic style records between JSON and the host's style parser,
// the effect defaults, and the object-attributes record between JSON and art.
#include "plugin_document_fixture.h"

#include <cmath>
#include <locale>

#include "AIArt.h"
#include "AIArtStyle.h"
#include "AIArtStyleParser.h"
#include "AIDictionary.h"
#include "AISwatchList.h"
#include "base/BadInput.h"
#include "styles/DictionaryRefGuard.h"
#include "styles/Effect.h"
#include "styles/EffectDefaults.h"
#include "styles/GStyle.h"
#include "styles/ObjectAttributes.h"
#include "styles/StyleParserHelpers.h"

namespace {

using nlohmann::json;

// `found` starts as the opposite of what is expected, so a constructor that leaves it untouched
// fails the check too.
Effect ReadEffect(const char* text, bool expectFound = true) {
  bool found = !expectFound;
  Effect effect(json::parse(text), found);
  EXPECT_EQ(found, expectFound) << text;
  return effect;
}

// Leaves `found` to the caller, because some tests read records that are meant to fail and go on
// to look at the field.
PField ReadField(const char* text, bool& found) { return PField(json::parse(text), found); }

// A decimal comma, as a process locale may have it.
struct CommaPoint : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

class AppearanceRecords : public PluginDocumentTest {
 protected:
  void SetUp() override {
    PluginDocumentTest::SetUp();
    // The art covers the kinds that behave differently: a path with a full appearance, an open
    // line, a compound with and without members, a group and a text. The swatch "White" is 0.9 in
    // each channel, so a write of true white to it would show in the saved document.
    Open(R"([{"name": "L", "art": [
               {"type": "path", "name": "styled", "rect": [0, 10, 10, 0], "appearance": {
                  "preEffects": [{"name": "Adobe Roughen", "params": {"size": 5.0}}],
                  "paintFields": [
                    {"fill": {"rgb": [1, 0, 0]}, "effects": [{"name": "Adobe Drop Shadow", "params": {"opac": 0.75, "blnd": 1, "pair": true, "lbl": "x"}}]},
                    {"stroke": null, "overprint": true},
                    {"fill": {"gray": 0.5}, "evenOdd": true, "visible": false}],
                  "contentsPosition": 2,
                  "postEffects": [{"name": "Adobe PSL Gaussian Blur", "visible": false}]}},
               {"type": "path", "name": "line", "points": [[0, 0], [10, 0]], "stroke": {"gray": 0}},
               {"type": "compound", "name": "compound", "children": [
                  {"type": "path", "name": "member", "rect": [0, 1, 1, 0]}, {"type": "path", "rect": [2, 3, 3, 2]}]},
               {"type": "compound", "name": "hollow", "children": []},
               {"type": "group", "name": "group", "children": [{"type": "path", "name": "inner", "rect": [0, 1, 1, 0]}]},
               {"type": "text", "name": "label", "text": "Hi", "frame": [10, 20]}]}])",
         R"(, "swatches": [{"name": "White", "color": {"rgb": [0.9, 0.9, 0.9]}}])");
  }
  // The parsers are disposed of before the base fixture is torn down, because disposing still
  // calls a host suite.
  void TearDown() override {
    for (AIStyleParser parser : parsers_) sAIArtStyleParser->DisposeParser(parser);
    PluginDocumentTest::TearDown();
  }

  // The parser is handed to `parsers_`, so a test uses it freely but must not dispose of it. The
  // same holds for NewParser, which starts without any effects or paint fields.
  AIStyleParser ParserOf(const char* art) {
    AIStyleParser parser = nullptr;
    EXPECT_TRUE(ArtToParser(Named(art), parser));
    parsers_.push_back(parser);
    return parser;
  }
  AIStyleParser NewParser() {
    AIStyleParser parser = nullptr;
    EXPECT_EQ(sAIArtStyleParser->NewParser(&parser), kNoErr);
    parsers_.push_back(parser);
    return parser;
  }
  // The effect as the host holds it once made from the record and put into a parser.
  Effect ThroughHost(const Effect& effect) {
    AIParserLiveEffect made = nullptr;
    EXPECT_TRUE(effect.MakeAIParserEffect(made));
    AIStyleParser parser = NewParser();
    // Index -1 appends. As the parser is new, the effect lands at place 0, where it is read back
    // next.
    EXPECT_EQ(sAIArtStyleParser->InsertNthPostEffect(parser, -1, made), kNoErr);
    AIParserLiveEffect inserted = nullptr;
    EXPECT_EQ(sAIArtStyleParser->GetNthPostEffect(parser, 0, &inserted), kNoErr);
    return Effect(inserted);
  }

  std::vector<AIStyleParser> parsers_;
};

// ---- effect defaults and parameter texts

TEST_F(AppearanceRecords, EffectDefaultsAreFoundByExactNameInEitherList) {
  // The count of ten matters again in the test of merges, where removing one parameter leaves
  // nine.
  const json shadow = GetEffectDefaults("Adobe Drop Shadow");
  EXPECT_EQ(shadow["parameters"].size(), 10U);
  EXPECT_EQ(shadow["FillColor sclr"]["colorSpace"], "RGB");
  EXPECT_FALSE(GetEffectDefaults("Adobe Outline Type").contains("parameters"));
  EXPECT_FALSE(GetEffectDefaults("Adobe Outline Stroke").contains("parameters"));
  EXPECT_EQ(GetEffectDefaults("Adobe Deform")["name"], "Adobe Deform");
  // The lookup respects letter case, and a name without defaults gives an empty object rather than
  // null, so callers can test for keys directly.
  for (const char* missing : {"adobe drop shadow", "", "Adobe Feather"})
    EXPECT_EQ(GetEffectDefaults(missing), json::object()) << missing;
}

// Completing a request fills in default colours. These must not refer to a swatch by name, and
// turning them into host colours or a host effect must leave the document's swatches alone.
TEST_F(AppearanceRecords, CompletingAGlowChangesNoSwatch) {
  const std::string before = Saved();
  for (const char* name : {"Adobe Inner Glow", "Adobe Outer Glow", "Adobe Drop Shadow"}) {
    Effect effect;
    effect.name = name;
    Effect completed;
    effect.AddToDefaults(completed);
    for (const auto& [key, color] : completed.fillColors) {
      EXPECT_TRUE(color.swatchName.empty()) << name;
      // The returned colour is dropped on purpose: what counts is whether the call alters the
      // document, which the comparison at the end shows.
      color.IllustratorColor(nullptr);
    }
    AIParserLiveEffect made = nullptr;
    EXPECT_TRUE(completed.MakeAIParserEffect(made)) << name;
  }
  EXPECT_EQ(Saved(), before);
}

TEST_F(AppearanceRecords, ParameterTextsAreTheSameInAnyLocale) {
  // The new locale takes ownership of the facet, so nothing deletes it here. While it is global, a
  // stream made without a locale of its own would write 0.75 as "0,75".
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
  // The texts carry six significant digits without trailing zeros. 999999 still fits, 1e6 switches
  // to the exponent form, 1234567 is rounded to 1.23457e+06, and 123456.5 loses its half. Negative
  // zero keeps its sign.
  const std::pair<double, const char*> texts[] = {
      {0.75, "0.75"}, {100, "100"},    {1.0 / 3, "0.333333"}, {1234567, "1.23457e+06"}, {0, "0"},
      {-0.0, "-0"},   {-5, "-5"},      {999999, "999999"},    {1e6, "1e+06"},           {-1e6, "-1e+06"},
      {2.5, "2.5"},   {1e-7, "1e-07"}, {123456.5, "123456"},  {-999999.0, "-999999"},
  };
  for (const auto& [value, text] : texts) EXPECT_EQ(ParameterText(value), text) << value;
  EXPECT_EQ(ParameterReal("0.75"), 0.75);
  // Reading skips leading blanks and takes the longest number it can, here 2.5e1, ignoring the
  // "x". Text without a number gives 0 instead of an error.
  EXPECT_EQ(ParameterReal("  2.5e1x"), 25);
  EXPECT_EQ(ParameterReal("blur"), 0);
  EXPECT_EQ(ParameterInteger(" 12abc"), 12);
  // An integer stops at the decimal point, so 3.9 is cut to 3 and not rounded to 4.
  EXPECT_EQ(ParameterInteger("3.9"), 3);
  EXPECT_EQ(ParameterInteger("-7"), -7);
  EXPECT_EQ(ParameterInteger("x1"), 0);
  // The global locale belongs to the whole process and would affect later tests. The checks above
  // are EXPECT and not ASSERT, so a failed one still lets this line run.
  std::locale::global(previous);
}

// ---- effect record

TEST_F(AppearanceRecords, EffectRecordsReadAndWriteWhatIsSet) {
  // An empty record is valid and writes null. A "visible" that isn't a boolean and unknown keys
  // are dropped without an error. A colour key needs its prefix in exact case, a blank and a name
  // after it, so "FillColor" and "FillColor " are ignored; channels not given become 0, and the
  // gray of 300 is left out altogether.
  const std::pair<const char*, const char*> cases[] = {
      {"{}", "null"},
      {"null", "null"},
      {R"({"name": "Adobe Twirl", "visible": "no", "effectIndex": 1, "mode": "edit", "other": 3})",
       R"({"effectIndex":1,"mode":"edit","name":"Adobe Twirl"})"},
      {R"({"effectIndex": 0, "parameters": {"R angle": "5", "Q odd": "x"}, "visible": false})",
       R"({"effectIndex":0,"parameters":{"Q odd":"x","R angle":"5"},"visible":false})"},
      {R"({"FillColor sclr": {"colorSpace": "RGB", "channel_1": 9}, "StrokeColor k": {"colorSpace": "Grayscale", "channel_1": 300},
          "FillColor": {"colorSpace": "RGB"}, "FillColor ": {"colorSpace": "RGB"}, "fillcolor x": {"colorSpace": "RGB"}})",
       R"({"FillColor sclr":{"channel_1":9,"channel_2":0,"channel_3":0,"colorSpace":"RGB","global":false,"spot":false}})"},
  };
  for (const auto& [text, written] : cases) EXPECT_EQ(ReadEffect(text).WriteJson().dump(), written) << text;
  // Records count from one and the member from zero, so 0 becomes -1. The smallest 32-bit value is
  // kept as it is, since lowering it by one would overflow.
  EXPECT_EQ(ReadEffect(R"({"effectIndex": 0})").effectIndex, -1);
  EXPECT_EQ(ReadEffect(R"({"effectIndex": -2147483648})").effectIndex, INT32_MIN);

  // A name, a parameter value or an index of the wrong type makes the whole record unreadable,
  // unlike a wrong "visible". Parameter values have to be text, so the number 5 is refused, and
  // "remove" isn't accepted as the colour space of an effect's colour.
  for (const char* unreadable :
       {R"("Adobe Twirl")", "3", "[]", R"({"parameters": {"R blur": 5}})", R"({"name": 1})", R"({"effectIndex": "1"})",
        R"({"effectIndex": true})", R"({"FillColor sclr": {"colorSpace": "remove"}})"})
    ReadEffect(unreadable, false);
  // Passed on rather than read as unreadable: a caller that lets such a record go would keep its
  // index as the first effect's.
  bool found = false;
  // 4294967296 is 2^32; cut to 32 bits it would read as 0.
  EXPECT_THROW(Effect(json::parse(R"({"mode": "remove", "effectIndex": 4294967296})"), found), IntegerOutOfRange);
}

TEST_F(AppearanceRecords, EffectListsStopAtTheFirstUnreadableEffect) {
  std::vector<Effect> effects;
  // A null entry reads as an empty effect and keeps its place in the list, and it is written back
  // as null.
  EXPECT_TRUE(JsonToEffectsVector(json::parse(R"([null, {"name": "A"}])"), effects));
  EXPECT_EQ(effects.size(), 2U);
  json written;
  EXPECT_TRUE(EffectsVectorToJson(effects, written));
  EXPECT_EQ(written.dump(), R"([null,{"name":"A"}])");
  effects.clear();
  EXPECT_FALSE(
      JsonToEffectsVector(json::parse(R"([{"name": "A"}, {"parameters": {"R blur": 5}}, {"name": "C"}])"), effects));
  // The list holds "A" and the effect that failed; "C" was not reached. After a false result the
  // vector isn't empty, so the caller must not take its contents for a complete list.
  EXPECT_EQ(effects.size(), 2U);
  EXPECT_FALSE(JsonToEffectsVector(json::parse(R"({"name": "A"})"), effects));
  // The target is overwritten: the two effects written earlier give way to an empty array, not to
  // null.
  EXPECT_TRUE(EffectsVectorToJson({}, written));
  EXPECT_EQ(written, json::array());
}

TEST_F(AppearanceRecords, NormalizingTurnsOpenModesIntoEditOrAdd) {
  std::vector<Effect> effects;
  ASSERT_TRUE(
      JsonToEffectsVector(json::parse(R"([{"mode": "addEdit", "effectIndex": 2}, {"mode": "addEdit", "effectIndex": 3},
      {}, {"effectIndex": 0}, {"mode": "remove", "effectIndex": 9}])"),
                          effects));
  std::vector<std::string> modes;
  // The 2 is the number of effects already there. Index 2 exists, so "addEdit" becomes "edit";
  // index 3 lies beyond, so it becomes "add". Without a mode, a given index means "edit" and no
  // index means "add". "remove" stays even with index 9.
  for (const Effect& effect : NormalizeEffectsVector(effects, 2)) modes.push_back(effect.mode);
  EXPECT_EQ(modes, (std::vector<std::string>{"edit", "add", "add", "edit", "remove"}));
}

TEST_F(AppearanceRecords, MergesLayRequestsOverDefaultsAndExistingEffects) {
  Effect out;
  ReadEffect(
      R"({"name": "Adobe Drop Shadow", "parameters": {"R opac": "0.5", "R blur": ""}, "mode": "add", "effectIndex": 2})")
      .AddToDefaults(out);
  // The shadow's ten defaults are the base. The request replaces "R opac", and its empty text for
  // "R blur" removes that parameter, which leaves nine.
  EXPECT_EQ(out.parameters.size(), 9U);
  EXPECT_EQ(out.parameters["R opac"], "0.5");
  EXPECT_EQ(out.parameters.count("R blur"), 0U);
  EXPECT_EQ(out.fillColors.count("sclr"), 1U);
  // Mode and index say what to do with an effect and are not part of it, so the completed effect
  // carries neither.
  EXPECT_TRUE(out.mode.empty());
  EXPECT_FALSE(out.effectIndexSet);

  // `out` is used again with the shadow's values still in it. An effect without defaults must come
  // out with its own parameters alone, so the earlier contents have to be cleared.
  ReadEffect(R"({"name": "Zelvo Unknown", "parameters": {"S a": "b"}})").AddToDefaults(out);
  EXPECT_EQ(out.WriteJson().dump(), R"({"name":"Zelvo Unknown","parameters":{"S a":"b"}})");

  Effect shadow;
  ReadEffect(R"({"name": "Adobe Drop Shadow"})").AddToDefaults(shadow);
  // The request names no effect, so it applies to the existing one: its visibility changes, its
  // parameters and colour stay.
  ReadEffect(R"({"visible": false})").Merge(shadow, out);
  EXPECT_FALSE(out.visible);
  EXPECT_EQ(out.parameters, shadow.parameters);
  EXPECT_EQ(out.fillColors.size(), 1U);

  // Another name layers three sources: the existing effect's parameters at the bottom, the
  // defaults of the newly named effect over them, and the request on top.
  ReadEffect(R"({"name": "Adobe Outer Glow", "parameters": {"R blur": "9"}})").Merge(shadow, out);
  EXPECT_EQ(out.name, "Adobe Outer Glow");
  EXPECT_TRUE(out.visible);
  EXPECT_EQ(out.parameters["R dark"], "100");  // the shadow's own, which the glow lacks
  EXPECT_EQ(out.parameters["I blnd"], "2");    // the glow's default
  EXPECT_EQ(out.parameters["R blur"], "9");    // the request's
}

TEST_F(AppearanceRecords, EffectsReachTheHostWithTypedParameters) {
  const Effect host = ThroughHost(ReadEffect(R"({"name": "Adobe Transform", "visible": false, "parameters": {
      "B randomize": "true", "B reflectX": "1", "I numCopies": "3.9", "R moveH_Pts": "x", "S label": "a b",
      "Q other": "1", "Rx": "2", "R": "3"}})"));
  // The letter before the blank sets the type, and the value is converted to it. "true" is no
  // number, so the boolean becomes 0; "3.9" becomes the integer 3 and "x" the real 0. Keys with
  // another letter, without a blank or without a name don't reach the host.
  EXPECT_EQ(
      host.WriteJson().dump(),
      R"({"name":"Adobe Transform","parameters":{"B randomize":"0","B reflectX":"1","I numCopies":"3","R moveH_Pts":"0","S label":"a b"},"visible":false})");
  EXPECT_EQ(
      ThroughHost(ReadEffect(R"({"name": "Adobe Twirl", "FillColor sclr": {"colorSpace": "RGB", "channel_1": 9},
      "StrokeColor k": {"colorSpace": "Grayscale", "channel_1": 40}})"))
          .WriteJson()
          .dump(),
      R"({"FillColor sclr":{"channel_1":9,"channel_2":0,"channel_3":0,"colorSpace":"RGB","global":false,"spot":false},"StrokeColor k":{"channel_1":40,"colorSpace":"Grayscale","global":false,"spot":false},"name":"Adobe Twirl","visible":true})");
  // The effect comes back with an empty text parameter that the request did not give, so code that
  // compares host effects with their records has to expect this key.
  EXPECT_EQ(ThroughHost(ReadEffect(R"({"name": "Adobe Outline Type"})")).WriteJson().dump(),
            R"({"name":"Adobe Outline Type","parameters":{"S zelvoEmptyKey":""},"visible":true})");

  AIParserLiveEffect made = nullptr;
  // An effect without a name can't be made, and a failure of the host call is reported as false as
  // well. The pointer must still be null after the three refusals.
  EXPECT_FALSE(ReadEffect("{}").MakeAIParserEffect(made));
  EXPECT_FALSE(ReadEffect(R"({"name": "Adobe Feather"})").MakeAIParserEffect(made));
  Fail("AI Art Style Parser Suite", "NewParserLiveEffect");
  EXPECT_FALSE(ReadEffect(R"({"name": "Adobe Twirl"})").MakeAIParserEffect(made));
  EXPECT_EQ(made, nullptr);
}

TEST_F(AppearanceRecords, EffectsAreAddedAndRemovedAtTheirPlace) {
  AIStyleParser parser = ParserOf("styled");
  const Effect twirl = ReadEffect(R"({"name": "Adobe Twirl"})");
  // The flag selects the list, true for the effects before the paint fields and false for those
  // after them. Index 0 inserts at the front, -1 appends, and 5 lies beyond the end and is
  // refused.
  EXPECT_TRUE(twirl.Add(0, parser, true));
  EXPECT_TRUE(twirl.Add(-1, parser, false));
  EXPECT_FALSE(twirl.Add(5, parser, false));
  AIParserPaintField field = nullptr;
  ASSERT_EQ(sAIArtStyleParser->GetNthPaintField(parser, 0, &field), kNoErr);
  // The field starts with its drop shadow, so the new effect goes in behind it. Removing index 0
  // next takes the shadow away and leaves the twirl as the field's first effect.
  EXPECT_TRUE(twirl.Add(1, parser, field));
  EXPECT_TRUE(Effect::Remove(0, parser, field));
  // The list now holds the twirl followed by the roughen effect, so index 1 removes the latter.
  EXPECT_TRUE(Effect::Remove(1, parser, true));
  EXPECT_FALSE(Effect::Remove(3, parser, true));
  const json style = GStyle(parser).WriteJson();
  EXPECT_EQ(style["preEffects"].size(), 1U);
  EXPECT_EQ(style["preEffects"][0]["name"], "Adobe Twirl");
  EXPECT_EQ(style["postEffects"][1]["name"], "Adobe Twirl");
  EXPECT_EQ(style["paintFields"][0]["pfEffects"][0]["name"], "Adobe Twirl");
}

// ---- paint field record

TEST_F(AppearanceRecords, PaintFieldRecordsReadFromJson) {
  // The kind of a field follows from what it gives: a fill index makes it a fill, and a stroke
  // index or stroke record a stroke; a fill index together with a stroke record leaves the kind
  // open. Even-odd is dropped for a stroke, a stroke index of -4 is written back as 1, and a mode
  // that isn't text becomes empty. An unreadable effect list stops the reading, so even the
  // default mode is missing.
  struct Case {
    const char* text;
    bool found;
    const char* written;
  };
  const Case cases[] = {
      {"{}", true, R"({"mode":"addEdit","visible":true})"},
      {"3", true, R"({"mode":"addEdit","visible":true})"},
      {R"({"pfIndex": 1, "fillIndex": 0, "strokeIndex": -4, "isFill": true})", true,
       R"({"fillIndex":0,"isFill":true,"mode":"addEdit","pfIndex":1,"strokeIndex":1,"visible":true})"},
      {R"({"fillIndex": 2})", true, R"({"fillIndex":2,"isFill":true,"mode":"addEdit","visible":true})"},
      {R"({"strokeIndex": 1})", true, R"({"isFill":false,"mode":"addEdit","strokeIndex":1,"visible":true})"},
      {R"({"pFieldStroke": {}})", true, R"({"isFill":false,"mode":"addEdit","pFieldStroke":null,"visible":true})"},
      {R"({"fillIndex": 1, "pFieldStroke": {"width": 2}})", true, R"({"fillIndex":1,"mode":"addEdit","visible":true})"},
      {R"({"color": {"channel_1": 20}})", true, R"({"mode":"addEdit","visible":true})"},
      {R"({"pfEffects": []})", true, R"({"mode":"addEdit","visible":true})"},
      {R"({"overprint": "yes", "evenOdd": true, "opacity": 50, "isFill": false})", true,
       R"({"isFill":false,"mode":"addEdit","opacity":50,"visible":true})"},
      {R"({"mode": 3})", true, R"({"mode":"","visible":true})"},
      {R"({"mode": "remove", "visible": false, "overprint": false, "evenOdd": true})", true,
       R"({"evenOdd":true,"mode":"remove","overprint":false,"visible":false})"},
      {R"({"pfEffects": [{"name": "A"}, {"name": 3}]})", false, R"({"visible":true})"},
      {R"({"pfEffects": {"name": "A"}})", false, R"({"visible":true})"},
  };
  for (const Case& c : cases) {
    bool found = !c.found;
    const PField field = ReadField(c.text, found);
    EXPECT_EQ(found, c.found) << c.text;
    EXPECT_EQ(field.WriteJson().dump(), c.written) << c.text;
  }
  bool found = false;
  // A colour without a colour space isn't taken over. The record still reads, but Check refuses
  // it, because a new fill needs a colour.
  const PField partial = ReadField(R"({"isFill": true, "color": {"channel_1": 20}})", found);
  EXPECT_FALSE(partial.colorSet);
  EXPECT_FALSE(partial.Check());
  EXPECT_EQ(ReadField(R"({"pfIndex": 0})", found).pfIndex, -1);
  // An index that is not a number names no field: the record doesn't read, whatever else it gives.
  for (const char* key : {"pfIndex", "fillIndex", "strokeIndex"}) {
    for (const char* value : {R"("x")", "[1]", "{}", "true", "null"}) {
      // The other keys would read without trouble, a wrong "isFill" being ignored, so the failure
      // can come from the index alone.
      const std::string text = std::string(R"({"isFill": "yes", "mode": "remove", ")") + key + "\": " + value + "}";
      found = true;
      ReadField(text.c_str(), found);
      EXPECT_FALSE(found) << text;
    }
  }
  // An index no integer holds names no field: it is passed on, never taken as the first field.
  EXPECT_THROW(ReadField(R"({"mode": "remove", "pfIndex": 4294967297})", found), IntegerOutOfRange);
  // Check asks whether a new field could be made: it needs a kind and a colour and, for a stroke,
  // a stroke record with something in it. An empty "pFieldStroke" isn't enough, but a width is.
  EXPECT_FALSE(ReadField(R"({"pFieldStroke": {}, "color": {"colorSpace": "RGB"}})", found).Check());
  EXPECT_FALSE(ReadField(R"({"color": {"colorSpace": "RGB"}})", found).Check()) << "no kind";
  EXPECT_TRUE(
      ReadField(R"({"isFill": false, "color": {"colorSpace": "RGB"}, "pFieldStroke": {"width": 1}})", found).Check());
}

TEST_F(AppearanceRecords, PaintFieldsReadFromTheParser) {
  const json fields = GStyle(ParserOf("styled")).WriteJson()["paintFields"];
  ASSERT_EQ(fields.size(), 3U);
  EXPECT_EQ(
      fields[0]["pfEffects"].dump(),
      R"([{"name":"Adobe Drop Shadow","parameters":{"B pair":"1","I blnd":"1","R opac":"0.75","S lbl":"x"},"visible":true}])");
  EXPECT_EQ(fields[1]["isFill"], false);
  EXPECT_EQ(fields[1]["overprint"], true);
  EXPECT_FALSE(fields[1].contains("pFieldStroke")) << "a stroke of no colour";
  EXPECT_EQ(fields[2]["visible"], false);
  EXPECT_EQ(fields[2]["evenOdd"], true);
  // "pfIndex" counts all the fields, while fills and strokes are also counted separately, all from
  // one. The third field is therefore the second fill. A 0 here stands for a key that must be
  // absent.
  const std::tuple<int, int, int> indexes[] = {{1, 1, 0}, {2, 0, 1}, {3, 2, 0}};
  for (size_t i = 0; i < 3; ++i) {
    const auto& [pf, fill, stroke] = indexes[i];
    EXPECT_EQ(fields[i]["pfIndex"], pf);
    EXPECT_EQ(fields[i].value("fillIndex", 0), fill);
    EXPECT_EQ(fields[i].value("strokeIndex", 0), stroke);
  }
}

TEST_F(AppearanceRecords, SearchPatternsCompareOnlyWhatTheyGive) {
  AIStyleParser parser = ParserOf("styled");
  std::vector<AIParserPaintField> fields(3);
  for (int32_t i = 0; i < 3; ++i) ASSERT_EQ(sAIArtStyleParser->GetNthPaintField(parser, i, &fields[i]), kNoErr);
  // A pattern without "visible" looks for visible fields, which is why "{}" skips the hidden third
  // one and why "overprint": false finds just the first. Each effect of the pattern is looked up
  // by itself, so naming the shadow twice still matches a field that has it once.
  struct Case {
    const char* pattern;
    std::vector<bool> matches;
  };
  const Case cases[] = {
      {"{}", {true, true, false}},
      {R"({"pfEffects": [{"name": "Adobe Drop Shadow"}, {"name": "Adobe Drop Shadow"}]})", {true, false, false}},
      {R"({"visible": false})", {false, false, true}},
      {R"({"isFill": false})", {false, true, false}},
      {R"({"color": {"colorSpace": "RGB", "channel_1": 255}})", {true, false, false}},
      {R"({"overprint": false})", {true, false, false}},
      {R"({"visible": false, "evenOdd": true})", {false, false, true}},
  };
  for (const Case& c : cases) {
    bool found = false;
    const PField pattern = ReadField(c.pattern, found);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(pattern.Found(fields[i]), c.matches[i]) << c.pattern << " field " << i;
  }
}

// Both fields are appended, so they come back in the order of the records. Values the records
// leave out appear as defaults, such as blending mode "Normal" and line join "miter". The second
// record gives no "isFill"; its stroke index supplies the kind.
TEST_F(AppearanceRecords, NewPaintFieldsCarryTheRecord) {
  AIStyleParser parser = NewParser();
  for (const char* text : {R"({"isFill": true, "color": {"colorSpace": "RGB", "channel_1": 10}, "overprint": true,
                              "evenOdd": true, "visible": false, "opacity": 40})",
                           R"({"strokeIndex": 1, "color": {"colorSpace": "Grayscale", "channel_1": 50},
                              "pFieldStroke": {"width": 3, "lineCap": "round"}})"}) {
    bool found = false;
    AIParserPaintField made = nullptr;
    ASSERT_TRUE(ReadField(text, found).MakeAIPaintField(made)) << text;
    ASSERT_EQ(sAIArtStyleParser->InsertNthPaintField(parser, -1, made), kNoErr);
  }
  const json fields = GStyle(parser).WriteJson()["paintFields"];
  EXPECT_EQ(
      fields[0].dump(),
      R"({"blendingMode":"Normal","color":{"channel_1":10,"channel_2":0,"channel_3":0,"colorSpace":"RGB","global":false,"spot":false},"evenOdd":true,"fillIndex":1,"isFill":true,"knockout":"Off","opacity":40,"opacityEnabled":true,"overprint":true,"pfIndex":1,"visible":false})");
  EXPECT_EQ(fields[1]["pFieldStroke"].dump(),
            R"({"dashAlignment":false,"lineCap":"round","lineJoin":"miter","width":3.0})");
  bool found = false;
  AIParserPaintField made = nullptr;
  // A colour alone doesn't say whether to fill or stroke, so no field is made, in line with what
  // Check answers for the same record.
  EXPECT_FALSE(ReadField(R"({"color": {"colorSpace": "RGB"}})", found).MakeAIPaintField(made));
}

// ---- graphic style record

TEST_F(AppearanceRecords, GraphicStyleRecordsReadFromJson) {
  // The shared "effects" list is sorted by effect: the roughen effect joins those before the paint
  // fields and the drop shadow those after, each behind the effects listed there directly. An
  // entry with "skip": true is dropped before it is read, so its bad name does no harm, while
  // "skip": "yes" has no effect. The first unreadable part ends the reading, so the later
  // "postEffects" are missing.
  struct Case {
    const char* text;
    bool found;
    const char* written;
  };
  const Case cases[] = {
      {"{}", true, "null"},
      {"null", true, "null"},
      {R"({"contentsPosition": 3, "opacity": 100, "knockout": ""})", true, R"({"contentsPosition":3})"},
      {R"({"contentsPosition": 0})", true, R"({"contentsPosition":0})"},
      {R"({"preEffects": [{"name": "A"}, {"skip": true, "name": 3}, {"skip": "yes", "name": "B"}],
           "effects": [{"name": "Adobe Roughen"}, {"name": "Adobe Drop Shadow"}], "postEffects": [{"name": "C"}],
           "paintFields": [{"skip": true, "pfIndex": "x"}, {"pfEffects": [{"skip": true}, {"name": "D"}]}],
           "isolateBlending": true})",
       true,
       R"({"isolateBlending":true,"paintFields":[{"mode":"addEdit","pfEffects":[{"name":"D"}],"visible":true}],"postEffects":[{"name":"C"},{"name":"Adobe Drop Shadow"}],"preEffects":[{"name":"A"},{"name":"B"},{"name":"Adobe Roughen"}]})"},
      {R"({"paintFields": [{"isFill": true}, {"pfEffects": [{"name": 3}]}], "postEffects": [{"name": "C"}]})", false,
       R"({"paintFields":[{"isFill":true,"mode":"addEdit","visible":true},{"visible":true}]})"},
      {R"({"postEffects": [{"parameters": []}]})", false, R"({"postEffects":[null]})"},
      {R"({"contentsPosition": "2"})", false, "null"},
      {R"({"contentsPosition": true})", false, "null"},
  };
  for (const Case& c : cases) {
    bool found = !c.found;
    const GStyle style(json::parse(c.text), found);
    EXPECT_EQ(found, c.found) << c.text;
    EXPECT_EQ(style.WriteJson().dump(), c.written) << c.text;
  }
  bool found = false;
  const GStyle combined(json::parse(R"({"effects": [{"name": "Adobe Drop Shadow"}, {"name": "Adobe Zigzag"}]})"),
                        found);
  // The drop shadow keeps a mark that it came from the shared list; the zigzag effect, sorted into
  // the other list, has none.
  EXPECT_TRUE(combined.postEffects.at(0).fromCombinedEffects);
  EXPECT_FALSE(combined.preEffects.at(0).fromCombinedEffects);
  EXPECT_TRUE(combined.blendSet);
  EXPECT_TRUE(combined.FindPostEffects(combined.postEffects));
  // An empty list of wanted effects is found in any style, while the shadow isn't found among the
  // effects that come before the paint fields.
  EXPECT_TRUE(combined.FindPreEffects({}));
  EXPECT_FALSE(combined.FindPreEffects(combined.postEffects));
  // A wrong type at these two places is thrown instead of being reported through `found`, so a
  // caller has to be ready for both.
  EXPECT_THROW(GStyle(json::parse(R"({"effects": {}})"), found), json::type_error);
  EXPECT_THROW(GStyle(json::parse("[1]"), found), json::type_error);
}

TEST_F(AppearanceRecords, GraphicStylesReadFromArtAndParser) {
  const json style = GStyle(Named("styled")).WriteJson();
  EXPECT_EQ(style, GStyle(ParserOf("styled")).WriteJson());
  // The document's position 2 counts from zero and is written as 3, because the record counts from
  // one.
  EXPECT_EQ(style["contentsPosition"], 3);
  EXPECT_EQ(style["preEffects"].dump(), R"([{"name":"Adobe Roughen","parameters":{"R size":"5"},"visible":true}])");
  EXPECT_EQ(style["postEffects"].dump(), R"([{"name":"Adobe PSL Gaussian Blur","visible":false}])");
  // A null handle gives an empty style, which writes null, instead of failing.
  EXPECT_EQ(GStyle(static_cast<AIArtHandle>(nullptr)).WriteJson(), nullptr);
  bool found = false;
  json readBack = GStyle(style, found).WriteJson();
  EXPECT_TRUE(found);
  // Reading fills in the default mode, which a style taken from art doesn't have. It is checked
  // here and then removed, so that the comparison covers just the values that came from the art.
  for (json& field : readBack["paintFields"]) EXPECT_EQ(field["mode"], "addEdit");
  for (json& field : readBack["paintFields"]) field.erase("mode");
  EXPECT_EQ(readBack, style);
}

// ---- object-attributes record

TEST_F(AppearanceRecords, ObjectAttributesReadFromJson) {
  // A record that sets nothing writes null, and so does a value that isn't an object.
  EXPECT_EQ(ObjectAttributes(json::parse("{}")).WriteJson(), nullptr);
  EXPECT_EQ(ObjectAttributes(json::parse("[true]")).WriteJson(), nullptr);
  const ObjectAttributes all(json::parse(R"({"visible": false, "locked": true, "selected": false, "clipping": true,
      "wrapped": true, "rotation": 90, "name": "n", "wrapOffset": 6, "wrapInside": true, "layer": "L",
      "pixelAligned": true, "closed": true, "guides": false, "note": "x", "imageMap": "Polygon", "url": "u"})"));
  // The record gives degrees and the member holds radians; writing converts back to 90.0.
  EXPECT_EQ(all.rotation, std::numbers::pi / 2);
  // Though given as true, this attribute reads as false and isn't written back.
  EXPECT_FALSE(all.pixelAligned);
  EXPECT_EQ(
      all.WriteJson().dump(),
      R"({"clipping":true,"closed":true,"guides":false,"imageMap":"Polygon","layer":"L","locked":true,"name":"n","note":"x","rotation":90.0,"selected":false,"url":"u","visible":false,"wrapInside":true,"wrapOffset":6.0,"wrapped":true})");
  // A rotation given as text is ignored, whereas a wrong type for the keys below is thrown.
  EXPECT_FALSE(ObjectAttributes(json::parse(R"({"rotation": "90"})")).rotation);
  for (const char* wrong : {R"({"locked": "true"})", R"({"wrapOffset": true})", R"({"name": 3})"})
    EXPECT_THROW(ObjectAttributes(json::parse(wrong)), json::type_error) << wrong;
}

TEST_F(AppearanceRecords, ObjectAttributesRoundTripOnArt) {
  for (const char* art : {"line", "compound", "group", "label"}) {
    // The handle is fetched before the attributes are applied, because they rename the art and it
    // could no longer be looked up under its old name.
    AIArtHandle handle = Named(art);
    ObjectAttributes(
        json::parse(R"({"locked": true, "wrapped": true, "wrapOffset": 4, "wrapInside": true, "rotation": 30,
        "name": "renamed", "note": "a note", "imageMap": "Rectangle", "url": "https://example.org"})"))
        .AddToObject(handle);
    const json read = ObjectAttributes(handle).WriteJson();
    EXPECT_EQ(read["locked"], true) << art;
    EXPECT_EQ(read["wrapOffset"], 4.0) << art;
    EXPECT_EQ(read["wrapInside"], true) << art;
    // The angle is stored as 0.523599 radians, which converts back to about 30.00001 degrees, so
    // an exact comparison would fail.
    EXPECT_NEAR(read["rotation"].get<double>(), 30, 1e-4) << art;
    EXPECT_EQ(read["name"], "renamed") << art;
    EXPECT_EQ(read["note"], "a note") << art;
    EXPECT_EQ(read["imageMap"], "Rectangle") << art;
    EXPECT_EQ(read["url"], "https://example.org") << art;
    // The record didn't give a layer: the name is read from where the art lies. "closed" on the
    // next line is reported for the path alone, not for the compound, the group or the text.
    EXPECT_EQ(read["layer"], "L") << art;
    EXPECT_EQ(read.contains("closed"), std::string(art) == "line") << art;
  }
  const std::string saved = Saved();
  EXPECT_NE(saved.find(R"("textWrap": true)"), std::string::npos);
  EXPECT_NE(saved.find(R"("wrapInside": true)"), std::string::npos);
  EXPECT_NE(saved.find(R"("BBAccumRotation": "0.523599")"), std::string::npos);
}

// The recorded rotation is the longest prefix of its text that forms a decimal number, in radians.
TEST_F(AppearanceRecords, RecordedRotationReadsTheLongestNumberPrefix) {
  // An unfinished exponent is left off, so "1e" is 1, and "0x10" stops after its 0, since
  // hexadecimal isn't read. The words for infinity and not-a-number are refused, as is 1e400,
  // which is too large for a double. A text that reads as 0 still gives a rotation of 0, not
  // nullopt.
  struct Case {
    const char* text;
    std::optional<double> radians;
  };
  const Case cases[] = {
      {"1e", 1},
      {"  0.5 turns", 0.5},
      {"1.5e1x", 15},
      {"-2", -2},
      {"+.25", 0.25},
      {"turned", std::nullopt},
      {"", std::nullopt},
      {"e1", std::nullopt},
      {"0x10", 0},
      {"0x1p3", 0},
      {"nan", std::nullopt},
      {"-nan", std::nullopt},
      {" -inf", std::nullopt},
      {"infinity", std::nullopt},
      {"1e400", std::nullopt},
      {"+-1", std::nullopt},
  };
  AIArtHandle line = Named("line");
  AIDictionaryRef dictionary = nullptr;
  ASSERT_EQ(sAIArt->GetDictionary(line, &dictionary), kNoErr);
  const DictionaryRefGuard held(dictionary);
  for (const Case& c : cases) {
    // The text is written straight into the dictionary, because AddToObject would write a
    // well-formed number and couldn't produce these cases.
    ASSERT_EQ(sAIDictionary->SetStringEntry(dictionary, DictionaryKey("BBAccumRotation"), c.text), kNoErr);
    EXPECT_EQ(ObjectAttributes(line).rotation, c.radians) << c.text;
  }
}

TEST_F(AppearanceRecords, AppliedAttributesChangeOnlyWhatTheySay) {
  AIArtHandle line = Named("line");
  AIArtHandle group = Named("group");
  AIArtHandle compound = Named("compound");
  AIArtHandle hollow = Named("hollow");
  // "clipping" is given but doesn't take effect on the line, as the later reading shows, while
  // "closed" and "guides" do.
  ObjectAttributes(
      json::parse(R"({"rotation": 90, "clipping": true, "layer": "Elsewhere", "closed": true, "guides": true})"))
      .AddToObject(line);
  AIDictionaryRef dictionary = nullptr;
  ASSERT_EQ(sAIArt->GetDictionary(line, &dictionary), kNoErr);
  const DictionaryRefGuard held(dictionary);
  const char* text = nullptr;
  ASSERT_EQ(sAIDictionary->GetStringEntry(dictionary, DictionaryKey("BBAccumRotation"), &text), kNoErr);
  EXPECT_STREQ(text, "1.570796");
  const json read = ObjectAttributes(line).WriteJson();
  // 1.570796 radians are 89.99998 degrees. The tolerance is tight enough to tell this from 90, so
  // the value must come from the rounded text.
  EXPECT_NEAR(read["rotation"].get<double>(), 89.99998, 1e-5);
  EXPECT_EQ(read["clipping"], false);
  EXPECT_EQ(read["closed"], true);
  EXPECT_EQ(read["guides"], true);
  AIRealRect bounds;
  ASSERT_EQ(sAIArt->GetArtTransformBounds(line, nullptr, kNoStrokeBounds, &bounds), kNoErr);
  // The line runs from (0, 0) to (10, 0). Had it been turned about its centre, its top would be at
  // 5.
  EXPECT_EQ(bounds.top, 0) << "recording a rotation doesn't turn the art";

  // Applying a rotation of 0 removes the recorded turn, so reading gives no rotation rather than
  // 0.
  ObjectAttributes(json::parse(R"({"rotation": 0, "imageMap": "None"})")).AddToObject(line);
  EXPECT_FALSE(ObjectAttributes(line).rotation);
  // The image map name must match in letter case, so "rectangle" sets nothing, and a group has no
  // closed state to set.
  ObjectAttributes(json::parse(R"({"imageMap": "rectangle", "closed": false})")).AddToObject(group);
  EXPECT_FALSE(ObjectAttributes(group).imageMap);
  EXPECT_FALSE(ObjectAttributes(group).closed);

  // Hiding a compound also hides its member. The compound without members has nothing to pass this
  // on to, and it still reads as visible after the same request.
  ObjectAttributes(json::parse(R"({"visible": false})")).AddToObject(compound);
  EXPECT_EQ(ObjectAttributes(Named("member")).hidden, true);
  EXPECT_EQ(ObjectAttributes(compound).hidden, true);
  ObjectAttributes(json::parse(R"({"visible": false})")).AddToObject(hollow);
  EXPECT_EQ(ObjectAttributes(hollow).hidden, false);
  AIArtHandle unnamed = nullptr;
  ASSERT_EQ(sAIArt->GetArtSibling(Named("member"), &unnamed), kNoErr);
  EXPECT_FALSE(ObjectAttributes(unnamed).name) << "default names are not read";
}

TEST_F(AppearanceRecords, TextWrapIsWrittenOnlyForWrappedObjects) {
  AIArtHandle line = Named("line");
  // Gives the line an offset of 2 and wrapping on the inside beforehand, so that the next step can
  // show which of the two a partial record leaves alone.
  ASSERT_EQ(sAIArt->SetArtTextWrapProperty(line, 2, true), kNoErr);
  // The record doesn't mention the inside setting, so its present value has to be read and written
  // back along with the new offset.
  ObjectAttributes(json::parse(R"({"wrapped": true, "wrapOffset": 6})")).AddToObject(line);
  AIReal offset = 0;
  bool inside = false;
  ASSERT_EQ(sAIArt->GetArtTextWrapProperty(line, &offset, &inside), kNoErr);
  EXPECT_EQ(offset, 6);
  EXPECT_TRUE(inside);
  // With wrapping off, the offset and inside setting in the same record are ignored, and the host
  // keeps 6 and true.
  ObjectAttributes(json::parse(R"({"wrapped": false, "wrapOffset": 9, "wrapInside": false})")).AddToObject(line);
  ASSERT_EQ(sAIArt->GetArtTextWrapProperty(line, &offset, &inside), kNoErr);
  EXPECT_EQ(offset, 6);
  EXPECT_FALSE(ObjectAttributes(line).wrapOffset) << "no wrap settings for an object text doesn't wrap around";

  // From here the present settings can't be read. The first record lacks the inside setting and
  // would need them; the second gives both values and is applied without them.
  Fail("AI Art Suite", "GetArtTextWrapProperty");
  ObjectAttributes(json::parse(R"({"wrapped": true, "wrapOffset": 1})")).AddToObject(line);
  ObjectAttributes(json::parse(R"({"wrapped": true, "wrapOffset": 3, "wrapInside": false})")).AddToObject(line);
  // The fault is lifted first, because the check itself reads the settings through the same call.
  host::App().faults.Clear();
  ASSERT_EQ(sAIArt->GetArtTextWrapProperty(line, &offset, &inside), kNoErr);
  EXPECT_EQ(offset, 3);
  EXPECT_FALSE(inside);
}

}  // namespace

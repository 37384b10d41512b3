// Editing paint fields in place and applying graphic style records to art: effects addressed by
// their places before the edit, kind changes, colour merges, normalisation and search and
// replace.
#include "plugin_document_fixture.h"

#include <lcms2.h>

#include <cmath>

#include "AIArtStyleParser.h"
#include "AILiveEffect.h"
#include "art/TextRanges.h"
#include "runtime/Application.h"
#include "styles/DictionaryRefGuard.h"
#include "styles/GStyle.h"
#include "styles/StyleParserHelpers.h"
#include "styles/StyleReplacement.h"
#include "styles/StyleTextFeatures.h"
#include "styles/SwatchColors.h"

namespace {

using nlohmann::json;

// Each test edits named art of one document and reads the result back from the art. Art is public
// so that the free functions Summary and StrokeEffectOf can look art up by name too.
class StyleEditing : public PluginDocumentTest {
 public:
  static AIArtHandle Art(const char* name) { return Named(name); }

 protected:
  void SetUp() override {
    PluginDocumentTest::SetUp();
    OpenDocument();
  }
  // Opens a fresh copy of the test document as the current document.
  static void OpenDocument() {
    // Effects and paint fields are listed in the order the tests count them. "trio" has a fill
    // with three effects and a stroke in a tinted global colour, "layered" has effects before and
    // after its two paint fields, and "plain" is given a fill alone but reads back with a stroke
    // of "None" as its second field.
    Open(R"([{"art": [
               {"type": "path", "name": "trio", "rect": [0, 10, 10, 0], "appearance": {"paintFields": [
                  {"fill": {"rgb": [1, 0, 0]}, "effects": [
                     {"name": "Adobe Drop Shadow", "params": {"opac": 0.75}}, {"name": "Adobe Inner Glow"},
                     {"name": "Adobe Outer Glow", "params": {"opac": 0.5}}]},
                  {"stroke": {"custom": "Brand", "tint": 0.4}, "width": 3, "overprint": true,
                   "effects": [{"name": "Adobe Roughen"}, {"name": "Adobe Inner Glow"}]}]}},
               {"type": "path", "name": "faded", "rect": [0, 10, 10, 0], "appearance": {"paintFields": [
                  {"fill": {"gray": 0.5}, "visible": false, "blend": {"values": {"Mode": 2, "Opacity": 0.4, "Knockout": 0}}}]}},
               {"type": "path", "name": "plain", "rect": [0, 10, 10, 0], "fill": {"rgb": [0, 1, 0]}},
               {"type": "path", "name": "layered", "rect": [0, 10, 10, 0], "appearance": {
                  "preEffects": [{"name": "Adobe Roughen"}, {"name": "Adobe Zigzag"}],
                  "paintFields": [{"fill": {"rgb": [1, 0, 0]}}, {"stroke": {"rgb": [0, 0, 1]}, "width": 2}],
                  "postEffects": [{"name": "Adobe Drop Shadow"}, {"name": "Adobe Inner Glow"}, {"name": "Adobe Outer Glow"}],
                  "blend": {"values": {"Mode": 1, "Opacity": 0.5, "Knockout": 0}}}},
               {"type": "text", "name": "label", "text": "Hi", "frame": [10, 20]}]}])",
         R"(, "customColors": [{"name": "Brand", "cmyk": [0, 0.9, 0.8, 0]}],
              "swatches": [{"name": "Brand", "color": {"custom": "Brand"}}, {"name": "Sky", "color": {"rgb": [0, 0.5, 1]}}])");
  }

  // Edits the art's paint field at `position` (from 0) with the record and sets the style back.
  static bool EditField(const char* art, int32_t position, const char* record, bool removeOtherEffects = false) {
    // The edit works on a parser filled from the art, and nothing reaches the art until
    // ParserToArt. The record is first normalised against the field at the position, and the
    // normalised copy is what gets applied. The style is set back even when Edit returns false, so
    // a test can check that a refused edit left the art alone.
    StyleParserGuard parser;
    EXPECT_TRUE(ArtToParser(Named(art), parser.Handle()));
    bool found = false;
    const PField normalized = PField(json::parse(record), found).Normalize(position, parser.Handle());
    const bool edited = normalized.Edit(position, parser.Handle(), removeOtherEffects);
    EXPECT_TRUE(ParserToArt(parser.Handle(), Named(art)));
    return edited;
  }
  // Reads the fields afresh from the art, so it shows what was really written. A vector taken
  // before an edit doesn't follow the art.
  static std::vector<PField> FieldsOf(const char* art) { return GStyle(Named(art)).paintFields; }
  static std::vector<std::string> EffectNames(const PField& field) {
    std::vector<std::string> names;
    for (const Effect& effect : field.pfEffects) names.push_back(effect.name);
    return names;
  }
  // A failed ASSERT_TRUE leaves only this function, not the calling test, whose later checks still
  // run. The result of AddToArt is not looked at here; the test of a style that removes the last
  // paint field calls AddToArt itself to see it.
  static void Apply(const char* art, const char* style, bool replaceFields = false, bool replaceEffects = false) {
    bool found = false;
    const GStyle record(json::parse(style), found);
    ASSERT_TRUE(found) << style;
    record.AddToArt(Named(art), replaceFields, replaceEffects);
  }
};

const char* const kShadow = "Adobe Drop Shadow";
const char* const kInner = "Adobe Inner Glow";
const char* const kOuter = "Adobe Outer Glow";
const char* const kRoughen = "Adobe Roughen";

// ---- paint field editing

TEST_F(StyleEditing, EffectEntriesNameEffectsByTheirPlacesWhenTheEditBegan) {
  // The flag removeOthers goes to Edit as removeOtherEffects: effects that no entry addresses are
  // then dropped, so an empty list with the flag set leaves none.
  struct Case {
    const char* effects;
    bool removeOthers;
    std::vector<std::string> names;
  };
  // Effect places count from 1. In the third case the shadow at place 1 is removed and place 3
  // still means the Outer Glow, although it is the second effect by then, leaving Inner Glow and
  // Outer Glow. An added effect goes in at its place, 2 being between the shadow and the Inner
  // Glow; with no index, with 0 or with 9, past the end, it goes last.
  const Case cases[] = {
      {R"([{"mode": "edit", "effectIndex": 2, "name": "Adobe Inner Glow"}])", false, {kShadow, kInner, kOuter}},
      {R"([{"mode": "edit", "effectIndex": 2, "name": "Adobe Inner Glow"}])", true, {kInner}},
      {R"([{"mode": "remove", "effectIndex": 1}, {"mode": "edit", "effectIndex": 3, "parameters": {"R opac": "0.2"}}])",
       false,
       {kInner, kOuter}},
      {R"([{"mode": "add", "name": "Adobe Roughen", "effectIndex": 2}])", false, {kShadow, kRoughen, kInner, kOuter}},
      {R"([{"mode": "add", "name": "Adobe Roughen"}])", false, {kShadow, kInner, kOuter, kRoughen}},
      {R"([{"mode": "add", "name": "Adobe Roughen", "effectIndex": 0}])", false, {kShadow, kInner, kOuter, kRoughen}},
      {R"([{"mode": "add", "name": "Adobe Roughen", "effectIndex": 9}])", false, {kShadow, kInner, kOuter, kRoughen}},
      {R"([{"mode": "replace", "effectIndex": 3, "name": "Adobe Roughen"}, {"effectIndex": 1, "visible": false}])",
       false,
       {kShadow, kInner, kRoughen}},
      {"[]", true, {}},
  };
  for (const Case& test : cases) {
    // The case before has changed "trio", and the places in each case count on the three effects
    // it starts with.
    OpenDocument();
    const std::string record = std::string(R"({"pfEffects": )") + test.effects + "}";
    ASSERT_TRUE(EditField("trio", 0, record.c_str(), test.removeOthers)) << test.effects;
    EXPECT_EQ(EffectNames(FieldsOf("trio")[0]), test.names) << test.effects;
  }
}

TEST_F(StyleEditing, EditedEffectsKeepWhatTheEntryDoesNotGive) {
  ASSERT_TRUE(EditField("trio", 0, R"({"pfEffects": [
      {"mode": "remove", "effectIndex": 1}, {"mode": "edit", "effectIndex": 3, "parameters": {"R blur": "4"}},
      {"effectIndex": 1, "visible": false}]})"));
  // One of the three effects was removed, so the old second and third are now at 0 and 1.
  const std::vector<Effect> effects = FieldsOf("trio")[0].pfEffects;
  ASSERT_EQ(effects.size(), 2u);
  // The document gives 0.5 for this parameter and the entry names only the blur, so the old value
  // must survive beside the new one.
  EXPECT_EQ(effects[1].parameters.at("R opac"), "0.5");  // the old third effect, edited
  EXPECT_EQ(effects[1].parameters.at("R blur"), "4");
  // Place 1 still means the removed shadow. Were places counted after the removal, this entry
  // would hide the Inner Glow that moved up.
  EXPECT_TRUE(effects[0].visible);  // the entry for the removed first effect found nothing to edit
}

TEST_F(StyleEditing, StrokeTurnedIntoFillKeepsItsPlaceEffectsColourAndOverprint) {
  // The stroke's colour is Brand, 0, 90, 80 and 0 in percent. The edit changes the second channel
  // from 90 to 50, and the third stays at 80, not scaled by the tint of 0.4.
  ASSERT_TRUE(EditField("trio", 1, R"({"isFill": true, "color": {"channel_2": 50}})"));
  const std::vector<PField> fields = FieldsOf("trio");
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_TRUE(fields[1].isFill);
  EXPECT_EQ(EffectNames(fields[1]), (std::vector<std::string>{kRoughen, kInner}));
  EXPECT_EQ(fields[1].overprint, true);
  EXPECT_EQ(fields[1].color.colorSpace, "CMYK");
  EXPECT_EQ(fields[1].color.channel_2, 50);
  EXPECT_EQ(fields[1].color.channel_3, 80);
  // The other way round, the fill becomes a stroke: it takes the width from the record and keeps
  // its three effects in order.
  ASSERT_TRUE(EditField("trio", 0, R"({"isFill": false, "pFieldStroke": {"width": 5}})"));
  const PField stroke = FieldsOf("trio")[0];
  EXPECT_FALSE(stroke.isFill);
  EXPECT_EQ(stroke.pFieldStroke.width, 5.0);
  EXPECT_EQ(EffectNames(stroke), (std::vector<std::string>{kShadow, kInner, kOuter}));
}

TEST_F(StyleEditing, ColourEditsChangeOnlyTheKeysGiven) {
  // Taken as JSON before the edit, so that the comparison covers every key the colour writes, not
  // just its channels.
  const json before = FieldsOf("trio")[1].color.WriteJson();
  // No colour key: the tinted global colour stays exactly, swatch and tint included.
  ASSERT_TRUE(EditField("trio", 1, R"({"pFieldStroke": {"width": 1}})"));
  EXPECT_EQ(FieldsOf("trio")[1].color.WriteJson(), before);
  EXPECT_EQ(FieldsOf("trio")[1].overprint, true);
  // The fill was 255, 0, 0. Only the first channel is given, so the others stay 0, and an RGB
  // colour writes no fourth channel.
  ASSERT_TRUE(EditField("trio", 0, R"({"color": {"channel_1": 128}, "overprint": true})"));
  const PField fill = FieldsOf("trio")[0];
  EXPECT_EQ(
      fill.color.WriteJson(),
      json::parse(
          R"({"channel_1": 128, "channel_2": 0, "channel_3": 0, "colorSpace": "RGB", "global": false, "spot": false})"));
  EXPECT_EQ(fill.overprint, true);
  // "None" as a colour space is itself a change of colour: it takes the paint away but leaves the
  // field in place.
  ASSERT_TRUE(EditField("trio", 0, R"({"color": {"colorSpace": "None"}})"));
  EXPECT_EQ(FieldsOf("trio")[0].color.colorSpace, "None");
}

TEST_F(StyleEditing, AnEditShowsTheFieldAndResetsOpacityButKeepsTheBlendingMode) {
  // The field starts hidden, at 40 percent opacity and with mode 2, which reads back as "Screen".
  // Even an empty record shows it and brings the opacity to 100, so a caller who wants the old
  // opacity must give it in the record.
  ASSERT_TRUE(EditField("faded", 0, "{}"));
  const PField field = FieldsOf("faded")[0];
  EXPECT_TRUE(field.visible);
  EXPECT_EQ(field.blend.opacity, 100);
  EXPECT_EQ(field.blend.blendingMode, "Screen");
}

TEST_F(StyleEditing, NothingBeyondTheLastFieldIsEditedAndItsEffectsCountAsAdded) {
  // "plain" has two fields, at positions 0 and 1, so position 3 meets none. The green fill must
  // still read 255 in its second channel afterwards.
  EXPECT_FALSE(EditField("plain", 3, R"({"color": {"channel_1": 9}})"));
  EXPECT_EQ(FieldsOf("plain")[0].color.channel_2, 255);
  StyleParserGuard parser;
  ASSERT_TRUE(ArtToParser(Named("plain"), parser.Handle()));
  bool found = false;
  const PField record(
      json::parse(
          R"({"pfEffects": [{"name": "Adobe Roughen", "effectIndex": 1}, {"name": "Adobe Roughen", "effectIndex": 0}]})"),
      found);
  // Neither entry gives a mode, so Normalize has to choose one. With no field at the position
  // there is no effect to address: the entry with place 1 becomes an "add", while place 0 gives
  // "edit".
  const PField normalized = record.Normalize(3, parser.Handle());
  EXPECT_EQ(normalized.pfEffects[0].mode, "add");
  EXPECT_EQ(normalized.pfEffects[1].mode, "edit");
}

// ---- applying a graphic style record

// The appearance in short: effects before, each paint field (kind, red or cyan channel, its
// effects), effects after.
std::string Summary(const char* art) {
  // Reads the style back from the art, so a parser changed by a test must first be set back with
  // ParserToArt to show here.
  const GStyle style(StyleEditing::Art(art));
  auto names = [](const std::vector<Effect>& effects) {
    std::string text;
    // Drops the six characters of "Adobe " from each name. A name shorter than that would make
    // substr throw.
    for (const Effect& effect : effects) text += (text.empty() ? "" : ",") + effect.name.substr(6);
    return "[" + text + "]";
  };
  std::string text = names(style.preEffects);
  // The fields come in the order of the style, and the brackets are left out for a field without
  // effects. A stroke of "None" shows as "stroke0", the same as a colour whose first channel is 0.
  for (const PField& field : style.paintFields)
    text += std::string(" ") + (field.isFill ? "fill" : "stroke") + std::to_string(field.color.channel_1) +
            (field.pfEffects.empty() ? "" : names(field.pfEffects));
  return text + " " + names(style.postEffects);
}

TEST_F(StyleEditing, ItemsOfAStyleAddressTheAppearanceAsItWasBefore) {
  struct Case {
    const char* art;
    const char* style;
    const char* summary;
  };
  // Paint field places count from 1 and, like effect places, refer to the appearance before the
  // style is applied. In the last case the combined list runs Roughen 1, Zigzag 2, Drop Shadow 3,
  // Inner Glow 4, Outer Glow 5. Entry 2 therefore turns Zigzag into Transform, and entry 4 removes
  // the Inner Glow even though it names the Outer Glow: the place decides, not the name.
  const Case cases[] = {
      // An added field without an index goes first; one past the last field goes last.
      {"plain", R"({"paintFields": [{"mode": "add", "color": {"channel_1": 7, "colorSpace": "RGB"}}]})",
       "[] fill7 fill0 stroke0 []"},
      {"plain",
       R"({"paintFields": [{"mode": "add", "pfIndex": 3, "isFill": false, "color": {"channel_1": 7, "colorSpace": "RGB"}}]})",
       "[] fill0 stroke0 stroke7 []"},
      // Removing the first field, then editing the one that was second.
      {"layered",
       R"({"paintFields": [{"mode": "remove", "pfIndex": 1}, {"mode": "edit", "pfIndex": 2, "color": {"channel_1": 9}}]})",
       "[Roughen,Zigzag] stroke9 [Drop Shadow,Inner Glow,Outer Glow]"},
      // A replacement takes the old field's place, its effects in their order and without defaults.
      {"layered", R"({"paintFields": [{"mode": "replace", "pfIndex": 1, "color": {"channel_1": 3, "colorSpace": "RGB"},
                      "pfEffects": [{"name": "Adobe Outer Glow"}, {"name": "Adobe Roughen"}]}]})",
       "[Roughen,Zigzag] fill3[Outer Glow,Roughen] stroke0 [Drop Shadow,Inner Glow,Outer Glow]"},
      // "addEdit" of a second fill that isn't there adds one after the last field.
      {"layered",
       R"({"paintFields": [{"mode": "addEdit", "fillIndex": 2, "color": {"channel_1": 4, "colorSpace": "RGB"}}]})",
       "[Roughen,Zigzag] fill255 stroke0 fill4 [Drop Shadow,Inner Glow,Outer Glow]"},
      // Two edits of one stroke, by place and by stroke number, merge; the later keys win.
      {"layered",
       R"({"paintFields": [{"mode": "edit", "pfIndex": 2, "color": {"channel_1": 10}, "pfEffects": [{"name": "Adobe Roughen"}]},
                                      {"mode": "edit", "strokeIndex": 1, "color": {"channel_1": 20}}]})",
       "[Roughen,Zigzag] fill255 stroke20[Roughen] [Drop Shadow,Inner Glow,Outer Glow]"},
      // The combined list counts over the effects before the paint fields first.
      {"layered", R"({"effects": [{"name": "Adobe Transform", "effectIndex": 2, "visible": false},
                                  {"name": "Adobe Outer Glow", "effectIndex": 4, "mode": "remove"}]})",
       "[Roughen,Transform] fill255 stroke0 [Drop Shadow,Outer Glow]"},
  };
  for (const Case& test : cases) {
    // Several cases use "layered", and each expects its original two fields and five effects.
    OpenDocument();
    Apply(test.art, test.style);
    EXPECT_EQ(Summary(test.art), test.summary) << test.style;
  }
}

TEST_F(StyleEditing, ReplaceFlagsRemoveWhatTheStyleDoesNotAddress) {
  // Only the second field is addressed, so with the first flag set the fill goes. The effects
  // before and after the fields stay, as the second flag is off.
  Apply("layered", R"({"paintFields": [{"mode": "edit", "pfIndex": 2, "color": {"channel_1": 5}}]})", true, false);
  EXPECT_EQ(Summary("layered"), "[Roughen,Zigzag] stroke5 [Drop Shadow,Inner Glow,Outer Glow]");
  EXPECT_EQ(GStyle(Named("layered")).blend.opacity, 100);  // the blend went back to a new one's
  // The empty style addresses no effects, so the second flag clears both lists, while the stroke
  // stays because the first flag is now off. This runs on the art as the first call left it.
  Apply("layered", "{}", false, true);
  EXPECT_EQ(Summary("layered"), "[] stroke5 []");
}

TEST_F(StyleEditing, AnAppearanceLeftWithoutPaintFieldsIsAFailure) {
  bool found = false;
  // "plain" has two fields, its fill and the stroke of "None", so both places must be removed to
  // empty it.
  const GStyle removal(
      json::parse(R"({"paintFields": [{"mode": "remove", "pfIndex": 1}, {"mode": "remove", "pfIndex": 2}]})"), found);
  // The false result doesn't mean that the art was left alone: the summary below shows that both
  // fields are gone. A caller can't take a failure as an undo.
  EXPECT_FALSE(removal.AddToArt(Named("plain"), false, false));
  EXPECT_EQ(Summary("plain"), "[] []");
}

TEST_F(StyleEditing, ATextFrameTakesTheStylesColoursOnItsText) {
  // The frame's paint is checked on its characters rather than on the art's own paint fields. The
  // stroke brings a width and a join as well as a colour, and these must reach the text too.
  Apply(
      "label",
      R"({"paintFields": [{"mode": "add", "color": {"channel_1": 255, "channel_2": 0, "channel_3": 0, "colorSpace": "RGB"}},
                                      {"mode": "add", "isFill": false, "color": {"colorSpace": "CMYK", "channel_4": 100},
                                       "pFieldStroke": {"width": 2, "lineJoin": "round"}}]})");
  ATE::ITextRange range;
  ASSERT_TRUE(FrameArtToTextRange(Named("label"), range));
  const TextFeatures features(range, true);
  // The colours are optional, so the test stops here if either is missing instead of reading
  // through an empty value.
  ASSERT_TRUE(features.fillColor && features.strokeColor);
  EXPECT_EQ(features.fillColor->channel_1, 255);
  EXPECT_EQ(features.strokeColor->channel_4, 100);
  EXPECT_EQ(features.strokeWidth, 2.0);
  EXPECT_EQ(features.strokeJoin, "round");
}

TEST_F(StyleEditing, TextFeaturesOfAStyleTakeItsFirstFillAndStroke) {
  struct Case {
    const char* style;
    const char* features;
  };
  // The second case shows that a field marked "remove" is passed over, so the green fill after it
  // counts. In the third the stroke without a colour is passed over as well, and the next one's
  // "None" is taken. Neither width, 4 or 2, appears in the result. A style with no paint fields
  // gives JSON null, not an empty object.
  const Case cases[] = {
      {R"({"paintFields": [{"color": {"colorSpace": "RGB", "channel_1": 255}},
                           {"isFill": false, "color": {"colorSpace": "CMYK", "channel_1": 100}, "pFieldStroke": {"width": 2, "lineJoin": "round"}}]})",
       R"({"fillColor":{"channel_1":255,"channel_2":0,"channel_3":0,"colorSpace":"RGB","global":false,"spot":false},"strokeColor":{"channel_1":100,"channel_2":0,"channel_3":0,"channel_4":0,"colorSpace":"CMYK","global":false,"spot":false},"strokeJoin":"round","strokeWidth":2.0})"},
      {R"({"paintFields": [{"mode": "remove", "color": {"colorSpace": "RGB"}}, {"color": {"colorSpace": "RGB", "channel_2": 255}}]})",
       R"({"fillColor":{"channel_1":0,"channel_2":255,"channel_3":0,"colorSpace":"RGB","global":false,"spot":false}})"},
      {R"({"paintFields": [{"isFill": false, "pFieldStroke": {"width": 4}}, {"isFill": false, "color": {"colorSpace": "None"}, "pFieldStroke": {"width": 2}},
                           {"isFill": false, "color": {"colorSpace": "RGB"}}]})",
       R"({"strokeColor":{"colorSpace":"None","global":false,"spot":false}})"},
      {"{}", "null"},
  };
  for (const Case& test : cases) {
    bool found = false;
    const GStyle style(json::parse(test.style), found);
    // Both sides are compared as parsed JSON, so the order of the keys doesn't matter.
    EXPECT_EQ(TextFeaturesOfStyle(style).WriteJson(), json::parse(test.features)) << test.style;
  }
}

// The plug-in's integer channels of a colour converted by LittleCMS between sRGB and the host's
// CMYK profile: RGB 0 to 255, CMYK 0 to 100.
std::array<double, 4> Converted(bool fromRgb, std::array<double, 4> channels) {
  // The expected values are computed here with the library itself, so they follow whatever CMYK
  // profile the host uses and no fixed numbers need to be kept in step with it.
  cmsHPROFILE rgb = cmsCreate_sRGBProfile();
  cmsHPROFILE cmyk = cmsOpenProfileFromFile(host::kDefaultCmykProfile, "r");
  cmsHTRANSFORM transform = fromRgb ? cmsCreateTransform(rgb, TYPE_RGB_DBL, cmyk, TYPE_CMYK_DBL,
                                                         INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_BLACKPOINTCOMPENSATION)
                                    : cmsCreateTransform(cmyk, TYPE_CMYK_DBL, rgb, TYPE_RGB_DBL,
                                                         INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_BLACKPOINTCOMPENSATION);
  // LittleCMS takes RGB in doubles from 0 to 1 but CMYK from 0 to 100, so RGB alone is scaled,
  // here on the way in and below on the way out.
  if (fromRgb)
    for (double& value : channels) value /= 255;
  // Zeroed because a conversion to RGB writes three values and leaves the fourth untouched.
  std::array<double, 4> out{};
  cmsDoTransform(transform, channels.data(), out.data(), 1);
  cmsDeleteTransform(transform);
  cmsCloseProfile(rgb);
  cmsCloseProfile(cmyk);
  if (!fromRgb)
    for (double& value : out) value *= 255;
  return out;
}

void ExpectChannels(const PFieldColor& color, const std::array<double, 4>& expected, int count) {
  const int32_t channels[] = {color.channel_1, color.channel_2, color.channel_3, color.channel_4};
  // The plug-in's channels are whole numbers and the expected ones are not, so a difference of up
  // to 1 is allowed. The count is 3 for RGB, where the fourth channel has no meaning, and 4 for
  // CMYK.
  for (int i = 0; i < count; ++i) EXPECT_LE(std::fabs(channels[i] - expected[i]), 1.0) << "channel " << i + 1;
}

TEST_F(StyleEditing, ColoursConvertToTheDestinationOrTheDocumentsSpaceAsLittleCmsDoes) {
  // A spot colour without a swatch name becomes a process colour of the document's space (RGB).
  Apply("plain", R"({"paintFields": [{"mode": "add", "color": {"colorSpace": "CMYK", "spot": true, "channel_1": 10,
                                                                 "channel_2": 70, "channel_3": 20, "channel_4": 5}}]})");
  // An added field without an index goes first, so the new fill is at 0, ahead of the green one.
  const PFieldColor added = FieldsOf("plain")[0].color;
  EXPECT_EQ(added.colorSpace, "RGB");
  ExpectChannels(added, Converted(false, {10, 70, 20, 5}), 3);
  // An edit that names only a destination converts the current colour.
  ASSERT_TRUE(EditField("trio", 0, R"({"color": {"destColorSpace": "CMYK"}})"));
  // The fill was pure red, 255, 0, 0. The record gives no channels, so the result can come only
  // from converting that colour.
  const PFieldColor edited = FieldsOf("trio")[0].color;
  EXPECT_EQ(edited.colorSpace, "CMYK");
  ExpectChannels(edited, Converted(true, {255, 0, 0}), 4);
}

// ---- search and replace, swatch colours

TEST_F(StyleEditing, ReplacementEditsEveryMatchingFieldAndSwapsWholeEffectLists) {
  StyleParserGuard parser;
  // One parser is used for all the replacements below, and the art is written once at the end, so
  // the final summary shows their joint effect.
  ASSERT_TRUE(ArtToParser(Named("layered"), parser.Handle()));
  PField search;
  search.isFillSet = false;
  PField replacement;
  EXPECT_FALSE(ReplaceGstyle(search, replacement, parser.Handle()));  // an empty search changes nothing
  bool found = false;
  search = PField(json::parse(R"({"isFill": false})"), found);
  search.modeSet = false;
  // Only the first channel is given, so the matching blue stroke keeps its other channels and
  // reads as "stroke77", while the fill doesn't match and stays at 255.
  replacement = PField(json::parse(R"({"color": {"channel_1": 77}, "isFill": false})"), found);
  bool edited = false;
  EXPECT_TRUE(ReplaceGstyle(search, replacement, parser.Handle(), &edited));
  EXPECT_TRUE(edited);
  // A search that matches nothing still counts as made, with nothing edited.
  PField unmatched(json::parse(R"({"color": {"colorSpace": "CMYK", "channel_4": 3}})"), found);
  unmatched.modeSet = false;
  // The flag is still true from the call before, so a false here shows that the call writes it
  // even when nothing matched. The return value alone can't tell a caller whether a field was
  // changed.
  EXPECT_TRUE(ReplaceGstyle(unmatched, replacement, parser.Handle(), &edited));
  EXPECT_FALSE(edited);
  bool read = false;
  // The Inner Glow is one of three effects after the paint fields. Finding it swaps that whole
  // list for the one Transform. The list before the fields, Roughen and Zigzag, holds no match and
  // stays.
  std::vector<Effect> searchEffects{Effect(json::parse(R"({"name": "Adobe Inner Glow"})"), read)};
  const std::vector<Effect> replacementEffects{Effect(json::parse(R"({"name": "Adobe Transform"})"), read)};
  EXPECT_TRUE(ReplaceParserEffects(searchEffects, replacementEffects, parser.Handle()));
  ASSERT_TRUE(ParserToArt(parser.Handle(), Named("layered")));
  EXPECT_EQ(Summary("layered"), "[Roughen,Zigzag] fill255 stroke77 [Transform]");
}

// Whole paint fields put in and taken out at a place of the parser.
TEST_F(StyleEditing, PaintFieldsAreAddedAndRemovedAtAPlace) {
  // Position 0 puts the field first and -1 puts it last. In the last case the channel value 300
  // lies outside the 0 to 255 of RGB, so Add refuses the field and the appearance stays as it was.
  const struct {
    const char* record;
    int32_t position;
    bool added;
    const char* summary;
  } adds[] = {
      {R"({"isFill": true, "color": {"colorSpace": "RGB", "channel_1": 9},
           "pfEffects": [{"name": "Adobe Roughen"}, {"name": "Adobe Zigzag"}]})",
       0, true, "[Roughen,Zigzag] fill9[Roughen,Zigzag] fill255 stroke0 [Drop Shadow,Inner Glow,Outer Glow]"},
      {R"({"isFill": false, "color": {"colorSpace": "RGB", "channel_1": 7}})", -1, true,
       "[Roughen,Zigzag] fill255 stroke0 stroke7 [Drop Shadow,Inner Glow,Outer Glow]"},
      {R"({"color": {"colorSpace": "RGB", "channel_1": 300}})", 0, false,
       "[Roughen,Zigzag] fill255 stroke0 [Drop Shadow,Inner Glow,Outer Glow]"},
  };
  for (const auto& c : adds) {
    OpenDocument();
    StyleParserGuard parser;
    ASSERT_TRUE(ArtToParser(Named("layered"), parser.Handle()));
    bool found = false;
    // The record is added directly, without Normalize, so what is put in is exactly what the
    // record gives. The result is compared with the case because a refusal is one of the expected
    // outcomes.
    EXPECT_EQ(PField(json::parse(c.record), found).Add(c.position, parser.Handle()), c.added) << c.record;
    ASSERT_TRUE(ParserToArt(parser.Handle(), Named("layered")));
    EXPECT_EQ(Summary("layered"), c.summary) << c.record;
  }
  // Positions count from 0 here, unlike the pfIndex of a style record, which counts from 1.
  // "layered" has fields 0 and 1, so 2 is refused. So is -1, which means the end for Add but no
  // field for Remove.
  const struct {
    int32_t position;
    bool removed;
    const char* summary;
  } removes[] = {
      {0, true, "[Roughen,Zigzag] stroke0 [Drop Shadow,Inner Glow,Outer Glow]"},
      {1, true, "[Roughen,Zigzag] fill255 [Drop Shadow,Inner Glow,Outer Glow]"},
      {2, false, "[Roughen,Zigzag] fill255 stroke0 [Drop Shadow,Inner Glow,Outer Glow]"},
      {-1, false, "[Roughen,Zigzag] fill255 stroke0 [Drop Shadow,Inner Glow,Outer Glow]"},
  };
  for (const auto& c : removes) {
    // Each case needs both fields back, since the ones before it may have removed one.
    OpenDocument();
    StyleParserGuard parser;
    ASSERT_TRUE(ArtToParser(Named("layered"), parser.Handle()));
    EXPECT_EQ(PField::Remove(c.position, parser.Handle()), c.removed) << c.position;
    ASSERT_TRUE(ParserToArt(parser.Handle(), Named("layered")));
    EXPECT_EQ(Summary("layered"), c.summary) << c.position;
  }
}

// Without an account of the applied paint fields a style changes the parser all the same.
TEST_F(StyleEditing, AStyleIsAddedToAParserWithoutAnAccount) {
  bool found = false;
  // Places count from 1, so the removal with pfIndex 0 addresses no field and both old ones stay.
  // The removal with effectIndex 1 does take away Roughen, which leaves Zigzag alone before the
  // fields. The added stroke has no index and goes first.
  GStyle style(json::parse(R"({"paintFields": [{"mode": "remove", "pfIndex": 0}, {"mode": "add", "isFill": false,
      "color": {"colorSpace": "RGB", "channel_1": 4}}], "preEffects": [{"mode": "remove", "effectIndex": 1}]})"),
               found);
  ASSERT_TRUE(found);
  // Both overloads of AddToParser must give the same appearance; the account is only an extra
  // result for the caller.
  for (const bool account : {true, false}) {
    OpenDocument();
    StyleParserGuard parser;
    ASSERT_TRUE(ArtToParser(Named("layered"), parser.Handle()));
    // Normalize changes the style it is called on, unlike that of a paint field, which returns a
    // new one. The copy lets the second pass start from the record as it was parsed.
    GStyle normalized = style;
    normalized.Normalize(parser.Handle());
    std::vector<PField> applied;
    if (account) normalized.AddToParser(parser.Handle(), false, false, applied);
    else normalized.AddToParser(parser.Handle(), false, false);
    ASSERT_TRUE(ParserToArt(parser.Handle(), Named("layered")));
    EXPECT_EQ(Summary("layered"), "[Zigzag] stroke4 fill255 stroke0 [Drop Shadow,Inner Glow,Outer Glow]") << account;
  }
}

// A path painted with a fill alone has a stroke of "None" beside it.
TEST_F(StyleEditing, OneColouredFillAndOneColouredStrokeMakeAFillOrStrokeAppearance) {
  Open(R"([{"art": [
     {"type": "path", "name": "both", "rect": [0, 1, 1, 0], "fill": {"rgb": [1, 0, 0]}, "stroke": {"rgb": [0, 0, 1]}},
     {"type": "path", "name": "strokeFirst", "rect": [0, 1, 1, 0], "appearance": {"paintFields": [
        {"stroke": {"rgb": [0, 0, 1]}}, {"fill": {"rgb": [1, 0, 0]}}]}},
     {"type": "path", "name": "strokeOnly", "rect": [0, 1, 1, 0], "appearance": {"paintFields": [
        {"fill": null}, {"stroke": {"rgb": [0, 0, 1]}}]}},
     {"type": "path", "name": "nothing", "rect": [0, 1, 1, 0], "appearance": {"paintFields": [{"fill": null}, {"stroke": null}]}},
     {"type": "path", "name": "twoFills", "rect": [0, 1, 1, 0], "appearance": {"paintFields": [
        {"fill": {"rgb": [1, 0, 0]}}, {"fill": {"rgb": [0, 1, 0]}}]}},
     {"type": "path", "name": "three", "rect": [0, 1, 1, 0], "appearance": {"paintFields": [
        {"fill": {"rgb": [1, 0, 0]}}, {"stroke": {"rgb": [0, 1, 0]}}, {"stroke": {"rgb": [0, 0, 1]}}]}},
     {"type": "path", "name": "fillOnly", "rect": [0, 1, 1, 0], "fill": {"rgb": [1, 0, 0]}},
     {"type": "group", "name": "group", "children": [{"type": "path", "name": "inside", "rect": [0, 1, 1, 0]}]}]}])");
  // What passes is one fill beside one stroke, in either order, with at least one of them
  // coloured. "nothing" has both but no colour, "twoFills" lacks a stroke, "three" has a stroke
  // too many, and the group has no paint of its own.
  const struct {
    const char* art;
    bool passes;
  } cases[] = {{"both", true},      {"strokeFirst", true}, {"strokeOnly", true}, {"nothing", false},
               {"twoFills", false}, {"three", false},      {"fillOnly", true},   {"group", false}};
  for (const auto& c : cases) EXPECT_EQ(HasFillOrStroke(Named(c.art)), c.passes) << c.art;
}

// "outer" holds "middle", a group with a fill and a stroke, which holds "inner" and "leaf".
TEST_F(StyleEditing, FindStyledClimbsToTheHighestStyledParentBelowACandidate) {
  // Names and uuids are the same, and "middle" is the one group with paint, so a climb that ends
  // there has passed the unstyled "inner" on its way.
  Open(R"([{"art": [{"type": "group", "name": "outer", "uuid": "outer", "children": [
     {"type": "group", "name": "middle", "uuid": "middle", "appearance": {"paintFields": [
        {"fill": {"rgb": [1, 0, 0]}}, {"stroke": {"rgb": [0, 0, 1]}}]}, "children": [
        {"type": "group", "name": "inner", "uuid": "inner", "children": [
           {"type": "path", "name": "leaf", "uuid": "leaf", "rect": [0, 1, 1, 0]}]},
        {"type": "path", "name": "twig", "uuid": "twig", "rect": [0, 1, 1, 0]}]}]},
     {"type": "path", "name": "alone", "uuid": "alone", "rect": [0, 1, 1, 0]}]}])");
  using Names = std::vector<const char*>;
  // In the first case "leaf" and "twig" both climb to "middle", which is listed once, and "alone",
  // which has no candidate above it, stands for itself. With "inner" and "outer" as candidates the
  // climb goes on past the nearer one to reach "middle". Without candidates each art stands for
  // itself.
  const struct {
    Names candidates;
    Names arts;
    Names styled;
  } cases[] = {
      {{"outer"}, {"leaf", "twig", "alone"}, {"middle", "alone"}},
      {{"inner"}, {"leaf"}, {"leaf"}},  // no styled parent below the candidate
      {{"inner", "outer"}, {"leaf"}, {"middle"}},
      {{}, {"leaf", "twig"}, {"leaf", "twig"}},
      {{"outer"}, {}, {}},
  };
  const auto handles = [](const Names& names) {
    std::vector<AIArtHandle> arts;
    for (const char* name : names) arts.push_back(Named(name));
    return arts;
  };
  // The handles are compared in order, so the result must follow the order in which the arts were
  // given.
  for (const auto& c : cases) EXPECT_EQ(FindStyled(handles(c.candidates), handles(c.arts)), handles(c.styled));
}

// The name of the effect that draws the art's n-th paint field, a stroke, and whether its
// parameters say it is inside; "-" when it can't be read.
std::string StrokeEffectOf(const char* art, int32_t n) {
  StyleParserGuard parser;
  AIParserPaintField field = nullptr;
  AIDictionaryRef params = nullptr;
  AILiveEffectHandle effect = nullptr;
  // Each read needs the one before it, and the chain stops at the first that fails. The parser
  // guard must outlive the use of the parameters below.
  if (!ArtToParser(StyleEditing::Art(art), parser.Handle()) ||
      sAIArtStyleParser->GetNthPaintField(parser.Handle(), n, &field) != kNoErr ||
      sAIArtStyleParser->GetStrokeParams(field, &params, &effect) != kNoErr)
    return "-";
  // The parameters are the parser's, lent for this read.
  ai::UnicodeString name;
  // A stroke without an effect leaves the name empty, so a plain stroke gives "" and can be told
  // from the "-" of a failed read.
  if (effect != nullptr) sAILiveEffect->GetLiveEffectName(effect, &name);
  bool inside = false;
  if (params != nullptr) sAIDictionary->GetBooleanEntry(params, DictionaryKey("StrokeOffsetInside"), &inside);
  return name.as_UTF8() + (inside ? " inside" : "");
}

TEST_F(StyleEditing, AlignedStrokesGetTheirOffsetEffect) {
  // The path has a fill at 0 and a stroke at 1, and the style's fields are matched with them by
  // position. A width without an alignment gives no effect, nor does a fill where the art has its
  // stroke. The last style asks for an inside stroke but has one field against the art's two, so
  // it is not applied.
  const struct {
    const char* style;
    const char* stroke;
  } cases[] = {
      {R"({"paintFields": [{"isFill": true}, {"isFill": false, "pFieldStroke": {"strokeAlign": "Inside"}}]})",
       "Adobe Stroke Offset inside"},
      {R"({"paintFields": [{"isFill": true}, {"isFill": false, "pFieldStroke": {"strokeAlign": "Outside"}}]})",
       "Adobe Stroke Offset"},
      {R"({"paintFields": [{"isFill": true}, {"isFill": false, "pFieldStroke": {"width": 3}}]})", ""},
      {R"({"paintFields": [{"isFill": true}, {"isFill": true}]})", ""},
      {R"({"paintFields": [{"isFill": false, "pFieldStroke": {"strokeAlign": "Inside"}}]})", ""},  // counts differ
  };
  for (const auto& c : cases) {
    // Opened anew for each case, so an effect set by the one before can't be mistaken for a
    // result.
    Open(R"([{"art": [{"type": "path", "name": "a", "rect": [0, 1, 1, 0], "fill": {"rgb": [1, 0, 0]},
                       "stroke": {"rgb": [0, 0, 1]}}]}])");
    bool found = false;
    const GStyle style(json::parse(c.style), found);
    ASSERT_TRUE(found) << c.style;
    UpdateStrokeEffects(Named("a"), style);
    EXPECT_EQ(StrokeEffectOf("a", 1), c.stroke) << c.style;
  }

  Open(R"([{"art": [{"type": "path", "name": "b", "rect": [0, 1, 1, 0], "appearance": {"paintFields": [
        {"fill": {"rgb": [1, 0, 0]}}, {"stroke": {"rgb": [0, 0, 1]}, "params": {"StrokeOffsetInside": false}},
        {"stroke": {"rgb": [0, 1, 0]}}]}}]}])");
  // Without a style the art's own stroke parameters decide. The first stroke's entry is false, yet
  // it gets the effect: having the entry matters, not its value. The second stroke has no such
  // entry and stays plain.
  UpdateStrokeEffects(Named("b"));
  EXPECT_EQ(StrokeEffectOf("b", 1), "Adobe Stroke Offset") << "parameters that hold an alignment";
  EXPECT_EQ(StrokeEffectOf("b", 2), "") << "a plain stroke";
}

TEST_F(StyleEditing, FirstSwatchColoursSkipReservedAndUnnamedColours) {
  Open(R"([{"art": [
             {"type": "path", "name": "black", "rect": [0, 1, 1, 0], "fill": {"rgb": [0, 0, 0]}, "stroke": {"rgb": [1, 1, 1]}},
             {"type": "path", "name": "loose", "rect": [0, 1, 1, 0], "fill": {"rgb": [0.2, 0.2, 0.2]}},
             {"type": "path", "name": "sky", "rect": [0, 1, 1, 0], "fill": {"rgb": [0, 0.5, 1]}},
             {"type": "path", "name": "brand", "rect": [0, 1, 1, 0], "stroke": {"custom": "Brand"}, "fill": {"rgb": [0, 0.5, 1]}}]}])",
       R"(, "customColors": [{"name": "Brand", "cmyk": [0, 0.9, 0.8, 0]}],
            "swatches": [{"name": "White", "color": {"rgb": [1, 1, 1]}}, {"name": "Black", "color": {"rgb": [0, 0, 0]}},
                         {"name": "Brand", "color": {"custom": "Brand"}}, {"name": "Sky", "color": {"rgb": [0, 0.5, 1]}}])");
  PFieldColor fill;
  PFieldColor stroke;
  // Fill and stroke are looked for separately along the list. Black and White are passed over
  // although they are swatches, and the grey of "loose" matches none. The fill is found on the
  // third art and the stroke on the fourth.
  FirstSwatchColors({Named("black"), Named("loose"), Named("sky"), Named("brand")}, fill, stroke);
  EXPECT_EQ(fill.swatchName, "Sky");
  EXPECT_EQ(stroke.swatchName, "Brand");
  // The same two variables are used again on purpose: they still hold Sky and Brand, so finding
  // nothing must overwrite them with "None" rather than leave them as they were.
  FirstSwatchColors({Named("black")}, fill, stroke);
  EXPECT_EQ(fill.colorSpace, "None");
  EXPECT_EQ(stroke.colorSpace, "None");

  // The first swatch of either kind.
  const struct {
    std::vector<AIArtHandle> arts;
    const char* name;
  } names[] = {
      {{Named("black"), Named("loose"), Named("brand")}, "Sky"},  // its fill has Sky's colour, before the stroke
      {{Named("black"), Named("sky"), Named("brand")}, "Sky"},
      {{Named("black"), Named("loose")}, ""},
      {{}, ""},
  };
  // One name is wanted for the whole list, and it is empty when there are no arts or none has a
  // usable swatch. The number of arts in the message tells which case failed.
  for (const auto& c : names) EXPECT_EQ(FirstSwatchName(c.arts), c.name) << c.arts.size();
}

}  // namespace

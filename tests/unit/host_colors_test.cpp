// Custom colours, the swatch list and the native format's colour forms as a plug-in reaches them:
// what each call does, what it refuses, and that undo brings back the same objects.
#include "host_fixture.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "AICustomColor.h"
#include "AIPathStyle.h"
#include "AISwatchLibraries.h"
#include "AISwatchList.h"
#include "AISymbol.h"

namespace {

// A fragment that starts with a comma, because it is joined on after other members of the document
// object. The tests rely on its contents: six swatches, at indices 0 to 5, two of them holding
// "Spot Red", while "Sky" and "Ink" have no swatch.
const char* kPaintResources = R"(, "artboards": [{"rect": [0, 10, 10, 0]}], "customColors": [
    {"name": "Spot Red", "cmyk": [0, 1, 1, 0], "spot": true},
    {"name": "Sky", "rgb": [0.2, 0.6, 1]},
    {"name": "Ink", "lab": [40, -20, 127]}],
  "patterns": [{"name": "Dots"}], "gradients": [{"name": "Fade"}],
  "swatches": [{"name": "[None]"}, {"name": "Red", "color": {"custom": "Spot Red"}},
               {"name": "Blue", "color": {"rgb": [0, 0, 1]}}, {"name": "Red too", "color": {"custom": "Spot Red", "tint": 0.5}},
               {"name": "Dots", "color": {"pattern": "Dots"}}, {"name": "Fade", "color": {"gradient": "Fade"}}])";

// Together with the swatches this decides what is in use: "Sky" is painted on p, "Spot Red" is
// held by swatches alone, and "Ink" is used by nothing, so it can be deleted.
const char* kPaintedLayers = R"([{"name": "L", "art": [
  {"type": "path", "name": "p", "rect": [0, 10, 10, 0], "fill": {"custom": "Sky", "tint": 0.25}, "stroke": null},
  {"type": "path", "name": "q", "rect": [0, 10, 10, 0], "fill": {"pattern": "Dots"}, "stroke": {"gradient": "Fade"}}]}])";

class HostColors : public HostDocumentTest {
 protected:
  const AICustomColorSuite* custom_ = Acquire<AICustomColorSuite>(kAICustomColorSuite);
  const AISwatchListSuite* swatches_ = Acquire<AISwatchListSuite>(kAISwatchListSuite);
  const AIPathStyleSuite* styles_ = Acquire<AIPathStyleSuite>(kAIPathStyleSuite);

  // Looks the colour up by its present name on each call, so after a rename or an undo it finds
  // whatever holds that name then. A missing name fails the test and yields null. To check that a
  // colour is absent, call FindCustomColor directly.
  AICustomColorHandle Custom(const std::string& name) {
    ai::UnicodeString text(name);
    AICustomColorHandle color = nullptr;
    EXPECT_EQ(custom_->FindCustomColor(&text, &color), kNoErr) << name;
    return color;
  }
  AISwatchRef Swatch(const std::string& name) {
    ai::UnicodeString text(name);
    AISwatchRef swatch = nullptr;
    EXPECT_EQ(swatches_->FindSwatchByName(&text, &swatch), kNoErr) << name;
    return swatch;
  }
  // Reads the list through the suite in index order, so comparing the result checks both the names
  // and the positions.
  std::vector<std::string> SwatchNames() {
    int32_t count = 0;
    EXPECT_EQ(swatches_->CountSwatches(&count), kNoErr);
    std::vector<std::string> names;
    for (int32_t i = 0; i < count; ++i) {
      AISwatchRef swatch = nullptr;
      ai::UnicodeString name;
      EXPECT_EQ(swatches_->GetNthSwatch(i, &swatch), kNoErr);
      EXPECT_EQ(swatches_->GetSwatchName(swatch, &name), kNoErr);
      names.push_back(name.as_UTF8());
    }
    return names;
  }
};

TEST_F(HostColors, CustomColorsAreMadeNamedRedefinedAndDeletedUndoably) {
  Open(kPaintedLayers, kPaintResources);
  AICustomColor spot;
  ASSERT_EQ(custom_->GetCustomColor(Custom("Spot Red"), &spot), kNoErr);
  EXPECT_EQ(spot, (AICustomColor{kCustomFourColor, {0, 1, 1, 0}, kCustomSpotColor}));
  AICustomColor lab;
  ASSERT_EQ(custom_->GetCustomColor(Custom("Ink"), &lab), kNoErr);
  // Lab uses three of the four values, and the fourth is expected to be 0. The definitions are
  // compared whole, so a stray value there would fail.
  EXPECT_EQ(lab, (AICustomColor{kCustomLabColor, {40, -20, 127, 0}, 0}));

  const AICustomColor green{kCustomThreeColor, {0, 1, 0, 0}, 0};
  ai::UnicodeString name("Green");
  AICustomColorHandle made = nullptr;
  // The four edits share one Request and so make one undo step: the single Undo below has to take
  // all of them back. Within it the order matters, since "Sky" must be redefined before it is
  // renamed, or the lookup by its old name would fail.
  Request([&] {
    ASSERT_EQ(custom_->NewCustomColor(&green, &name, &made), kNoErr);
    ASSERT_EQ(custom_->SetCustomColor(Custom("Sky"), &green), kNoErr);
    ai::UnicodeString renamed("Sky 1");
    ASSERT_EQ(custom_->SetCustomColorName(Custom("Sky"), &renamed), kNoErr);
    ASSERT_EQ(custom_->DeleteCustomColor(Custom("Ink")), kNoErr);
  });
  // The handle written inside the request is still good after it ends, and a lookup by name gives
  // that same handle.
  EXPECT_TRUE(custom_->ValidateCustomColor(made));
  EXPECT_EQ(Custom("Green"), made);
  ai::UnicodeString inkName("Ink");
  AICustomColorHandle gone = nullptr;
  EXPECT_EQ(custom_->FindCustomColor(&inkName, &gone), kNotFoundErr);

  ASSERT_EQ(document_->Undo(), kNoErr);
  // Undoing the creation makes the handle invalid, while the redefined, renamed and deleted
  // colours are found again under their old names.
  EXPECT_FALSE(custom_->ValidateCustomColor(made));
  AICustomColor sky;
  ASSERT_EQ(custom_->GetCustomColor(Custom("Sky"), &sky), kNoErr);
  EXPECT_EQ(sky.kind, kCustomThreeColor);
  EXPECT_DOUBLE_EQ(sky.values[1], 0.6);
  EXPECT_NE(Custom("Ink"), nullptr);
}

TEST_F(HostColors, CustomColorCallsRefuseWhatTheHostCantHold) {
  Open(kPaintedLayers, kPaintResources);
  struct Case {
    const char* what;
    AICustomColor definition;
    std::string name;
    AIErr expected;
  };
  // Each row breaks one rule. An empty name gives the same error as a taken one, and faults in the
  // definition give kBadParameterErr. The number rows sit just past a limit or outside it: Lab a
  // may not be -129, and a component of 1.5 is over 1.
  const Case cases[] = {
      {"taken name", {kCustomFourColor, {0, 0, 0, 1}, 0}, "Sky", kNameInUseErr},
      {"empty name", {kCustomFourColor, {0, 0, 0, 1}, 0}, "", kNameInUseErr},
      {"unknown kind", {3, {0, 0, 0, 0}, 0}, "A", kBadParameterErr},
      {"value above 1", {kCustomThreeColor, {0, 1.5, 0, 0}, 0}, "A", kBadParameterErr},
      {"lab a below -128", {kCustomLabColor, {50, -129, 0, 0}, 0}, "A", kBadParameterErr},
      {"not a number", {kCustomFourColor, {std::nan(""), 0, 0, 0}, 0}, "A", kBadParameterErr},
      {"unknown flag", {kCustomFourColor, {0, 0, 0, 1}, 2}, "A", kBadParameterErr},
  };
  for (const Case& c : cases) {
    ai::UnicodeString name(c.name);
    AICustomColorHandle made = nullptr;
    EXPECT_EQ(custom_->NewCustomColor(&c.definition, &name, &made), c.expected) << c.what;
    // A refused call must leave the output handle as it was, here null.
    EXPECT_EQ(made, nullptr) << c.what;
  }
  ai::UnicodeString taken("Sky");
  EXPECT_EQ(custom_->SetCustomColorName(Custom("Ink"), &taken), kNameInUseErr);
  EXPECT_EQ(custom_->SetCustomColorName(Custom("Sky"), &taken), kNoErr);  // its own name

  // The call rewrites the text it is given with a name that is free. "Spot Red" is taken, so it
  // becomes "Spot Red 2"; once a colour holds that name too, the same request gives "Spot Red 3".
  // A free name such as "Fresh" comes back unchanged.
  ai::UnicodeString free("Spot Red");
  ASSERT_EQ(custom_->NewCustomColorName(&free), kNoErr);
  EXPECT_EQ(free.as_UTF8(), "Spot Red 2");
  const AICustomColor black{kCustomFourColor, {0, 0, 0, 1}, 0};
  AICustomColorHandle second = nullptr;
  ASSERT_EQ(custom_->NewCustomColor(&black, &free, &second), kNoErr);
  ai::UnicodeString next("Spot Red");
  ASSERT_EQ(custom_->NewCustomColorName(&next), kNoErr);
  EXPECT_EQ(next.as_UTF8(), "Spot Red 3");
  ai::UnicodeString unused("Fresh");
  ASSERT_EQ(custom_->NewCustomColorName(&unused), kNoErr);
  EXPECT_EQ(unused.as_UTF8(), "Fresh");

  AICustomColorHandle ink = Custom("Ink");
  ASSERT_EQ(custom_->DeleteCustomColor(ink), kNoErr);
  // After the deletion the old handle is still passed to the host, which must recognise it as dead
  // and answer with an error. Null counts as invalid too.
  EXPECT_FALSE(custom_->ValidateCustomColor(ink));
  AICustomColor definition;
  EXPECT_EQ(custom_->GetCustomColor(ink, &definition), kInvalidHandleErr);
  EXPECT_FALSE(custom_->ValidateCustomColor(nullptr));
}

// A colour still painted or held by a swatch stays: the saved document could not name it.
TEST_F(HostColors, ColoursAndSymbolsInUseCantBeDeleted) {
  // Adds a symbol whose art is filled with "Ink". The three colours are now each held in a
  // different way: "Sky" by art on a layer, "Spot Red" by swatches and "Ink" only inside a symbol.
  Open(kPaintedLayers, std::string(kPaintResources) + R"(, "symbols": [{"name": "S", "art": [
    {"type": "path", "rect": [0, 1, 1, 0], "fill": {"custom": "Ink"}}]}, {"name": "Spare", "art": []}])");
  const AISymbolSuite* symbols = Acquire<AISymbolSuite>(kAISymbolSuite);
  for (const char* used : {"Sky", "Spot Red", "Ink"})
    EXPECT_EQ(custom_->DeleteCustomColor(Custom(used)), kResourceInUseErr) << used;
  AISymbolHandle placed = nullptr, spare = nullptr;
  ASSERT_EQ(symbols->GetNthSymbol(0, &placed, false), kNoErr);
  ASSERT_EQ(symbols->GetNthSymbol(1, &spare, false), kNoErr);
  AIArtHandle instance = nullptr;
  // Placing an instance is what puts the first symbol in use. "Spare" has none, so its deletion
  // succeeds further down.
  ASSERT_EQ(symbols->NewInstance(placed, kPlaceAboveAll, nullptr, &instance), kNoErr);
  EXPECT_EQ(symbols->DeleteSymbol(placed), kResourceInUseErr);
  // Reading the saved text back shows that each name it refers to is still defined, since the
  // reader throws on a name it can't find.
  const std::string saved = host::io::WriteDocument(*host::App().documents.Current());
  EXPECT_NO_THROW(host::io::ReadDocument(saved, "again.json"));

  Request([&] { ASSERT_EQ(symbols->DeleteSymbol(spare), kNoErr); });
  int32_t count = 0;
  ASSERT_EQ(symbols->CountSymbols(&count, true), kNoErr);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(symbols->DeleteSymbol(spare), kInvalidHandleErr);
  ASSERT_EQ(document_->Undo(), kNoErr);
  ASSERT_EQ(symbols->CountSymbols(&count, true), kNoErr);
  EXPECT_EQ(count, 2);
}

// Libraries are documents read for their swatches: counted after the current document, named
// after their files, searched by name, read but never changed.
TEST_F(HostColors, SwatchLibrariesAreReadNeverChanged) {
  Open(kPaintedLayers, kPaintResources);
  // The library's "Blue" is {0, 0, 0.5} where the document's is {0, 0, 1}, and "Teal" exists only
  // in the library, so a search in the wrong list can be told apart.
  OpenTestSwatchLibrary("Brand Book.v2.json",
                        R"({"format": "tolv-document", "version": 1, "layers": [{"name": "L", "art": []}],
      "customColors": [{"name": "Teal", "cmyk": [0.8, 0, 0.4, 0], "spot": true}],
      "swatches": [{"name": "Teal", "color": {"custom": "Teal"}}, {"name": "Blue", "color": {"rgb": [0, 0, 0.5]}}]})");
  const AISwatchLibrariesSuite* libraries = Acquire<AISwatchLibrariesSuite>(kAISwatchLibrariesSuite);
  int32_t count = 0;
  ASSERT_EQ(libraries->CountLibraries(&count), kNoErr);
  EXPECT_EQ(count, 2);
  // Starts as a non-null dummy so that the null checked below must have been written by the call.
  // Index 0 is the current document, and its list reference is null.
  AISwatchListRef list = nullptr, document = reinterpret_cast<AISwatchListRef>(1);
  ASSERT_EQ(libraries->GetNthLibrary(1, &list), kNoErr);
  ASSERT_EQ(libraries->GetNthLibrary(0, &document), kNoErr);
  EXPECT_EQ(document, nullptr);
  AISwatchListRef beyond = nullptr;
  EXPECT_EQ(libraries->GetNthLibrary(2, &beyond), kBadParameterErr);
  ai::UnicodeString name;
  ASSERT_EQ(libraries->GetNthLibraryName(1, &name), kNoErr);
  // Only the last extension is dropped: "Brand Book.v2.json" keeps its ".v2".
  EXPECT_EQ(name.as_UTF8(), "Brand Book.v2");

  ai::UnicodeString blue("Blue");
  AISwatchRef swatch = nullptr;
  ASSERT_EQ(libraries->FindSwatchInList(list, &blue, &swatch), kNoErr);
  AIColor color;
  ASSERT_EQ(swatches_->GetSwatchColor(swatch, &color), kNoErr);
  EXPECT_EQ(color.kind, kRGBColorKind);
  // The same swatch could be read a moment ago, but for changes its handle counts as invalid. Code
  // that writes to swatches must expect this for any swatch that came from a library.
  EXPECT_EQ(swatches_->SetSwatchColor(swatch, &color), kInvalidHandleErr);
  EXPECT_EQ(swatches_->RemoveSwatch(swatch), kInvalidHandleErr);
  ai::UnicodeString tealName("Teal"), skyName("Sky"), dots("Dots");
  // A null list searches the current document, which has "Dots" but no "Teal".
  EXPECT_EQ(libraries->FindSwatchInList(nullptr, &tealName, &swatch), kNotFoundErr);
  EXPECT_EQ(libraries->FindSwatchInList(nullptr, &dots, &swatch), kNoErr);

  AICustomColor teal;
  // Returns true or false rather than an error code, and gives the definition instead of a handle.
  ASSERT_TRUE(libraries->FindLibraryCustomColor(&tealName, &teal));
  EXPECT_EQ(teal, (AICustomColor{kCustomFourColor, {0.8, 0, 0.4, 0}, kCustomSpotColor}));
  EXPECT_FALSE(libraries->FindLibraryCustomColor(&skyName, &teal));  // the document's own
}

TEST_F(HostColors, TheSwatchListInsertsNamesColoursFindsAndRemovesUndoably) {
  Open(kPaintedLayers, kPaintResources);
  AISwatchRef first = nullptr, appended = nullptr;
  Request([&] {
    // Inserting at 0 puts the swatch in front and -1 appends it. The six swatches become eight,
    // and removing "Blue" leaves the seven listed below.
    ASSERT_EQ(swatches_->InsertNthSwatch(0, &first), kNoErr);
    ai::UnicodeString name("First");
    ASSERT_EQ(swatches_->SetSwatchName(first, &name), kNoErr);
    ASSERT_EQ(swatches_->InsertNthSwatch(-1, &appended), kNoErr);
    ai::UnicodeString last("Last");
    ASSERT_EQ(swatches_->SetSwatchName(appended, &last), kNoErr);
    const AIColor grey{kGrayColorKind, {0.5}};
    ASSERT_EQ(swatches_->SetSwatchColor(appended, &grey), kNoErr);
    ASSERT_EQ(swatches_->RemoveSwatch(Swatch("Blue")), kNoErr);
  });
  EXPECT_EQ(SwatchNames(), (std::vector<std::string>{"First", "[None]", "Red", "Red too", "Dots", "Fade", "Last"}));
  // The handle is taken before the rename, so the checks after it can show that the colour is
  // still the same object under a new name.
  AICustomColorHandle spot = Custom("Spot Red");
  Request([&] {
    ai::UnicodeString crimson("Crimson");
    ASSERT_EQ(swatches_->SetSwatchName(Swatch("Red"), &crimson), kNoErr);
  });
  EXPECT_EQ(Custom("Crimson"), spot);  // the swatch's custom colour takes the swatch's name
  // This takes back the rename alone. The appended swatch comes from the earlier request and keeps
  // its grey until the second Undo.
  ASSERT_EQ(document_->Undo(), kNoErr);
  EXPECT_EQ(Custom("Spot Red"), spot);
  AIColor color;
  ASSERT_EQ(swatches_->GetSwatchColor(appended, &color), kNoErr);
  EXPECT_EQ(color, (AIColor{kGrayColorKind, {0.5}}));

  ASSERT_EQ(document_->Undo(), kNoErr);
  EXPECT_EQ(SwatchNames(), (std::vector<std::string>{"[None]", "Red", "Blue", "Red too", "Dots", "Fade"}));
  ASSERT_EQ(document_->Redo(), kNoErr);
  EXPECT_EQ(SwatchNames().front(), "First");
  EXPECT_EQ(swatches_->GetSwatchColor(first, &color), kNoErr);  // the same object came back
}

TEST_F(HostColors, SwatchNamesAndColoursAreRefusedWhenTheDocumentCantHoldThem) {
  Open(kPaintedLayers, kPaintResources);
  AISwatchRef blue = Swatch("Blue");
  // An empty name, the name of another plain swatch and the name of a pattern swatch are all
  // turned down with the same error.
  for (const char* refused : {"", "Red", "Dots"}) {
    ai::UnicodeString name(refused);
    EXPECT_EQ(swatches_->SetSwatchName(blue, &name), kNameInUseErr) << refused;
  }
  const AIColor outOfRange{kRGBColorKind, {0, 2, 0}};
  // The handle points to a live object of the wrong kind, a swatch, so a mere test for null would
  // let it through.
  const AIColor deadCustom{kCustomColorKind, {}, reinterpret_cast<AICustomColorHandle>(blue), 0};
  const AIColor badTint{kCustomColorKind, {}, Custom("Sky"), 1.5};
  for (const AIColor& color : {outOfRange, deadCustom, badTint})
    EXPECT_EQ(swatches_->SetSwatchColor(blue, &color), kBadParameterErr);
  AISwatchRef none = nullptr;
  // Six swatches make 5 the last valid index. Here -1 is refused, although InsertNthSwatch takes
  // it to mean the end of the list.
  EXPECT_EQ(swatches_->GetNthSwatch(6, &none), kBadParameterErr);
  EXPECT_EQ(swatches_->GetNthSwatch(-1, &none), kBadParameterErr);

  // A global or spot swatch shares its name with its colour: a name another colour holds is refused.
  ai::UnicodeString sky("Sky");
  // No swatch is called "Sky", but a custom colour is, and renaming "Red" would rename its colour
  // as well. The line after this checks that the refusal left the colour's own name alone.
  EXPECT_EQ(swatches_->SetSwatchName(Swatch("Red"), &sky), kNameInUseErr);
  EXPECT_NE(Custom("Spot Red"), nullptr);

  ASSERT_EQ(swatches_->RemoveSwatch(blue), kNoErr);
  AIColor color;
  EXPECT_EQ(swatches_->GetSwatchColor(blue, &color), kInvalidHandleErr);
  EXPECT_EQ(swatches_->RemoveSwatch(blue), kInvalidHandleErr);
}

TEST_F(HostColors, FindingBySwatchColourTakesTheFirstAndAnyTintOfACustomColour) {
  Open(kPaintedLayers, kPaintResources);
  struct Case {
    AIColor color;
    const char* swatch;  // null: none found
  };
  // The search ignores the tint of a custom colour but compares the values of other colours: blue
  // at 0.5 doesn't match blue at 1. "Sky" is a custom colour of the document, yet no swatch holds
  // it, so it isn't found.
  const Case cases[] = {
      {{kCustomColorKind, {}, Custom("Spot Red"), 0.5}, "Red"},  // "Red too" holds this tint, but comes later
      {{kCustomColorKind, {}, Custom("Spot Red"), 0}, "Red"},
      {{kRGBColorKind, {0, 0, 1}}, "Blue"},
      {{kNoColorKind}, "[None]"},
      {{kRGBColorKind, {0, 0, 0.5}}, nullptr},
      {{kCustomColorKind, {}, Custom("Sky"), 0}, nullptr},
  };
  for (const Case& c : cases) {
    AISwatchRef found = nullptr;
    AIErr err = swatches_->FindSwatchByColor(&c.color, &found);
    if (c.swatch == nullptr) {
      EXPECT_EQ(err, kNotFoundErr);
      continue;
    }
    ASSERT_EQ(err, kNoErr) << c.swatch;
    EXPECT_EQ(found, Swatch(c.swatch));
  }
}

TEST_F(HostColors, ArtPaintsWithCustomColoursPatternsAndGradientsAndTheFormatKeepsThem) {
  DocumentObject& document = Open(kPaintedLayers, kPaintResources);
  AIPathStyle style;
  ASSERT_EQ(styles_->GetPathStyle(Named("p"), &style), kNoErr);
  EXPECT_EQ(style.fillColor, (AIColor{kCustomColorKind, {}, Custom("Sky"), 0.25}));
  // A null stroke in the file means that the stroke is off. On saving, the key is left out
  // altogether, as checked below.
  EXPECT_FALSE(style.strokeOn);
  ASSERT_EQ(styles_->GetPathStyle(Named("q"), &style), kNoErr);
  EXPECT_EQ(style.fillColor.kind, kPatternColorKind);
  EXPECT_NE(style.fillColor.pattern, nullptr);
  EXPECT_EQ(style.strokeColor.kind, kGradientColorKind);

  const std::string saved = host::io::WriteDocument(document);
  auto reread = host::io::ReadDocument(saved, "saved.json");
  // Writing, reading and writing again must give identical text, so anything the reader drops or
  // the writer orders differently shows up here.
  EXPECT_EQ(host::io::WriteDocument(*reread), saved);
  const nlohmann::json json = nlohmann::json::parse(saved);
  EXPECT_EQ(json["layers"][0]["art"][0]["fill"], nlohmann::json::parse(R"({"custom": "Sky", "tint": 0.25})"));
  EXPECT_FALSE(json["layers"][0]["art"][0].contains("stroke"));
  EXPECT_EQ(json["customColors"][0],
            nlohmann::json::parse(R"({"name": "Spot Red", "cmyk": [0, 1, 1, 0], "spot": true})"));
}

TEST(HostColorFormat, ColourFormsThatNameNothingOrBreakTheRangeAreRefused) {
  // This test has no fixture, so it resets the application itself.
  host::ResetApp();
  // The two strings leave the JSON open. Each case supplies the fill and closes what is still
  // open, or puts resources in between and its own layers at the end.
  const std::string head = R"({"format": "tolv-document", "version": 1, )";
  const std::string path = R"("layers": [{"art": [{"type": "path", "rect": [0, 1, 1, 0], "fill": )";
  // The full message is compared, including the place, which counts from 1: the first art of the
  // first layer is "layer 1, art 1". The Lab case uses 128, one more than the 127 that "Ink" is
  // allowed above.
  const DocumentRefusal refusals[] = {
      {head + path + R"({"custom": "Nope"}}]}]})", "doc.json: layer 1, art 1: \"fill\": no custom is named \"Nope\""},
      {head + R"("customColors": [{"name": "C", "cmyk": [0, 0, 0, 1]}], )" + path +
           R"({"custom": "C", "tint": 2}}]}]})",
       "doc.json: layer 1, art 1: \"fill\": \"tint\" runs from 0 to 1"},
      {head + path + R"({"pattern": "P", "rgb": [0, 0, 0]}}]}]})", "doc.json: layer 1, art 1: unknown key \"rgb\""},
      {head + R"("customColors": [{"name": "C", "cmyk": [0, 0, 0, 1], "rgb": [0, 0, 0]}], "layers": [{}]})",
       "doc.json: custom colour 1: give one of \"cmyk\", \"rgb\" or \"lab\""},
      {head + R"("customColors": [{"name": "C", "lab": [50, 0, 128]}], "layers": [{}]})",
       "doc.json: custom colour 1: \"lab\": values out of range"},
      {head + R"("gradients": [{"name": "G"}, {"name": "G"}], "layers": [{}]})",
       "doc.json: gradient 2: the name \"G\" is taken"},
  };
  ExpectRefused(refusals);
}

}  // namespace

namespace {

// Puts paint on a group, a path, a compound and a text, so the walk has to visit containers as
// well as their children. The second text continues the first one's thread and must add no colours
// of its own.
const char* kWalkedLayers = R"([{"name": "L", "art": [
  {"type": "group", "name": "g", "fill": {"gray": 0.5}, "children": [
    {"type": "path", "name": "p", "rect": [0, 10, 10, 0], "fill": {"custom": "Sky", "tint": 0.25}, "stroke": {"rgb": [0, 0, 1]}}]},
  {"type": "compound", "name": "c", "stroke": {"custom": "Sky"}, "children": [{"type": "path", "rect": [0, 1, 1, 0]}]},
  {"type": "text", "name": "t", "uuid": "t", "text": "T", "frame": [0, 0], "fill": {"custom": "Sky", "tint": 0.5}, "stroke": {"gray": 0.2}},
  {"type": "text", "name": "t2", "threadAfter": "t", "frame": [0, 20]}]}])";
const char* kWalkedResources =
    R"(, "customColors": [{"name": "Sky", "rgb": [0.2, 0.6, 1]}, {"name": "Sea", "cmyk": [1, 0, 0, 0]}],
  "symbols": [{"name": "S", "art": [{"type": "path", "rect": [0, 1, 1, 0], "fill": {"cmyk": [0, 0, 0, 1]}}]}])";

// By default nothing is changed or stopped: a null "from" matches no live custom colour, and the
// count of colours met is at least 1 when it is compared with stopAt.
struct Walk {
  std::vector<AIColor> met;
  AICustomColorHandle from = nullptr, to = nullptr;  // moves uses of one custom colour to another
  AIErr stopWith = kNoErr;
  size_t stopAt = 0;
};

// The colour is recorded before it is changed, so met holds what the document had, not what was
// written. stopAt counts from 1, as the colour is added first. Only the handle is replaced, which
// leaves the tint as it was.
void Walker(AIColor* color, void* data, AIErr* result, bool* changed) {
  Walk& walk = *static_cast<Walk*>(data);
  walk.met.push_back(*color);
  *result = walk.met.size() == walk.stopAt ? walk.stopWith : kNoErr;
  *changed = color->kind == kCustomColorKind && color->custom == walk.from;
  if (*changed) color->custom = walk.to;
}

TEST_F(HostColors, TheColourWalkMeetsEveryPaintAndWritesChangesUndoably) {
  Open(kWalkedLayers, kWalkedResources);
  Walk look;
  // Starts true, so the false checked below must come from the call.
  bool changed = true;
  ASSERT_EQ(styles_->WalkColors(nullptr, Walker, &look, 64, &changed), kNoErr);
  EXPECT_FALSE(changed);
  // With no art given, the walk covers the whole document and then the symbols' art. A container's
  // paint comes before its children's and a fill before a stroke. Art without a paint adds
  // nothing, so there are seven colours.
  const AIColor sky25{kCustomColorKind, {}, Custom("Sky"), 0.25}, sky{kCustomColorKind, {}, Custom("Sky"), 0};
  const AIColor sky50{kCustomColorKind, {}, Custom("Sky"), 0.5};
  // The characters of a thread are met once, at its first frame.
  EXPECT_EQ(look.met, (std::vector<AIColor>{{kGrayColorKind, {0.5}},
                                            sky25,
                                            {kRGBColorKind, {0, 0, 1}},
                                            sky,
                                            sky50,
                                            {kGrayColorKind, {0.2}},
                                            {kProcessColorKind, {0, 0, 0, 1}}}));

  Walk move;
  move.from = Custom("Sky");
  move.to = Custom("Sea");
  Request([&] { ASSERT_EQ(styles_->WalkColors(nullptr, Walker, &move, 0, &changed), kNoErr); });
  EXPECT_TRUE(changed);
  AIPathStyle style;
  ASSERT_EQ(styles_->GetPathStyle(Named("p"), &style), kNoErr);
  EXPECT_EQ(style.fillColor, (AIColor{kCustomColorKind, {}, Custom("Sea"), 0.25}));  // the tint stays
  const nlohmann::json moved = nlohmann::json::parse(host::io::WriteDocument(*host::App().documents.Current()));
  // The text's fill is saved in its characters rather than on the art, so this shows that the
  // change reached the characters too.
  EXPECT_EQ(moved["layers"][0]["art"][2]["characters"][0]["fill"],
            nlohmann::json::parse(R"({"custom": "Sea", "tint": 0.5})"));
  ASSERT_EQ(document_->Undo(), kNoErr);
  ASSERT_EQ(styles_->GetPathStyle(Named("p"), &style), kNoErr);
  EXPECT_EQ(style.fillColor, sky25);

  // Given one art, the walk stays within it: the compound has just its stroke, and its child has
  // no paint. The changed flag may be null.
  Walk one;
  ASSERT_EQ(styles_->WalkColors(Named("c"), Walker, &one, 0, nullptr), kNoErr);
  EXPECT_EQ(one.met, (std::vector<AIColor>{sky}));
}

// Fills and strokes past the first paint too: the walk meets and changes them, and their colours
// stay in use while they do.
TEST_F(HostColors, FurtherPaintFieldsAreWalkedAndKeepTheirColoursInUse) {
  // "Sky" appears only in the second and third paint fields. Code that looked at the first fill
  // alone would take the colour for unused and allow it to be deleted.
  Open(R"([{"name": "L", "art": [{"type": "path", "name": "p", "rect": [0, 10, 10, 0], "appearance": {"paintFields": [
         {"fill": {"gray": 0.5}}, {"fill": {"custom": "Sky"}}, {"stroke": {"custom": "Sky", "tint": 0.5}}]}}]}])",
       R"(, "customColors": [{"name": "Sky", "rgb": [0.2, 0.6, 1]}, {"name": "Sea", "cmyk": [1, 0, 0, 0]}])");
  EXPECT_EQ(custom_->DeleteCustomColor(Custom("Sky")), kResourceInUseErr);
  Walk move;
  move.from = Custom("Sky");
  move.to = Custom("Sea");
  Request([&] { ASSERT_EQ(styles_->WalkColors(nullptr, Walker, &move, 0, nullptr), kNoErr); });
  EXPECT_EQ(move.met.size(), 3U);
  const nlohmann::json saved = nlohmann::json::parse(host::io::WriteDocument(*host::App().documents.Current()));
  const nlohmann::json& fields = saved["layers"][0]["art"][0]["appearance"]["paintFields"];
  EXPECT_EQ(fields[1]["fill"], nlohmann::json::parse(R"({"custom": "Sea"})")) << fields;
  EXPECT_EQ(fields[2]["stroke"], nlohmann::json::parse(R"({"custom": "Sea", "tint": 0.5})")) << fields;
  // Use is judged by what is painted now: after the walk "Sea" can't be deleted and "Sky" can.
  EXPECT_EQ(custom_->DeleteCustomColor(Custom("Sea")), kResourceInUseErr);
  Request([&] { EXPECT_EQ(custom_->DeleteCustomColor(Custom("Sky")), kNoErr); });
}

// Colours that effect and stroke parameters keep as fill and stroke styles: the walk meets and
// changes them without touching art that shares the appearance, and they stay in use.
TEST_F(HostColors, ColoursHeldInEffectAndStrokeParametersAreWalkedAndStayInUse) {
  // One string serves both paths, so they start with equal appearances. It keeps "Sky" in a fill
  // style of an effect and, with a tint, in a stroke style nested inside an array, which a search
  // of the top-level parameters would miss.
  const std::string appearance = R"({"paintFields": [
      {"fill": {"gray": 0.5}, "effects": [{"name": "Inner Glow", "params": {"Color": {"fillStyle": {"color": {"custom": "Sky"}}}}}]},
      {"stroke": {"gray": 0}, "params": {"StrokeStyle": {"strokeStyle": {"color": {"gray": 0}, "width": 2}}}}],
    "postEffects": [{"name": "Drop Shadow", "params": {"Nested": {"array": [{"strokeStyle": {"color": {"custom": "Sky", "tint": 0.5}}}]}}}]})";
  Open(R"([{"name": "L", "art": [{"type": "path", "name": "p", "rect": [0, 10, 10, 0], "appearance": )" + appearance +
           R"(}, {"type": "path", "name": "q", "rect": [0, 10, 10, 0], "appearance": )" + appearance + "}]}]",
       R"(, "customColors": [{"name": "Sky", "rgb": [0.2, 0.6, 1]}, {"name": "Sea", "cmyk": [1, 0, 0, 0]}])");
  EXPECT_EQ(custom_->DeleteCustomColor(Custom("Sky")), kResourceInUseErr);
  const std::string before = host::io::WriteDocument(*host::App().documents.Current());

  Walk move;
  move.from = Custom("Sky");
  move.to = Custom("Sea");
  // Walks p alone, so that q can show below whether the change leaked into the appearance they
  // share.
  Request([&] { ASSERT_EQ(styles_->WalkColors(Named("p"), Walker, &move, 0, nullptr), kNoErr); });
  const AIColor black{kGrayColorKind, {0}};
  // Five colours: the fill and the stroke themselves, then those kept in parameters, namely the
  // glow's, the stroke style's and the shadow's. "Sky" is listed and not "Sea" because the walker
  // records each colour before changing it.
  EXPECT_EQ(move.met, (std::vector<AIColor>{{kGrayColorKind, {0.5}},
                                            black,
                                            {kCustomColorKind, {}, Custom("Sky"), 0},
                                            black,
                                            {kCustomColorKind, {}, Custom("Sky"), 0.5}}))
      << "paint fields first, then the held colours in paint order";
  const nlohmann::json saved = nlohmann::json::parse(host::io::WriteDocument(*host::App().documents.Current()));
  const nlohmann::json& p = saved["layers"][0]["art"][0]["appearance"];
  const nlohmann::json& q = saved["layers"][0]["art"][1]["appearance"];
  EXPECT_EQ(p["paintFields"][0]["effects"][0]["params"]["Color"]["fillStyle"]["color"],
            nlohmann::json::parse(R"({"custom": "Sea"})"));
  EXPECT_EQ(p["postEffects"][0]["params"]["Nested"]["array"][0]["strokeStyle"]["color"],
            nlohmann::json::parse(R"({"custom": "Sea", "tint": 0.5})"));
  EXPECT_EQ(q["paintFields"][0]["effects"][0]["params"]["Color"]["fillStyle"]["color"],
            nlohmann::json::parse(R"({"custom": "Sky"})"))
      << "the art that shares the appearance keeps its colours";
  ASSERT_EQ(document_->Undo(), kNoErr);
  // The whole saved text is compared, so the Undo must restore the parameters along with
  // everything else.
  EXPECT_EQ(host::io::WriteDocument(*host::App().documents.Current()), before);

  // The walk over the whole document also moves q, which still held "Sky". Only after that does
  // nothing use "Sky", and it can be deleted.
  Request([&] { ASSERT_EQ(styles_->WalkColors(nullptr, Walker, &move, 0, nullptr), kNoErr); });
  EXPECT_EQ(custom_->DeleteCustomColor(Custom("Sea")), kResourceInUseErr);
  Request([&] { EXPECT_EQ(custom_->DeleteCustomColor(Custom("Sky")), kNoErr); });
}

TEST_F(HostColors, TheColourWalkStopsAtTheWalkersErrorAndRefusesColoursTheDocumentCantHold) {
  Open(kWalkedLayers, kWalkedResources);
  Walk stopped;
  // Stops at the second of the seven colours. The walker's own error must come back unchanged from
  // WalkColors, and the walker must not be called again.
  stopped.stopAt = 2;
  stopped.stopWith = kCantHappenErr;
  EXPECT_EQ(styles_->WalkColors(nullptr, Walker, &stopped, 0, nullptr), kCantHappenErr);
  EXPECT_EQ(stopped.met.size(), 2u);

  Walk foreign;
  foreign.from = Custom("Sky");
  // A path's handle stands in for a custom colour. The host must check what the walker wrote
  // before storing it: the walk is refused and p keeps "Sky".
  foreign.to = reinterpret_cast<AICustomColorHandle>(Named("p"));
  EXPECT_EQ(styles_->WalkColors(nullptr, Walker, &foreign, 0, nullptr), kBadParameterErr);
  AIPathStyle style;
  ASSERT_EQ(styles_->GetPathStyle(Named("p"), &style), kNoErr);
  EXPECT_EQ(style.fillColor.custom, Custom("Sky"));

  EXPECT_EQ(styles_->WalkColors(nullptr, nullptr, nullptr, 0, nullptr), kBadParameterErr);
  const AIColorSuite* colors = Acquire<AIColorSuite>(kAIColorSuite);
  // Unlike the search for a swatch, equality takes the tint into account: 0.25 and 0.5 of "Sky"
  // are different colours. A null argument makes the answer false.
  const AIColor a{kCustomColorKind, {}, Custom("Sky"), 0.25}, b{kCustomColorKind, {}, Custom("Sky"), 0.5};
  EXPECT_TRUE(colors->EqualColors(&a, &a));
  EXPECT_FALSE(colors->EqualColors(&a, &b));
  EXPECT_FALSE(colors->EqualColors(&a, nullptr));
}

}  // namespace

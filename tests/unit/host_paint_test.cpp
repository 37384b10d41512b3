// The host's paint and document resources as a plug-in reaches them: path styles (read, write,
// refusals, undo), swatches, symbols and named art styles, and their handles once the document
// is gone.
#include "host_fixture.h"

#include <cmath>

#include "AIArtStyle.h"
#include "AIPathStyle.h"
#include "AISwatchList.h"
#include "AISymbol.h"

namespace {

// "p" has a fill and a stroke width but no "stroke", so it reads with the stroke off and a width
// of 2. "locked" and "t" are there for the refusals: art that may not change, and art without a
// path style.
const char* kPaintLayers = R"([{"name": "L", "art": [
  {"type": "path", "name": "p", "rect": [0, 10, 10, 0], "fill": {"rgb": [1, 0, 0]}, "strokeWidth": 2},
  {"type": "path", "name": "locked", "rect": [0, 10, 10, 0], "locked": true},
  {"type": "text", "name": "t", "text": "T", "frame": [0, 0]}]}])";

// Added to the document after its layers, hence the leading comma. "Hidden" stands between the two
// listed symbols, so "Moon" is at index 1 among the listed ones but at index 2 among all.
const char* kResources = R"(, "swatches": [{"name": "Red", "color": {"cmyk": [0, 1, 1, 0]}}, {"name": "[None]"}],
  "symbols": [{"name": "Star", "art": []}, {"name": "Hidden", "listed": false, "art": []}, {"name": "Moon", "art": []}],
  "artStyles": [{"name": "[Default]", "default": true}, {"name": "Shadow"}])";

class HostPaint : public HostDocumentTest {
 protected:
  const AIPathStyleSuite* styles_ = Acquire<AIPathStyleSuite>(kAIPathStyleSuite);
  const AISwatchListSuite* swatches_ = Acquire<AISwatchListSuite>(kAISwatchListSuite);
  const AISymbolSuite* symbols_ = Acquire<AISymbolSuite>(kAISymbolSuite);
  const AIArtStyleSuite* artStyles_ = Acquire<AIArtStyleSuite>(kAIArtStyleSuite);
};

// Checks nothing, so the tests can also build colours with channels out of range or not a number.
AIColor Process(double c, double m, double y, double k) { return {kProcessColorKind, {c, m, y, k}}; }

TEST_F(HostPaint, PathStylesAreReadAndWrittenWholeAndUndoneExactly) {
  Open(kPaintLayers);
  AIArtHandle path = Named("p");
  AIPathStyle style;
  ASSERT_EQ(styles_->GetPathStyle(path, &style), kNoErr);
  EXPECT_TRUE(style.fillOn);
  EXPECT_EQ(style.fillColor, (AIColor{kRGBColorKind, {1, 0, 0, 0}}));
  EXPECT_FALSE(style.strokeOn);
  EXPECT_EQ(style.strokeWidth, 2);

  const AIColor blue = Process(1, 0, 0, 0);
  // The last argument picks the stroke rather than the fill. The call also turns the stroke on in
  // `style`, which SetPathStyle below then writes to the art.
  ASSERT_EQ(styles_->SetPathStyleColor(path, &style, &blue, true), kNoErr);
  EXPECT_TRUE(style.strokeOn);
  EXPECT_EQ(style.strokeColor, blue);
  // `style` still holds red here. The comparison after reading back expects an empty fill colour,
  // so a colour doesn't outlast a fill that is turned off.
  style.fillOn = false;
  // The write is a request of its own, which makes it the one step that Undo takes back below.
  Request([&] { ASSERT_EQ(styles_->SetPathStyle(path, &style), kNoErr); });
  AIPathStyle written;
  ASSERT_EQ(styles_->GetPathStyle(path, &written), kNoErr);
  EXPECT_EQ(written, (AIPathStyle{false, {}, true, blue, 2, false}));

  ASSERT_EQ(document_->Undo(), kNoErr);
  ASSERT_EQ(styles_->GetPathStyle(path, &written), kNoErr);
  // The red that the write dropped has to come back from the history, since the written style no
  // longer had it.
  EXPECT_EQ(written.fillColor, (AIColor{kRGBColorKind, {1, 0, 0, 0}}));
  EXPECT_FALSE(written.strokeOn);
}

TEST_F(HostPaint, StylesTheHostCantHoldAreRefusedAndLeaveTheArtAlone) {
  Open(kPaintLayers);
  AIArtHandle path = Named("p");
  AIPathStyle original;
  ASSERT_EQ(styles_->GetPathStyle(path, &original), kNoErr);
  struct Case {
    const char* what;
    AIPathStyle style;
  };
  // One thing is wrong in each style, and the paint that isn't under test is off with a valid
  // default. NAN needs its own case because it compares false with everything: a check for "below
  // 0 or above 1" alone would let it pass.
  const Case cases[] = {
      {"pattern colour", {true, {kPatternColorKind, {}}, false, {}, 1, false}},
      {"channel above 1", {true, Process(0, 1.5, 0, 0), false, {}, 1, false}},
      {"channel not a number", {false, {}, true, Process(NAN, 0, 0, 0), 1, false}},
      {"negative width", {false, {}, true, Process(0, 0, 0, 1), -1, false}},
      {"infinite width", {false, {}, true, Process(0, 0, 0, 1), INFINITY, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(styles_->SetPathStyle(path, &c.style), kBadParameterErr);
  }
  // A pattern colour is refused already when it is put into a style, not just when the style is
  // written.
  const AIColor pattern{kPatternColorKind, {}};
  AIPathStyle style = original;
  EXPECT_EQ(styles_->SetPathStyleColor(path, &style, &pattern, false), kBadParameterErr);
  // `original` was read from "p" and is a valid style, so the lock is the reason for this refusal.
  EXPECT_EQ(styles_->SetPathStyle(Named("locked"), &original), kArtLockedErr);
  EXPECT_EQ(styles_->GetPathStyle(Named("t"), &style), kBadParameterErr);
  ASSERT_EQ(styles_->GetPathStyle(path, &style), kNoErr);
  // Compared after the whole series of refusals, so a style that was written in part before its
  // refusal would show up here.
  EXPECT_EQ(style, original);
}

TEST_F(HostPaint, SwatchesSymbolsAndNamedStylesOfTheCurrentDocument) {
  Open(kPaintLayers, kResources);
  AISwatchRef swatch = nullptr;
  // Names are matched by letter case: "red" doesn't find "Red".
  const ai::UnicodeString red("Red"), lowerRed("red"), none("[None]");
  EXPECT_EQ(swatches_->FindSwatchByName(&lowerRed, &swatch), kNotFoundErr);
  ASSERT_EQ(swatches_->FindSwatchByName(&red, &swatch), kNoErr);
  AIColor color;
  ASSERT_EQ(swatches_->GetSwatchColor(swatch, &color), kNoErr);
  EXPECT_EQ(color, Process(0, 1, 1, 0));
  // A swatch without a colour is still found. `color` holds the process colour of "Red" until
  // then, so kNoColorKind must come from this call.
  AISwatchRef empty = nullptr;
  ASSERT_EQ(swatches_->FindSwatchByName(&none, &empty), kNoErr);
  ASSERT_EQ(swatches_->GetSwatchColor(empty, &color), kNoErr);
  EXPECT_EQ(color.kind, kNoColorKind);

  int32_t listed = 0, all = 0;
  // The flag says whether unlisted symbols count too: 2 are listed, and "Hidden" makes 3.
  ASSERT_EQ(symbols_->CountSymbols(&listed, false), kNoErr);
  ASSERT_EQ(symbols_->CountSymbols(&all, true), kNoErr);
  EXPECT_EQ(listed, 2);
  EXPECT_EQ(all, 3);
  AISymbolHandle symbol = nullptr;
  ai::UnicodeString name;
  // The index counts within the listing the flag chooses. Without unlisted symbols, 0 is "Star"
  // and 1 is "Moon", so 2 is past the end although the document holds three symbols.
  ASSERT_EQ(symbols_->GetNthSymbol(1, &symbol, false), kNoErr);
  ASSERT_EQ(symbols_->GetSymbolName(symbol, &name), kNoErr);
  EXPECT_EQ(name.as_UTF8(), "Moon");
  EXPECT_EQ(symbols_->GetNthSymbol(2, &symbol, false), kBadParameterErr);

  int32_t styles = 0;
  ASSERT_EQ(artStyles_->CountNamedArtStyles(&styles), kNoErr);
  ASSERT_EQ(styles, 2);
  AIArtStyleHandle style = nullptr;
  bool isDefault = false;
  ASSERT_EQ(artStyles_->GetNthNamedArtStyle(0, &style), kNoErr);
  ASSERT_EQ(artStyles_->GetArtStyleName(style, &name, &isDefault), kNoErr);
  EXPECT_EQ(name.as_UTF8(), "[Default]");
  EXPECT_TRUE(isDefault);

  // Handles of a closed document are answered as invalid, never read.
  host::App().documents.CloseAll();
  EXPECT_EQ(swatches_->GetSwatchColor(swatch, &color), kInvalidHandleErr);
  EXPECT_EQ(symbols_->GetSymbolName(symbol, &name), kInvalidHandleErr);
  EXPECT_EQ(artStyles_->GetArtStyleName(style, &name, &isDefault), kInvalidHandleErr);
  // This call takes no symbol handle, so what it reports is the lack of a document and not an
  // invalid handle.
  EXPECT_EQ(symbols_->CountSymbols(&all, true), kNoDocumentErr);
}

}  // namespace

// Document-wide expansion: envelopes and symbol instances into plain art (a symbol placed in a
// symbol comes out in a later pass), text frames into their outlines; checked on the art tree,
// on where the new art sits, and on the saved document for what must not change.
#include "art/Expansion.h"

#include "AIArtConverter.h"
#include "AIArtStyle.h"
#include "AIDocument.h"
#include "AIEnvelope.h"
#include "AIExpand.h"
#include "art_structure_fixture.h"
#include "io/NativeFormat.h"

namespace {

// "Outer" is twice the size of its art where it is placed, and holds an instance of "Inner".
const char* kExpansionLayers = R"([{"art": [
  {"type": "group", "name": "env", "envelope": true, "children": [
    {"type": "path", "name": "inside", "rect": [0, 10, 10, 0]}]},
  {"type": "symbol", "name": "outer", "symbol": "Outer", "rect": [100, 40, 140, 0], "matrix": [1, 0, 0, 1, 5, 5]},
  {"type": "text", "name": "label", "text": "l", "frame": [300, 200]}]}])";
const char* kExpansionSymbols = R"(, "symbols": [
  {"name": "Outer", "art": [
    {"type": "path", "name": "square", "rect": [0, 10, 10, 0]},
    {"type": "symbol", "name": "nested", "symbol": "Inner", "rect": [10, 20, 20, 10]}]},
  {"name": "Inner", "art": [{"type": "path", "name": "dot", "rect": [0, 1, 1, 0]}]}])";

class ExpansionTest : public ArtStructureTest {
 protected:
  void SetUp() override {
    PluginDocumentTest::SetUp();
    Open(kExpansionLayers, kExpansionSymbols);
  }

  static AIRealRect Bounds(AIArtHandle art) {
    AIRealRect bounds{};
    EXPECT_EQ(sAIArt->GetArtTransformBounds(art, nullptr, kNoStrokeBounds, &bounds), kNoErr);
    return bounds;
  }

  // The layer's art at a place, front-most first.
  static AIArtHandle Nth(int index) {
    AILayerHandle layer = nullptr;
    sAILayer->GetNthLayer(0, &layer);
    AIArtHandle art = nullptr;
    sAIArt->GetFirstArtOfLayer(layer, &art);
    sAIArt->GetArtFirstChild(art, &art);
    for (; index > 0 && art != nullptr; --index) sAIArt->GetArtSibling(art, &art);
    return art;
  }

  static bool IsEnvelope(AIArtHandle art) {
    bool envelope = true;
    EXPECT_EQ(sAIEnvelope->IsEnvelope(art, &envelope), kNoErr);
    return envelope;
  }
};

TEST_F(ExpansionTest, EnvelopesAndNestedSymbolsBecomePlainArtWhereTheyWere) {
  const AIRealRect instance = Bounds(Named("outer"));
  ASSERT_TRUE(IsEnvelope(Named("env")));

  EXPECT_TRUE(ExpandEnvelopesAndSymbols());
  EXPECT_EQ(Layer(), "env(inside) ?(square ?(dot)) label");
  EXPECT_FALSE(IsEnvelope(Named("env")));
  EXPECT_EQ(Bounds(Named("inside")), (AIRealRect{0, 10, 10, 0}));
  EXPECT_EQ(Bounds(Nth(1)), instance);
  EXPECT_EQ(Bounds(Named("square")), (AIRealRect{105, 25, 125, 5}));
  EXPECT_EQ(Bounds(Named("dot")), (AIRealRect{125, 45, 145, 25}));
}

// DejaVu Sans at 12 pt: "l" is one bar about 1.1 wide from x + 1.1, 9.1 high on the baseline.
TEST_F(ExpansionTest, TextFramesBecomeTheirOutlines) {
  const AIArtHandle label = Named("label");
  EXPECT_TRUE(ExpandTexts());
  EXPECT_FALSE(Alive(label));
  EXPECT_EQ(Layer(), "env(inside) outer ?(?(?))");
  int16_t type = kUnknownArt;
  AIArtHandle glyph = nullptr;
  ASSERT_EQ(sAIArt->GetArtFirstChild(Nth(2), &glyph), kNoErr);
  ASSERT_EQ(sAIArt->GetArtType(glyph, &type), kNoErr);
  EXPECT_EQ(type, kCompoundPathArt);
  const AIRealRect outline = Bounds(Nth(2));
  EXPECT_NEAR(outline.left, 301.1, 0.3);
  EXPECT_NEAR(outline.right, 302.2, 0.3);
  EXPECT_NEAR(outline.top, 209.1, 0.3);
  EXPECT_NEAR(outline.bottom, 200, 0.3);
}

TEST_F(ExpansionTest, AnEmptyDocumentStaysAsItIs) {
  Open(R"([{"art": []}])");
  const std::string before = Saved();
  EXPECT_TRUE(ExpandEnvelopesAndSymbols());
  EXPECT_TRUE(ExpandTexts());
  EXPECT_EQ(Saved(), before);
}

TEST_F(ExpansionTest, UndoBringsTheDocumentBack) {
  ExpectUndoAndRedo([] {
    ExpandEnvelopesAndSymbols();
    ExpandTexts();
  });
}

// Styled art goes in place once, for the frame it was made for; art that draws itself is its own.
TEST_F(ExpansionTest, StyledArtReplacesOnlyItsOwnFrameAndOnlyOnce) {
  AIArtHandle styled = nullptr;
  ASSERT_EQ(sAIArtStyle->GetStyledArt(Named("inside"), &styled), kNoErr);
  EXPECT_EQ(styled, Named("inside"));
  EXPECT_EQ(sAIArtConverter->ReplaceArtWithStyledArt(Named("inside")), kInvalidHandleErr);

  ASSERT_EQ(sAIArtStyle->GetStyledArt(Named("label"), &styled), kNoErr);
  ASSERT_NE(styled, nullptr);
  EXPECT_FALSE(Alive(styled)) << "styled art stays out of the art tree";
  EXPECT_EQ(Layer(), "env(inside) outer label");
  EXPECT_EQ(sAIArtConverter->ReplaceArtWithStyledArt(styled), kNoErr);
  EXPECT_EQ(sAIArtConverter->ReplaceArtWithStyledArt(styled), kInvalidHandleErr);
  EXPECT_EQ(Layer(), "env(inside) outer ?(?(?))");
}

// Expansion of art the flags don't name changes nothing; instances that can't be expanded stay
// whole, and the document-wide pass still ends.
TEST_F(ExpansionTest, ExpandChangesOnlyWhatItCanAndIsAskedTo) {
  Open(R"([{"art": [
    {"type": "group", "name": "env", "envelope": true, "children": [{"type": "path", "rect": [0, 1, 1, 0]}]},
    {"type": "symbol", "name": "plain", "symbol": "Inner", "rect": [0, 1, 1, 0]},
    {"type": "symbol", "name": "missing", "symbol": "Inner", "rect": [0, 1, 1, 0]},
    {"type": "symbol", "name": "loop", "symbol": "Loop", "rect": [0, 1, 1, 0]},
    {"type": "symbol", "name": "locked", "symbol": "Inner", "rect": [0, 1, 1, 0], "locked": true},
    {"type": "text", "name": "label", "text": "l", "frame": [300, 200]}]}])",
       R"(, "symbols": [{"name": "Inner", "art": [{"type": "path", "rect": [0, 1, 1, 0]}]},
                       {"name": "Loop", "art": [{"type": "group", "children": [
                         {"type": "symbol", "symbol": "Inner", "rect": [0, 1, 1, 0]}]}]}])");
  // No document brings in an instance of no symbol or a symbol showing itself: made by hand.
  host::ObjectOf(Named("missing"))->As<host::SymbolContent>().symbol = "Nowhere";
  const SymbolObject* loop = host::App().documents.Current()->symbols.Find("Loop");
  loop->definition->firstChild->firstChild->As<host::SymbolContent>().symbol = "Loop";
  const struct {
    const char* art;
    int32_t flags;
    AIErr expected;
  } cases[] = {
      {"env", kExpandSymbolInstances | kExpandLockedArt, kNoErr},
      {"plain", kExpandEnvelopes | kExpandLockedArt, kNoErr},
      {"label", kExpandEnvelopes | kExpandSymbolInstances, kNoErr},
      {"missing", kExpandSymbolInstances, kNotFoundErr},
      {"loop", kExpandSymbolInstances, kBadParameterErr},
      {"locked", kExpandSymbolInstances, kArtLockedErr},
  };
  const std::string before = Saved();
  for (const auto& c : cases) {
    EXPECT_EQ(sAIExpand->Expand(Named(c.art), c.flags, 2), c.expected) << c.art;
    EXPECT_EQ(Saved(), before) << c.art;
  }

  // The document-wide pass expands locked art too; the other two can't be expanded and stay.
  EXPECT_TRUE(ExpandEnvelopesAndSymbols());
  EXPECT_EQ(Layer(), "env(?) ?(?) missing loop ?(?) label");
}

}  // namespace

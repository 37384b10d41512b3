// Art turned into a symbol with an instance in its place: where the instance stands, what the
// symbol is called, undo, and the symbol suite's naming rules that the helper relies on.
#include "art/ArtSymbols.h"

#include "AIArt.h"
#include "AIDocument.h"
#include "AIExpand.h"
#include "AISymbol.h"
#include "plugin_file_path_fixture.h"

namespace {

// The ring's stroke, 4 wide, makes the visible bounds of badge 2 larger on each side than the
// geometric ones: 8..42 across and 18..52 up. That lets the first test tell the two kinds of
// bounds apart.
const char* kSymbolLayers = R"([{"art": [
  {"type": "group", "name": "badge", "children": [
    {"type": "path", "name": "ring", "rect": [10, 50, 40, 20], "stroke": {"gray": 0}, "strokeWidth": 4},
    {"type": "path", "name": "dot", "rect": [20, 40, 30, 30]}]},
  {"type": "path", "name": "pinned", "rect": [0, 5, 5, 0], "locked": true},
  {"type": "symbol", "name": "old", "symbol": "Star", "rect": [0, 10, 10, 0]}]}])";
const char* kStarSymbol = R"(, "symbols": [{"name": "Star", "art": [{"type": "path", "rect": [0, 10, 10, 0]}]}])";

// Opens a document that already owns the symbol Star and an instance of it, so a new symbol is
// always judged beside an existing one.
class ArtSymbolsTest : public PluginFilePathTest {
 protected:
  void SetUp() override {
    PluginFilePathTest::SetUp();
    Open(kSymbolLayers, kStarSymbol);
  }

  // Measures without a transform. If the call fails, the check is recorded and the rectangle stays
  // zero.
  static AIRealRect Bounds(AIArtHandle art, int32_t flags) {
    AIRealRect bounds{};
    EXPECT_EQ(sAIArt->GetArtTransformBounds(art, nullptr, flags, &bounds), kNoErr);
    return bounds;
  }

  // Names in the host's order. Both calls get the same flag, so the count and the indices refer to
  // the same list.
  static std::vector<std::string> SymbolNames() {
    int32_t count = 0;
    sAISymbol->CountSymbols(&count, true);
    std::vector<std::string> names;
    for (int32_t i = 0; i < count; ++i) {
      AISymbolHandle symbol = nullptr;
      ai::UnicodeString name;
      sAISymbol->GetNthSymbol(i, &symbol, true);
      sAISymbol->GetSymbolName(symbol, &name);
      names.push_back(name.as_UTF8());
    }
    return names;
  }
};

void ExpectRectDoubleEqual(const AIRealRect& actual, const AIRealRect& expected) {
  EXPECT_DOUBLE_EQ(actual.left, expected.left);
  EXPECT_DOUBLE_EQ(actual.top, expected.top);
  EXPECT_DOUBLE_EQ(actual.right, expected.right);
  EXPECT_DOUBLE_EQ(actual.bottom, expected.bottom);
}

TEST_F(ArtSymbolsTest, AnInstanceTakesTheArtsPlaceAndExpandsBackToTheSameArt) {
  AIArtHandle art = Named("badge");
  // Both bounds are read first, because the call below disposes of the art.
  const AIRealRect geometric = Bounds(art, kNoStrokeBounds);
  const AIRealRect visible = Bounds(art, kVisibleBounds);

  // The handle is passed in and changed: on success art names the new instance, and the old group
  // is gone.
  ASSERT_TRUE(CreateNewSymbol(art, "Badge", ai::FilePath()));
  EXPECT_EQ(Named("badge"), nullptr) << "the art is disposed of";
  int16_t type = 0;
  ASSERT_EQ(sAIArt->GetArtType(art, &type), kNoErr);
  EXPECT_EQ(type, kSymbolArt);
  ExpectRectDoubleEqual(Bounds(art, kNoStrokeBounds), geometric);
  EXPECT_EQ(SymbolNames(), (std::vector<std::string>{"Star", "Badge"}));

  ASSERT_EQ(sAIExpand->Expand(art, kExpandSymbolInstances, 0), kNoErr);
  // Expanding replaces the instance, so its handle is no use here. The group that came out is
  // found as the parent of ring.
  const AIArtHandle instance = host::HandleOf<AIArtOpaque>(host::ObjectOf(Named("ring"))->parent);
  ExpectRectDoubleEqual(Bounds(instance, kVisibleBounds), visible);
  ExpectRectDoubleEqual(Bounds(Named("dot"), kNoStrokeBounds), {20, 40, 30, 30});
}

// A given name comes first, then the file's name without folder and extension, then whatever the
// host has chosen.
TEST_F(ArtSymbolsTest, TheSymbolIsNamedAfterTheFileWhenNoNameIsGiven) {
  const ai::FilePath brand(ai::UnicodeString("/art/Brand Mark.svg"), true, false);
  const struct {
    const char* name;
    ai::FilePath file;
    const char* expected;
    bool made;
  } cases[] = {
      {"Logo", brand, "Logo", true},
      {"", brand, "Brand Mark", true},
      {"", ai::FilePath(), "New Symbol", true},  // neither: the host's name stays
      {"Star", brand, "New Symbol 1", true},     // taken: the host's free name stays
  };
  // The cases share one document and their order matters: the third leaves a symbol called "New
  // Symbol", so the fourth, refused the name Star, ends up with "New Symbol 1".
  for (const auto& c : cases) {
    AIArtHandle art = nullptr;
    // A new empty group for each case, since the one before has been replaced by its instance.
    ASSERT_EQ(sAIArt->NewArt(kGroupArt, kPlaceAboveAll, nullptr, &art), kNoErr);
    const AIArtHandle made = art;
    EXPECT_EQ(CreateNewSymbol(art, c.name, c.file), c.made) << c.expected;
    EXPECT_EQ(SymbolNames().back(), c.expected);
    if (!c.made) {
      EXPECT_EQ(art, made);
    }
  }
}

TEST_F(ArtSymbolsTest, UndoBringsTheDocumentBack) {
  AIArtHandle art = Named("badge");
  // art is captured by reference because the call changes it. The expectation inside the lambda
  // makes sure there was a change to undo.
  ExpectUndoAndRedo([&] { EXPECT_TRUE(CreateNewSymbol(art, "Badge", ai::FilePath())); });
}

TEST_F(ArtSymbolsTest, ArtThatCannotBeDisposedOfIsKept) {
  AIArtHandle art = Named("pinned");
  // The symbol is made before the art is disposed of, and locked art refuses that last step. The
  // symbol then has to be removed, and art must still name the original.
  EXPECT_FALSE(CreateNewSymbol(art, "Pin", ai::FilePath()));
  EXPECT_EQ(art, Named("pinned"));
  EXPECT_EQ(SymbolNames(), std::vector<std::string>{"Star"}) << "the new symbol is taken out again";
}

TEST_F(ArtSymbolsTest, RenamingASymbolRenamesItsInstances) {
  AISymbolHandle star = nullptr;
  ASSERT_EQ(sAISymbol->GetNthSymbol(0, &star, true), kNoErr);
  const ai::UnicodeString comet("Comet");
  ASSERT_EQ(sAISymbol->SetSymbolName(star, &comet), kNoErr);
  // The instance refers to its symbol by name. If the rename did not reach it, it would still say
  // Star and the expansion below could not find its symbol.
  EXPECT_EQ(host::ObjectOf(Named("old"))->As<host::SymbolContent>().symbol, "Comet");
  EXPECT_EQ(sAIExpand->Expand(Named("old"), kExpandSymbolInstances, 0), kNoErr) << "the instance still finds it";
}

}  // namespace

// Artboards as whole lists: boards by range text, replacing every board, the art on each board.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "AIArtboard.h"
#include "AIArtboardRange.h"
#include "art/ArtKeys.h"
#include "art/ArtSelection.h"
#include "art/ArtboardHelpers.h"
#include "plugin_document_fixture.h"

namespace {

// The boards are 100 wide with gaps of 100 between them, so art can also lie on no board. The left
// edges 0, 200 and 400 tell them apart.
const char* kThreeBoards = R"(, "artboards": [
  {"name": "A", "rect": [0, 100, 100, 0]}, {"name": "B", "rect": [200, 100, 300, 0]},
  {"name": "C", "rect": [400, 100, 500, 0]}])";

// A name and a left edge are enough to recognise a board in these tests, and PrintTo makes
// failures read like "B@200".
struct Board {
  std::string name;
  double left;
  friend bool operator==(const Board&, const Board&) = default;
  friend void PrintTo(const Board& board, std::ostream* out) { *out << board.name << '@' << board.left; }
};

// Reads the properties alone, so it also works for boards of a document that has since been
// replaced.
std::vector<Board> Described(const std::vector<ai::ArtboardProperties>& boards) {
  std::vector<Board> described;
  for (const ai::ArtboardProperties& properties : boards) {
    ai::UnicodeString name;
    AIRealRect rect;
    EXPECT_EQ(properties.GetName(name), kNoErr);
    EXPECT_EQ(properties.GetPosition(rect), kNoErr);
    described.push_back({name.as_UTF8(), rect.left});
  }
  return described;
}

// An empty range text stands for every board.
std::vector<Board> CurrentBoards() { return Described(GetArtboardsFromCurDocument("")); }

using ArtboardHelpersTest = PluginDocumentTest;

// Numbers count from 1 and the written order is kept, so "3,1-2" gives C, A, B. One bad part
// spoils the whole text: "2-4" gives nothing rather than B and C. Backward ranges, blanks and a
// trailing comma are refused too, as is a number too large for 32 bits.
TEST_F(ArtboardHelpersTest, RangeTextsNameBoardsInTheirOrder) {
  Open(R"([{"art": []}])", kThreeBoards);
  const Board a{"A", 0}, b{"B", 200}, c{"C", 400};
  struct Case {
    std::string text;
    std::vector<Board> boards;
  };
  const Case cases[] = {
      {"", {a, b, c}}, {"2", {b}},   {"1,3", {a, c}}, {"2-3", {b, c}},     {"3,1-2", {c, a, b}},
      {"x", {}},       {"0", {}},    {"4", {}},       {"2-4", {}},         {"3-2", {}},
      {"1,", {}},      {"1, 2", {}}, {"-1", {}},      {"99999999999", {}},
  };
  for (const Case& test : cases)
    EXPECT_EQ(Described(GetArtboardsFromCurDocument(test.text)), test.boards) << '"' << test.text << '"';
}

TEST_F(ArtboardHelpersTest, AHostRangeKeepsItsIndicesAndTellsWhenTheyAreGone) {
  Open(R"([{"art": []}])", kThreeBoards);
  const ai::UnicodeString text("3,1");
  AIArtboardRangeHandle range = nullptr;
  ASSERT_EQ(sAIArtboardRange->CreateRange(nullptr, &text, &range), kNoErr);
  AIArtboardRangeIterator iterator = nullptr;
  ASSERT_EQ(sAIArtboardRange->NewIterator(range, &iterator), kNoErr);
  ASSERT_EQ(sAIArtboardRange->DisposeRange(range), kNoErr);  // the iterator keeps it

  // Indices count from 0 here, so this deletes C, the board that "3" in the range stands for.
  ASSERT_EQ(sAIArtboard->DeleteArtboards(2, 2), kNoErr);
  int32_t index = -1;
  ASSERT_EQ(sAIArtboardRange->NextIndex(iterator, &index), kNoErr);
  // The indices were settled when the range was made from "3,1". The iterator still gives 2 and
  // then 0, although index 2 no longer names a board.
  EXPECT_EQ(index, 2);
  ASSERT_EQ(sAIArtboardRange->NextIndex(iterator, &index), kNoErr);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(sAIArtboardRange->NextIndex(iterator, &index), kArtboardRangeEndErr);
  EXPECT_EQ(sAIArtboardRange->DisposeIterator(iterator), kNoErr);
  // The first call ended the handle's life, so a second one is refused.
  EXPECT_EQ(sAIArtboardRange->DisposeIterator(iterator), kInvalidHandleErr);

  ASSERT_EQ(sAIArtboardRange->CreateRange(nullptr, &text, &range), kBadParameterErr);  // board 3 is gone
  const ai::UnicodeString second("2");
  ASSERT_EQ(sAIArtboardRange->CreateRange(nullptr, &second, &range), kNoErr);
  EXPECT_EQ(sAIArtboardRange->CheckRange(range), kNoErr);
  // Takes B away and leaves one board. The range made from "2" then points past the end, which
  // CheckRange reports; it can still be disposed of.
  ASSERT_EQ(sAIArtboard->DeleteArtboards(1, 1), kNoErr);
  EXPECT_EQ(sAIArtboardRange->CheckRange(range), kBadParameterErr);
  EXPECT_EQ(sAIArtboardRange->DisposeRange(range), kNoErr);
}

TEST_F(ArtboardHelpersTest, CopyingLeavesExactlyTheGivenBoardsAndUndoes) {
  Open(R"([{"art": []}])", R"(, "artboards": [
    {"name": "P", "rect": [10, 50, 60, 0]}, {"name": "Q", "rect": [70, 50, 90, 0]}])");
  // These are copies of the properties, so they stay usable after other documents are opened
  // below.
  const std::vector<ai::ArtboardProperties> given = GetArtboardsFromCurDocument("");
  EXPECT_FALSE(CopyArtboardsToCurDocument({}));

  // Starts once with more boards than are given and once with fewer, so that both surplus boards
  // and a missing one are covered.
  for (const char* boards : {kThreeBoards, R"(, "artboards": [{"name": "A", "rect": [0, 100, 100, 0]}])"}) {
    Open(R"([{"art": []}])", boards);
    ExpectUndoAndRedo([&] { EXPECT_TRUE(CopyArtboardsToCurDocument(given)); });
    EXPECT_EQ(CurrentBoards(), (std::vector<Board>{{"P", 10}, {"Q", 70}})) << boards;
  }

  // A refused second insert is a failure, though the kept board could still be deleted.
  Open(R"([{"art": []}])", kThreeBoards);
  // The first insert goes through and the second is refused. The call must then report failure,
  // not success with one board too few.
  host::App().faults.Add({"AI Artboard Suite", "InsertArtboard", kCantHappenErr, 1});
  EXPECT_FALSE(CopyArtboardsToCurDocument(given));
}

// The centre of the bounds decides, not overlap. between spans 80 to 240 and touches A and B, but
// its centre at 160 lies in the gap. groupOnC spans 210 to 720, so its centre at 465 is on C
// although neither child is; the children are not listed separately.
TEST_F(ArtboardHelpersTest, TopObjectsGoToTheBoardTheirCentreLiesOn) {
  Open(R"([{"art": [
    {"type": "path", "name": "onA", "rect": [10, 60, 50, 20]},
    {"type": "path", "name": "alsoOnA", "rect": [60, 90, 90, 80]},
    {"type": "path", "name": "between", "rect": [80, 50, 240, 40]},
    {"type": "group", "name": "groupOnC", "children": [
      {"type": "path", "name": "childOnB", "rect": [210, 60, 220, 50]},
      {"type": "path", "name": "farChild", "rect": [700, 60, 720, 50]}]}
  ]}])",
       kThreeBoards);
  const std::vector<std::vector<std::string>> expected = {{"alsoOnA", "onA"}, {}, {"groupOnC"}};

  const std::vector<ArtList> perBoard = GetArtFromAllArtboards();
  ASSERT_EQ(perBoard.size(), expected.size());
  for (size_t board = 0; board < perBoard.size(); ++board) {
    std::vector<std::string> names;
    std::vector<ArtKey> keys;
    for (AIArtHandle art : perBoard[board]) {
      names.push_back(host::ObjectOf(art)->name);
      keys.push_back(ArtCRC(art));
    }
    // The order within a board is not part of the check, so the names are sorted. The keys were
    // collected alongside and do not depend on it.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, expected[board]) << "board " << board;
    // The board's key set selects its own art and nothing else.
    const ArtKeySet onBoard(keys);
    for (const char* name : {"onA", "alsoOnA", "between", "groupOnC"}) {
      const bool listed = std::count(names.begin(), names.end(), name) != 0;
      // between is on no board, so it must be refused by all three key sets, the empty one of B
      // included.
      EXPECT_EQ(GetArtSelected(Named(name), onBoard), listed) << name << " on board " << board;
    }
  }
}

}  // namespace

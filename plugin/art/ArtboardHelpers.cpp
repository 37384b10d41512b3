/*
 * Reads artboards by a range text, replaces the current document's boards with given ones, and
 * sorts the topmost art by the board it lies on. ArtboardRangeIndexes turns the text into the
 * indices GetArtboardsFromCurDocument looks up, and the properties it returns are in the form
 * CopyArtboardsToCurDocument inserts. A board list must be opened successfully before it is read
 * or changed.
 */
#include "ArtboardHelpers.h"

#include "AIArtboardRange.h"
#include "AIDocument.h"
#include "AIRealMath.h"
#include "ArtBounds.h"
#include "LayerLookups.h"

namespace {

// The indices the iterator hands out, in its order.
std::vector<int32_t> IndexesOf(AIArtboardRangeHandle range) {
  int32_t count = 0;
  if (sAIArtboardRange->CheckRange(range) != kNoErr) return {};
  if (sAIArtboardRange->GetCount(range, &count) != kNoErr || count == 0) return {};
  AIArtboardRangeIterator iterator = nullptr;
  if (sAIArtboardRange->NewIterator(range, &iterator) != kNoErr || iterator == nullptr) return {};
  std::vector<int32_t> indexes;
  // Any result but success ends the loop, so an error midway keeps the indices read so far.
  int32_t index = 0;
  while (sAIArtboardRange->NextIndex(iterator, &index) == kNoErr) indexes.push_back(index);
  sAIArtboardRange->DisposeIterator(iterator);
  return indexes;
}

// The count of an open list; 0 when it cannot be read.
int32_t CountOf(const ai::ArtboardList& list) {
  int32_t count = 0;
  if (list.GetCount(count) != kNoErr) return 0;
  return count;
}

// Inserts the boards from position 0 on; false at the first refused insert.
bool InsertAll(ai::ArtboardList& list, const std::vector<ai::ArtboardProperties>& artboards) {
  for (int32_t position = 0; position < static_cast<int32_t>(artboards.size()); ++position)
    if (list.InsertArtboard(artboards[position], position) != kNoErr) return false;
  return true;
}

}  // namespace

std::vector<int32_t> ArtboardRangeIndexes(const std::string& rangeText) {
  const ai::UnicodeString text(rangeText);
  if (sAIArtboardRange->ValidateRangeText(&text) != kNoErr) return {};
  AIArtboardRangeHandle range = nullptr;
  if (sAIArtboardRange->CreateRange(nullptr, &text, &range) != kNoErr || range == nullptr) return {};
  // The indices are copied out first, so the range can be disposed of on this one path whatever
  // IndexesOf returns.
  std::vector<int32_t> indexes = IndexesOf(range);
  sAIArtboardRange->DisposeRange(range);
  return indexes;
}

std::vector<ai::ArtboardProperties> GetArtboardsFromCurDocument(const std::string& rangeText) {
  const std::vector<int32_t> indexes = ArtboardRangeIndexes(rangeText);
  ai::ArtboardList list;
  if (indexes.empty() || list.Open() != kNoErr) return {};
  std::vector<ai::ArtboardProperties> boards;
  for (int32_t index : indexes) {
    // Declared anew for each index, so that a failed read cannot pass off the previous board's
    // values as this one's; IsValid then decides.
    ai::ArtboardProperties properties;
    list.GetArtboardProperties(index, properties);
    if (properties.IsValid()) boards.push_back(properties);
  }
  return boards;
}

// The first board stays while the given ones go in before it (the host inserts at the position
// asked for), so it ends up last and is deleted then: a document is never without a board.
bool CopyArtboardsToCurDocument(const std::vector<ai::ArtboardProperties>& artboards) {
  if (artboards.empty()) return false;
  AIDocumentHandle document = nullptr;
  if (sAIDocument->GetDocument(&document) != kNoErr || document == nullptr) return false;
  ai::ArtboardList list;
  if (list.Open() != kNoErr) return false;
  const int32_t count = CountOf(list);
  if (count == 0) return false;
  // Of three boards, 1 to 2 are deleted and board 0 stays. From here on a failure returns false
  // with the document already changed.
  if (count >= 2 && list.DeleteArtboards(1, count - 1) != kNoErr) return false;
  // With old board X and given A, B: A goes in at 0 (A, X), then B at 1 (A, B, X).
  if (!InsertAll(list, artboards)) return false;
  const int32_t copied = CountOf(list);
  // Fewer than two means the count could not be read or no new board stands beside the old one, so
  // nothing more is deleted.
  if (copied < 2) return false;
  return list.DeleteArtboards(copied - 1, copied - 1) == kNoErr;
}

bool CentreLiesOn(AIArtHandle art, const AIDoubleRect& board) {
  std::optional<AIDoubleRect> bounds = ReadArtBounds(art, false);
  if (!bounds) return false;
  // The centre alone decides: art spanning two boards goes to the one under its centre, to both
  // where they overlap there, or to none.
  const AIRealPoint centre = RectCenter(*bounds);
  bool inside = false;
  return sAIRealMath->PointInRect(&centre, &board, &inside) == kNoErr && inside;
}

std::vector<ArtList> GetArtFromAllArtboards() {
  const ArtSet top = GetTopObjects();
  if (top.empty()) return {};
  ai::ArtboardList list;
  if (list.Open() != kNoErr) return {};
  const int32_t count = CountOf(list);
  std::vector<ArtList> perBoard;
  for (int32_t index = 0; index < count; ++index) {
    ai::ArtboardProperties properties;
    list.GetArtboardProperties(index, properties);
    AIDoubleRect board;
    // A skipped board gets no entry, so places in the result can differ from board indices: with
    // board 1 unreadable, entry 1 is board 2. A readable board without art still gets an empty
    // list.
    if (!properties.IsValid() || properties.GetPosition(board) != kNoErr) continue;
    ArtList& onBoard = perBoard.emplace_back();
    for (AIArtHandle art : top)
      if (CentreLiesOn(art, board)) onBoard.push_back(art);
  }
  return perBoard;
}

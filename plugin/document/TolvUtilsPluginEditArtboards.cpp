// The editArtboards request: adds, removes, edits or rearranges artboards of the current
// document; the art on a board is duplicated onto added boards, deleted with a removed board and
// moved with an edited one.
#include <cmath>

#include <nlohmann/json.hpp>

#include "ArtboardArt.h"
#include "ArtboardEditing.h"
#include "ArtboardLayout.h"
#include "art/ArtBounds.h"
#include "art/ArtSelection.h"
#include "art/FiniteGeometry.h"
#include "art/LayerLookups.h"
#include "art/MadeArtLimit.h"
#include "base/FailureSentence.h"
#include "base/JsonReaders.h"
#include "base/TolvUtilsPlugin.h"

using nlohmann::json;

namespace {

// An error sentence of the reply, or null for success.
using Failure = const char*;

constexpr Failure kCantGetArtboard = "Can't get an artboard";
constexpr Failure kCantGetPosition = "Can't get an artboard position";
constexpr Failure kCantAddMultiple = "Can't add multiple artboards";
constexpr Failure kCantUpdate = "Can't update an artboard";

// The index of a board number from 1 when the list holds that board; -1 otherwise. A board that
// is there but can't be read is still found: the step that reads it reports that.
int32_t ListedBoard(const ai::ArtboardList& list, int32_t number) {
  int32_t count = 0;
  const int32_t index = BoardIndex(number);
  if (list.GetCount(count) != kNoErr || index >= count) return -1;
  return index;
}

// The board by number, else by name, else (when allowed) the active one; -1 for none.
int32_t FindBoard(const ai::ArtboardList& list, const EditArtboardsKeys& keys, bool activeFallback) {
  if (keys.artboardNumber >= 1) return ListedBoard(list, keys.artboardNumber);
  if (!keys.artboardName.empty()) return GetArtboardNumber(keys.artboardName);
  int32_t active = -1;
  if (!activeFallback || list.GetActive(active) != kNoErr) return -1;
  return active;
}

bool ReadBoard(const ai::ArtboardList& list, int32_t index, ai::ArtboardProperties& properties, AIDoubleRect& rect) {
  return list.GetArtboardProperties(index, properties) == kNoErr && properties.GetPosition(rect) == kNoErr;
}

AIRealPoint Shift(const AIDoubleRect& from, const AIDoubleRect& to) {
  const AIRealPoint a = RectCenter(from), b = RectCenter(to);
  return {b.h - a.h, b.v - a.v};
}

// Duplicates the art on the model board by the shift, selecting the copies when asked.
void DuplicateArt(ArtSet& objects, const AIDoubleRect& model, AIRealPoint shift, bool select) {
  for (AIArtHandle copy : MoveTopObjectsInsideRect(objects, model, shift.h, shift.v, true))
    if (select) SelectSubTree(copy);
}

// The record of a new board: a board chosen by name lends its name when no "newName" is given.
Artboard NewBoardRecord(const json& request) {
  if (!ExistsInJSON(request, "artboardName") || ExistsInJSON(request, "newName")) return Artboard(request);
  json named = request;
  named["newName"] = request.at("artboardName");
  return Artboard(named);
}

class BoardAdder {
 public:
  BoardAdder(ai::ArtboardList& list, const EditArtboardsKeys& keys, const Artboard& record)
      : list_(list), keys_(keys), record_(record) {}

  Failure Add() {
    if (!record_.IsWithinLimit()) return kGeometryOutOfRange;
    const int32_t model = FindBoard(list_, keys_, true);
    if (model < 0 || list_.GetArtboardProperties(model, properties_) != kNoErr) return kCantGetArtboard;
    if (properties_.GetPosition(modelRect_) != kNoErr) return kCantGetPosition;
    ai::ArtboardProperties shaped = properties_;
    if (Failure failure = ShapeFirstBoard(shaped)) return failure;
    newIndex_ = keys_.index > 0 ? BoardIndex(keys_.index) : model + 1;
    if (InsertArtboardWithinLimit(list_, properties_, newIndex_) != kNoErr) return "Can't add an artboard";
    if (keys_.includeArtwork) objects_ = GetTopObjects();
    NameFirstBoard(shaped);
    if (UpdateArtboardWithinLimit(list_, newIndex_, shaped) != kNoErr) return kCantUpdate;
    if (keys_.includeArtwork) {
      ai::ArtboardProperties written;
      AIDoubleRect rect;
      if (!ReadBoard(list_, newIndex_, written, rect)) return kCantGetPosition;
      DuplicateArt(objects_, modelRect_, Shift(modelRect_, rect), keys_.selectArtwork);
    }
    return keys_.numberOfArtboards >= 2 ? AddFurtherBoards() : nullptr;
  }

 private:
  // Sizes and places the first new board before any board is added, and checks that the whole
  // row of new boards stays finite: a refused row changes nothing.
  Failure ShapeFirstBoard(ai::ArtboardProperties& shaped) const {
    if (!record_.AddToArtboard(shaped)) return kGeometryOutOfRange;
    AIDoubleRect rect;
    if (shaped.GetPosition(rect) != kNoErr) return "Can't get the requested artboard position";
    AIDoubleRect placed;
    if (!record_.x && GetNewArtboardPosition(list_, rect, keys_.gap, placed)) {
      if (!IsWithinLimit(placed)) return kGeometryOutOfRange;
      if (shaped.SetPosition(placed) != kNoErr) return "Can't set a position of an artboard";
      rect = placed;
    }
    // The row only grows away from the first board, so its last board is the farthest out.
    if (keys_.numberOfArtboards >= 2 && !IsWithinLimit(RowBoardRect(rect, keys_.numberOfArtboards - 1)))
      return kGeometryOutOfRange;
    return nullptr;
  }

  void NameFirstBoard(ai::ArtboardProperties& shaped) {
    if (record_.name) {
      baseName_ = *record_.name;
      counter_ = 1;
      return;
    }
    if (list_.GetCount(counter_) != kNoErr) counter_ = 0;
    shaped.SetName(ai::UnicodeString(NameAndNumberToStr(baseName_, counter_)));
  }

  // The rectangle of the row's board at the place (the first new board at 0), a width and the
  // gap beyond the one before.
  AIDoubleRect RowBoardRect(const AIDoubleRect& first, int32_t place) const {
    const double step = keys_.gap + std::abs(first.right - first.left);
    return {first.left + place * step, first.top, first.right + place * step, first.bottom};
  }

  // The other boards in a row to the right of the first new one, each the gap apart.
  Failure AddFurtherBoards() {
    ai::ArtboardProperties first;
    AIDoubleRect firstRect;
    if (!ReadBoard(list_, newIndex_, first, firstRect)) return kCantAddMultiple;
    int32_t previous = newIndex_;
    for (int32_t i = 1; i < keys_.numberOfArtboards; ++i) {
      ai::ArtboardProperties board = first;
      const AIDoubleRect rect = RowBoardRect(firstRect, i);
      if (!IsWithinLimit(rect)) return kGeometryOutOfRange;
      if (board.SetPosition(rect) != kNoErr) return kCantAddMultiple;
      board.SetName(ai::UnicodeString(NameAndNumberToStr(baseName_, counter_ + i)));
      if (keys_.includeArtwork) DuplicateArt(objects_, modelRect_, Shift(modelRect_, rect), keys_.selectArtwork);
      int32_t at = previous + 1;
      if (InsertArtboardWithinLimit(list_, board, at) != kNoErr) return kCantAddMultiple;
      previous = at;
      if (UpdateArtboardWithinLimit(list_, at, board) != kNoErr) return kCantUpdate;
    }
    return nullptr;
  }

  ai::ArtboardList& list_;
  const EditArtboardsKeys& keys_;
  const Artboard& record_;
  ai::ArtboardProperties properties_;
  AIDoubleRect modelRect_{};
  int32_t newIndex_ = 0;
  ArtSet objects_;
  std::string baseName_ = "Artboard";
  int32_t counter_ = 1;
};

// The board goes before its art: a board the host keeps (the last one, say) keeps its art too.
Failure RemoveBoard(ai::ArtboardList& list, const EditArtboardsKeys& keys) {
  const int32_t board = FindBoard(list, keys, false);
  if (board < 0) return kCantGetArtboard;
  ai::ArtboardProperties properties;
  AIDoubleRect rect;
  if (keys.includeArtwork && !ReadBoard(list, board, properties, rect)) return kCantGetPosition;
  if (list.DeleteArtboards(board, board) != kNoErr) return "Can't delete an artboard";
  if (keys.includeArtwork) RemoveTopObjectsInsideRect(GetTopObjects(), rect);
  return nullptr;
}

Failure EditBoard(const ai::ArtboardList& list, const EditArtboardsKeys& keys, const Artboard& record) {
  if (!record.IsWithinLimit()) return kGeometryOutOfRange;
  const int32_t board = FindBoard(list, keys, false);
  if (board < 0) return kCantGetArtboard;
  if (!EditArtboard(record, board, keys.includeArtwork, keys.activate, keys.selectArtwork))
    return "Can't edit an artboard";
  return nullptr;
}

// Only adding a board copies art (onto it); what the copies reach is held to the limit once made.
Failure AddBoards(ai::ArtboardList& list, const EditArtboardsKeys& keys, const json& request) {
  const MadeArtLimit made;
  const Failure failure = BoardAdder(list, keys, NewBoardRecord(request)).Add();
  made.Require();
  return failure;
}

// Only add and edit read the board's properties from the request, only add and rearrange use
// the gap: what a mode doesn't use can't fail it.
Failure RunMode(ai::ArtboardList& list, const EditArtboardsKeys& keys, const json& request, json& reply) {
  if (keys.mode == "remove") return RemoveBoard(list, keys);
  if (keys.mode == "edit") return EditBoard(list, keys, Artboard(request));
  if (keys.mode != "add" && keys.mode != "rearrange") return "No valid mode";
  if (!IsWithinLimit(keys.gap)) return kGeometryOutOfRange;
  if (keys.mode == "add") return AddBoards(list, keys, request);
  RearrangeArtboards(list, keys, reply);
  return nullptr;
}

}  // namespace

Reply TolvUtilsPlugin::EditArtboards(const Request& text) {
  const json& request = ParseRequest(text);
  json reply = StartReply(request, "editArtboards");
  const EditArtboardsKeys keys = ReadEditArtboardsKeys(request);
  reply["artboardName"] = keys.artboardName;
  if (keys.artboardNumber != 0) reply["artboardNumber"] = keys.artboardNumber;
  if (keys.index != 0) reply["index"] = keys.index;
  ai::ArtboardList list;
  if (list.Open() != kNoErr) {
    reply["error"] = "Can't get artboards";
  } else {
    try {
      if (Failure failure = RunMode(list, keys, request, reply)) reply["error"] = failure;
    } catch (const GeometryOutOfRange&) {
      reply["error"] = TakeBackGeometryRefusal();
    }
  }
  return DumpReply(reply);
}

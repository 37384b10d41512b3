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

// The board by number, else by name, else (when allowed) the active one; -1 for none.
int32_t FindBoard(const ai::ArtboardList& list, const EditArtboardsKeys& keys, bool activeFallback) {
  if (keys.artboardNumber >= 1) return BoardIndex(keys.artboardNumber);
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
  BoardAdder(ai::ArtboardList& list, const EditArtboardsKeys& keys, const json& request)
      : list_(list), keys_(keys), request_(request) {}

  Failure Add() {
    const int32_t model = FindBoard(list_, keys_, true);
    if (model < 0 || list_.GetArtboardProperties(model, properties_) != kNoErr) return kCantGetArtboard;
    if (properties_.GetPosition(modelRect_) != kNoErr) return kCantGetPosition;
    newIndex_ = keys_.index > 0 ? BoardIndex(keys_.index) : model + 1;
    if (list_.InsertArtboard(properties_, newIndex_) != kNoErr) return "Can't add an artboard";
    if (keys_.includeArtwork) objects_ = GetTopObjects();
    if (Failure failure = ShapeFirstBoard()) return failure;
    if (keys_.includeArtwork) {
      ai::ArtboardProperties written;
      AIDoubleRect rect;
      if (!ReadBoard(list_, newIndex_, written, rect)) return kCantGetPosition;
      DuplicateArt(objects_, modelRect_, Shift(modelRect_, rect), keys_.selectArtwork);
    }
    return keys_.numberOfArtboards >= 2 ? AddFurtherBoards() : nullptr;
  }

 private:
  // Size, place and name the first new board and write it.
  Failure ShapeFirstBoard() {
    const Artboard record = NewBoardRecord(request_);
    if (!record.AddToArtboard(properties_)) return kGeometryOutOfRange;
    AIDoubleRect rect;
    if (properties_.GetPosition(rect) != kNoErr) return "Can't get the requested artboard position";
    AIDoubleRect placed;
    if (!record.x && GetNewArtboardPosition(list_, rect, keys_.gap, placed) &&
        properties_.SetPosition(placed) != kNoErr)
      return "Can't set a position of an artboard";
    if (record.name) {
      baseName_ = *record.name;
      counter_ = 1;
    } else {
      if (list_.GetCount(counter_) != kNoErr) counter_ = 0;
      properties_.SetName(ai::UnicodeString(NameAndNumberToStr(baseName_, counter_)));
    }
    return list_.Update(newIndex_, properties_) == kNoErr ? nullptr : kCantUpdate;
  }

  // The other boards in a row to the right of the first new one, each the gap apart.
  Failure AddFurtherBoards() {
    ai::ArtboardProperties first;
    AIDoubleRect firstRect;
    if (!ReadBoard(list_, newIndex_, first, firstRect)) return kCantAddMultiple;
    const double step = keys_.gap + std::abs(firstRect.right - firstRect.left);
    int32_t previous = newIndex_;
    for (int32_t i = 1; i < keys_.numberOfArtboards; ++i) {
      ai::ArtboardProperties board = first;
      const AIDoubleRect rect{firstRect.left + i * step, firstRect.top, firstRect.right + i * step, firstRect.bottom};
      if (!IsFiniteRect(rect)) return kGeometryOutOfRange;
      if (board.SetPosition(rect) != kNoErr) return kCantAddMultiple;
      board.SetName(ai::UnicodeString(NameAndNumberToStr(baseName_, counter_ + i)));
      if (keys_.includeArtwork) DuplicateArt(objects_, modelRect_, Shift(modelRect_, rect), keys_.selectArtwork);
      int32_t at = previous + 1;
      if (list_.InsertArtboard(board, at) != kNoErr) return kCantAddMultiple;
      previous = at;
      if (list_.Update(at, board) != kNoErr) return kCantUpdate;
    }
    return nullptr;
  }

  ai::ArtboardList& list_;
  const EditArtboardsKeys& keys_;
  const json& request_;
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
  if (keys.includeArtwork && !ReadBoard(list, board, properties, rect)) return nullptr;
  if (list.DeleteArtboards(board, board) != kNoErr) return "Can't delete an artboard";
  if (keys.includeArtwork) RemoveTopObjectsInsideRect(GetTopObjects(), rect);
  return nullptr;
}

Failure EditBoard(const ai::ArtboardList& list, const EditArtboardsKeys& keys, const json& request) {
  const int32_t board = FindBoard(list, keys, false);
  if (board < 0) return kCantGetArtboard;
  const Artboard record(request);
  if (!EditArtboard(record, board, keys.includeArtwork, keys.activate, keys.selectArtwork))
    return "Can't edit an artboard";
  return nullptr;
}

void RunMode(ai::ArtboardList& list, const EditArtboardsKeys& keys, const json& request, json& reply) {
  Failure failure = nullptr;
  if (keys.mode == "add") {
    failure = BoardAdder(list, keys, request).Add();
  } else if (keys.mode == "remove") {
    failure = RemoveBoard(list, keys);
  } else if (keys.mode == "rearrange") {
    RearrangeArtboards(list, keys, reply);
  } else if (keys.mode == "edit") {
    failure = EditBoard(list, keys, request);
  } else {
    failure = "No valid mode";
  }
  if (failure != nullptr) reply["error"] = failure;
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
  } else if (!std::isfinite(keys.gap) || !Artboard(request).IsFinite()) {
    reply["error"] = kGeometryOutOfRange;
  } else {
    RunMode(list, keys, request, reply);
  }
  return DumpReply(reply);
}

/*
 * Reads the editArtboards keys into a plain record and carries out the steps on single boards.
 * Finding a place for a new board only computes a rectangle and writes nothing. Editing a board
 * reads its properties, applies the record, writes the board back and only then handles the art,
 * which is still looked up by the old rectangle.
 */
#include "ArtboardEditing.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "ArtboardArt.h"
#include "art/FiniteGeometry.h"
#include "art/LayerLookups.h"
#include "art/LengthUnits.h"
#include "base/RequestKeys.h"

using nlohmann::json;

namespace {

std::vector<int32_t> ReadBoardNumbers(const json& request, const std::string& key) {
  std::vector<int32_t> numbers;
  if (!ExistsInJSON(request, key)) return numbers;
  // Anything but an array throws here. The numbers stay 1-based and unchecked; whether they form a
  // full order is decided when the boards are rearranged.
  for (const json& entry : request.at(key).get<std::vector<json>>()) numbers.push_back(ToInt32(entry));
  return numbers;
}

bool OverlapsVertically(const AIDoubleRect& a, const AIDoubleRect& b) {
  // Sorting the edges first makes the test independent of which one is stored as top.
  const double aTop = std::max(a.top, a.bottom), aBottom = std::min(a.top, a.bottom);
  const double bTop = std::max(b.top, b.bottom), bBottom = std::min(b.top, b.bottom);
  return aBottom < bTop && bBottom < aTop;
}

}  // namespace

EditArtboardsKeys ReadEditArtboardsKeys(const json& request) {
  EditArtboardsKeys keys;
  keys.mode = ReadPresent<std::string>(request, "mode", keys.mode);
  keys.activate = ReadPresent(request, "activate", keys.activate);
  keys.includeArtwork = ReadPresent(request, "includeArtwork", keys.includeArtwork);
  keys.selectArtwork = ReadPresent(request, "selectArtwork", keys.selectArtwork);
  keys.artboardName = ReadPresent<std::string>(request, "artboardName", keys.artboardName);
  keys.artboardNumber = ReadPresentInt(request, "artboardNumber", keys.artboardNumber);
  keys.index = ReadPresentInt(request, "index", keys.index);
  keys.numberOfArtboards = ReadPresentInt(request, "numberOfArtboards", keys.numberOfArtboards);
  keys.reorder = ReadBoardNumbers(request, "reorder");
  keys.units = ReadPresent<std::string>(request, "units", keys.units);
  // The units must have been read by now, since the conversion uses them. The default gap is
  // already in points and is not converted.
  if (std::optional<double> gap = ReadPresentNumber(request, "gap")) keys.gap = LenUnitsToPoints(*gap, keys.units);
  keys.layout = ReadPresent<std::string>(request, "layout", keys.layout);
  keys.rows = ReadPresentInt(request, "rows", keys.rows);
  keys.columns = ReadPresentInt(request, "columns", keys.columns);
  return keys;
}

bool GetNewArtboardPosition(const ai::ArtboardList& list, const AIDoubleRect& rect, double gap, AIDoubleRect& out) {
  int32_t count = 0;
  if (list.GetCount(count) != kNoErr) return false;
  bool beside = false;
  double rightmost = 0;
  for (int32_t index = 0; index < count; ++index) {
    ai::ArtboardProperties properties;
    AIDoubleRect board;
    if (list.GetArtboardProperties(index, properties) != kNoErr || properties.GetPosition(board) != kNoErr) continue;
    if (!OverlapsVertically(board, rect)) continue;
    const double right = std::max(board.left, board.right);
    // The first overlapping board sets the value outright; comparing with the initial 0 would be
    // wrong for boards that lie wholly at negative positions.
    rightmost = beside ? std::max(rightmost, right) : right;
    beside = true;
  }
  out = rect;
  if (!beside) return true;
  // A rectangle from 0 to 100, a rightmost edge of 250 and a gap of 20 give a shift of 270, so the
  // new board spans 270 to 370.
  const double dx = rightmost + gap - rect.left;
  out.left += dx;
  out.right += dx;
  return true;
}

std::string NameAndNumberToStr(const std::string& name, int number) { return name + " " + std::to_string(number); }

bool EditArtboard(const Artboard& record, int32_t index, bool include, bool activate, bool select) {
  ai::ArtboardList list;
  ai::ArtboardProperties properties;
  AIDoubleRect oldRect;
  if (index < 0 || list.Open() != kNoErr) return false;
  if (list.GetArtboardProperties(index, properties) != kNoErr || properties.GetPosition(oldRect) != kNoErr)
    return false;
  // A rectangle beyond the geometry limit throws here instead of answering false, before the board
  // or its art is touched.
  RequireWithinLimit(record.AddToArtboard(properties));
  if (UpdateArtboardWithinLimit(list, index, properties) != kNoErr) return false;
  ArtSet objects = GetTopObjects();
  // Selecting comes before moving, because the move takes the objects out of the set and may carry
  // their centres off the old rectangle.
  if (select) SelectTopObjectsInsideRect(objects, oldRect);
  if (include) {
    // Art follows the centre and is not scaled: a board from 0 to 100 widened to 200 with its left
    // edge fixed moves its art by 50.
    const AIRealPoint shift = record.CentreShift(oldRect);
    MoveTopObjectsInsideRect(objects, oldRect, shift.h, shift.v, false);
  }
  return !activate || list.SetActive(index) == kNoErr;
}

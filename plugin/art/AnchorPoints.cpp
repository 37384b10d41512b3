/*
 * Turns a point name into a column and a row of a three-by-three grid, and reads everything else
 * off that pair: a point of a rectangle, a direction or an alignment. The table lookup is the
 * common first step, and each caller decides for itself what a name missing from the table means.
 * Directions come from measuring a rectangle centred on the origin.
 */
#include "AnchorPoints.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "ArtBounds.h"
#include "base/TextHelpers.h"

namespace {

// A named point: its column (0 left, 1 middle, 2 right) and row (0 top, 1 middle, 2 bottom).
struct AnchorRow {
  std::array<std::string_view, 4> names;  // upper case; unused places are empty
  int column;
  int row;
};

constexpr AnchorRow kAnchorRows[] = {
    {{"TL", "LT", "TOPLEFT"}, 0, 0},  {{"L", "LC", "CL", "LEFT"}, 0, 1},  {{"BL", "LB", "BOTTOMLEFT"}, 0, 2},
    {{"T", "TC", "CT", "TOP"}, 1, 0}, {{"C", "CC", "CENTER"}, 1, 1},      {{"B", "BC", "CB", "BOTTOMCENTER"}, 1, 2},
    {{"TR", "RT", "TOPRIGHT"}, 2, 0}, {{"R", "CR", "RC", "RIGHT"}, 2, 1}, {{"BR", "RB", "BOTTOMRIGHT"}, 2, 2},
};

constexpr AnchorRow kTopLeft{{}, 0, 0};
constexpr AnchorRow kCenter{{}, 1, 1};

bool IsDocumentOrigin(const std::string& upperName) { return upperName == "DO" || upperName == "DOCUMENTORIGIN"; }

// The row of a name; null for the empty name, the document origin and unknown names.
const AnchorRow* FindRow(const std::string& name) {
  const std::string upper = ToUpper(name);
  // Must come before the search: the unused places in the table are empty too, so an empty name
  // would match the top-left row.
  if (upper.empty()) return nullptr;
  for (const AnchorRow& row : kAnchorRows)
    if (std::ranges::find(row.names, upper) != row.names.end()) return &row;
  return nullptr;
}

double Between(double from, double to, int step) { return step == 0 ? from : step == 1 ? (from + to) / 2 : to; }

AIRealPoint PointAt(const AIDoubleRect& rect, const AnchorRow& row) {
  return {Between(rect.left, rect.right, row.column), Between(rect.top, rect.bottom, row.row)};
}

}  // namespace

AIRealPoint GetFixedPoint(const AIDoubleRect& rect, const std::string& name, const std::string& mode) {
  if (const AnchorRow* row = FindRow(name)) return PointAt(rect, *row);
  // Tested before the document origin, so in this mode "DO" gives the corner and not (0, 0).
  if (mode == kMoveMode) return PointAt(rect, kTopLeft);
  if (IsDocumentOrigin(ToUpper(name))) return {0, 0};
  return PointAt(rect, kCenter);
}

std::optional<AIRealPoint> GetFixedPoint(AIArtHandle art, const std::string& name, const std::string& mode,
                                         bool previewBounds, bool clippingBounds) {
  AIDoubleRect bounds;
  if (!GetArtVectorBounds({art}, bounds, previewBounds, clippingBounds)) return std::nullopt;
  return GetFixedPoint(bounds, name, mode);
}

// The rectangle runs from -1 to 1 on both axes with y up, so "BR" (column 2, row 2) gives (1, -1).
AIRealPoint PointNameToVector(const std::string& name) { return GetFixedPoint({-1, 1, 1, -1}, name, kMoveMode); }

std::string PointNameToDirectionStr(const std::string& name) {
  const AIRealPoint vector = PointNameToVector(name);
  // "T" is (0, 1) and gives "v", "L" is (-1, 0) and gives "h"; "C" is (0, 0) and falls through to
  // "hv".
  if (vector.h != 0) return vector.v != 0 ? "hv" : "h";
  return vector.v != 0 ? "v" : "hv";
}

ai::PlaceAlignment GetAlignment(const std::string& name) {
  const AnchorRow* row = FindRow(name);
  if (row == nullptr) return ai::kAlignCenter;
  // Relies on the alignment values counting down each column in turn: "R" is 2 * 3 + 1 = 7, the
  // centre 1 * 3 + 1 = 4.
  return static_cast<ai::PlaceAlignment>(row->column * 3 + row->row);
}

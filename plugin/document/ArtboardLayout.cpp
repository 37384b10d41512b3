#include "ArtboardLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "ArtboardArt.h"
#include "art/ArtBounds.h"
#include "art/FiniteGeometry.h"
#include "art/LayerLookups.h"

using nlohmann::json;

namespace {

constexpr const char* kCantRearrange = "Can't rearrange artboards";

struct Layout {
  std::string_view name;
  bool grid;      // false: one row, or one column when `byColumn`
  bool byColumn;  // fill order column by column (a grid) or a single column
  bool rightToLeft;
};

constexpr Layout kLayouts[] = {
    {"arrangeByRow", false, false, false},   {"rightToLeftArrangeByRow", false, false, true},
    {"arrangeByColumn", false, true, false}, {"rightToLeftArrangeByColumn", false, true, true},
    {"gridByRow", true, false, false},       {"rightToLeftGridByRow", true, false, true},
    {"gridByColumn", true, true, false},     {"rightToLeftGridByColumn", true, true, true},
};

// Any other name lays the boards out in one row, left to right.
const Layout& LayoutNamed(const std::string& name) {
  for (const Layout& layout : kLayouts)
    if (layout.name == name) return layout;
  return kLayouts[0];
}

// Rows and columns of the layout; false when the grid can't be computed.
bool GridSize(const Layout& layout, const EditArtboardsKeys& keys, int32_t count, int32_t& rows, int32_t& columns) {
  if (!layout.grid) {
    rows = layout.byColumn ? count : 1;
    columns = layout.byColumn ? 1 : count;
    return true;
  }
  if (layout.byColumn) return CountRowsAndColumns(count, keys.columns, keys.rows, columns, rows);
  return CountRowsAndColumns(count, keys.rows, keys.columns, rows, columns);
}

// The board order: the request's when it is a permutation, else the document's (with a
// warning when the request gave one).
std::vector<int32_t> BoardOrder(const EditArtboardsKeys& keys, int32_t count, json& reply) {
  std::vector<int32_t> order;
  for (int32_t number : keys.reorder) order.push_back(BoardIndex(number));
  if (CheckArtboardsOrder(order, count)) return order;
  if (!keys.reorder.empty()) reply["warning"] = "Invalid artboards order";
  order.resize(count);
  std::iota(order.begin(), order.end(), 0);
  return order;
}

class BoardPlacer {
 public:
  BoardPlacer(ai::ArtboardList& list, const EditArtboardsKeys& keys, bool rightToLeft)
      : list_(list), keys_(keys), rightToLeft_(rightToLeft) {
    if (keys.includeArtwork) objects_ = GetTopObjects();
  }

  // Moves the board's corner (top-left, or top-right right to left) to the point; the board's
  // new rectangle, or nullopt when it was skipped (it can't be read or written); beyond the geometry
  // limit it throws GeometryOutOfRange. Its art moves before the board is written.
  std::optional<AIDoubleRect> Place(int32_t board, AIRealPoint at) {
    ai::ArtboardProperties properties;
    AIDoubleRect rect;
    if (list_.GetArtboardProperties(board, properties) != kNoErr || properties.GetPosition(rect) != kNoErr)
      return std::nullopt;
    const double dx = at.h - (rightToLeft_ ? rect.right : rect.left), dy = at.v - rect.top;
    const AIDoubleRect moved{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
    RequireWithinLimit(IsWithinLimit(moved));
    if (keys_.selectArtwork) SelectTopObjectsInsideRect(objects_, rect);
    if (keys_.includeArtwork) MoveTopObjectsInsideRect(objects_, rect, dx, dy, false);
    if (properties.SetPosition(moved) != kNoErr || UpdateArtboardWithinLimit(list_, board, properties) != kNoErr)
      return std::nullopt;
    return moved;
  }

 private:
  ai::ArtboardList& list_;
  const EditArtboardsKeys& keys_;
  bool rightToLeft_;
  ArtSet objects_;
};

struct Grid {
  int32_t rows;
  int32_t columns;
  int32_t count;
};

// Rows top to bottom, each from the start edge; a row starts the gap below the lowest bottom so far.
void PlaceRowByRow(BoardPlacer& placer, const std::vector<int32_t>& order, const Grid& grid, const AIDoubleRect& start,
                   bool rightToLeft, double gap) {
  const double startX = rightToLeft ? start.right : start.left;
  AIRealPoint at{startX, start.top};
  double lowest = start.bottom;
  for (int32_t row = 0; row < grid.rows; ++row) {
    for (int32_t column = 0; column < grid.columns; ++column) {
      const int32_t position = row * grid.columns + column;
      if (position >= grid.count) continue;
      const std::optional<AIDoubleRect> placed = placer.Place(order[position], at);
      if (!placed) continue;
      at.h = rightToLeft ? placed->left - gap : placed->right + gap;
      lowest = std::min(lowest, placed->bottom);
    }
    at = {startX, lowest - gap};
  }
}

// Columns from the start edge outwards, each from the top; a column starts the gap beyond the
// outermost edge so far.
void PlaceColumnByColumn(BoardPlacer& placer, const std::vector<int32_t>& order, const Grid& grid,
                         const AIDoubleRect& start, bool rightToLeft, double gap) {
  AIRealPoint at{rightToLeft ? start.right : start.left, start.top};
  double outer = rightToLeft ? start.left : start.right;
  for (int32_t column = 0; column < grid.columns; ++column) {
    for (int32_t row = 0; row < grid.rows; ++row) {
      const int32_t position = column * grid.rows + row;
      if (position >= grid.count) continue;
      const std::optional<AIDoubleRect> placed = placer.Place(order[position], at);
      if (!placed) continue;
      outer = rightToLeft ? std::min(outer, placed->left) : std::max(outer, placed->right);
      at.v = placed->bottom - gap;
    }
    at = {rightToLeft ? outer - gap : outer + gap, start.top};
  }
}

}  // namespace

bool CountRowsAndColumns(int32_t count, int32_t firstLimit, int32_t secondLimit, int32_t& firstSize,
                         int32_t& secondSize) {
  if (count < 1) return false;
  auto roundedUpQuotient = [count](int32_t divisor) {
    return static_cast<int32_t>((int64_t{count} + divisor - 1) / divisor);
  };
  if (secondLimit > 0) {
    secondSize = std::min(secondLimit, count);
    firstSize = roundedUpQuotient(secondSize);
  } else if (firstLimit > 0) {
    firstSize = std::min(firstLimit, count);
    secondSize = roundedUpQuotient(firstSize);
  } else {
    secondSize = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<double>(count))));
    firstSize = roundedUpQuotient(secondSize);
  }
  return true;
}

bool CheckArtboardsOrder(const std::vector<int32_t>& order, int32_t count) {
  if (static_cast<int64_t>(order.size()) != count) return false;
  std::vector<int32_t> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  for (int32_t index = 0; index < count; ++index)
    if (sorted[index] != index) return false;
  return true;
}

void RearrangeArtboards(ai::ArtboardList& list, const EditArtboardsKeys& keys, json& reply) {
  const Layout& layout = LayoutNamed(keys.layout);
  Grid grid{0, 0, 0};
  if (list.GetCount(grid.count) != kNoErr || grid.count <= 0 ||
      !GridSize(layout, keys, grid.count, grid.rows, grid.columns)) {
    reply["error"] = kCantRearrange;
    return;
  }
  const std::vector<int32_t> order = BoardOrder(keys, grid.count, reply);
  ai::ArtboardProperties first;
  AIDoubleRect start;
  if (list.GetArtboardProperties(0, first) != kNoErr || first.GetPosition(start) != kNoErr) {
    reply["error"] = kCantRearrange;
    return;
  }
  BoardPlacer placer(list, keys, layout.rightToLeft);
  if (layout.grid && layout.byColumn) {
    PlaceColumnByColumn(placer, order, grid, start, layout.rightToLeft, keys.gap);
  } else {
    PlaceRowByRow(placer, order, grid, start, layout.rightToLeft, keys.gap);
  }
}

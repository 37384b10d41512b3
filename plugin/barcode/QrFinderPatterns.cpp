// QR Code's three finder patterns: the library draws them as rows of modules like the data; they
// are told apart by the corners they sit in and redrawn as clean squares of 7, 5 and 3 modules.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "AIArt.h"
#include "BarcodeRender.h"
#include "art/ArtBounds.h"
#include "art/ArtGrouping.h"
#include "art/CompoundPaths.h"
#include "base/NestingLimit.h"

namespace {

// A finder pattern with its separator: 8 modules from its corner of the symbol.
constexpr double kFinderZone = 7.5;
constexpr double kFinderSize = 7;

bool Contains(const ArtList& arts, AIArtHandle art) { return std::find(arts.begin(), arts.end(), art) != arts.end(); }

// The smallest side of the objects' geometric bounds; 0 when none can be measured.
double SmallestSide(const ArtList& arts) {
  // Starts empty instead of at 0, because a zero start would win every comparison; the first
  // object measured sets the value.
  std::optional<double> smallest;
  for (AIArtHandle art : arts) {
    const std::optional<AIRealRect> bounds = ReadArtBounds(art, false);
    if (!bounds) continue;
    const double side = std::min(std::fabs(bounds->right - bounds->left), std::fabs(bounds->top - bounds->bottom));
    smallest = std::min(smallest.value_or(side), side);
  }
  return smallest.value_or(0);
}

}  // namespace

// Works on the bars as DrawBarArt left them and splits them into two groups. False when there are
// no modules, nothing can be measured, a corner is empty or a group can't be made; Render then
// skips the redrawing.
bool BarcodeRender::QRCodeSeparateFormatData(AIArtHandle bars, AIArtHandle& finder, AIArtHandle& data,
                                             double& moduleSize) const {
  const ArtList modules = GetGroupObjects(bars);
  if (modules.empty()) return false;
  // A rectangle may cover a run of several modules, so one module is the smallest side found among
  // all of them.
  const double m = SmallestSide(modules);
  // Taken from the bars and not from the background, so a margin around the symbol doesn't shift
  // the corners.
  const std::optional<AIRealRect> whole = ReadArtBounds(bars, false);
  if (m == 0 || !whole) return false;
  const double l = whole->left;
  const double t = whole->top;
  const double r = whole->right;
  const double b = whole->bottom;
  // Top left, top right and bottom left; a QR Code has no finder pattern in the fourth corner. The
  // half module of slack absorbs rounding: with m = 2 and the corner at 0, 0 the first zone runs
  // from -1 to 15, past the pattern's edge at 14 but short of the data from 16 on.
  const std::array<AIRealRect, 3> zones = {{
      {l - 0.5 * m, t + 0.5 * m, l + kFinderZone * m, t - kFinderZone * m},
      {r - kFinderZone * m, t + 0.5 * m, r + 0.5 * m, t - kFinderZone * m},
      {l - 0.5 * m, b + kFinderZone * m, l + kFinderZone * m, b - 0.5 * m},
  }};
  ArtList finderModules;
  for (const AIRealRect& zone : zones) {
    const ArtList inside = GetObjectsFullyInsideRect(modules, zone);
    // All three corners are checked before anything is regrouped, so a symbol without the expected
    // patterns keeps its bars as they are.
    if (inside.empty()) return false;
    for (AIArtHandle art : inside)
      if (!Contains(finderModules, art)) finderModules.push_back(art);
  }
  finder = SimpleGroupArt(finderModules);
  if (finder == nullptr) return false;
  GivePart(finder, "Finder");
  // Whatever no corner claimed counts as data.
  ArtList dataModules;
  for (AIArtHandle art : modules)
    if (!Contains(finderModules, art)) dataModules.push_back(art);
  data = SimpleGroupArt(dataModules);
  if (data == nullptr) return false;
  GivePart(data, "Data");
  moduleSize = m;
  return true;
}

AIArtHandle BarcodeRender::UniteQRFormat(AIArtHandle finder, double moduleSize) const {
  if (finder == nullptr || moduleSize == 0) return nullptr;
  // The bounds must be read before the modules are disposed of, since the emptied group has no
  // extent left to place the new squares by.
  const std::optional<AIRealRect> bounds = ReadArtBounds(finder, false);
  if (!bounds) return nullptr;
  const ArtList children = GetGroupObjects(finder);
  if (children.empty()) return nullptr;
  // Just the contents go; the group itself stays, and with it the name and tags it was given
  // during the separation.
  for (AIArtHandle child : children)
    if (sAIArt->DisposeArt(child) != kNoErr) return nullptr;
  // With modules of 2 points and bounds from 0, 0 to 42, -42 a pattern is 14 wide, so the right
  // one starts at x 28 and the lower one has its top at -28.
  const double corner = moduleSize * kFinderSize;
  DrawQRFormatSquare(finder, {bounds->left, bounds->top}, moduleSize);
  DrawQRFormatSquare(finder, {bounds->right - corner, bounds->top}, moduleSize);
  DrawQRFormatSquare(finder, {bounds->left, bounds->bottom + corner}, moduleSize);
  return finder;
}

// The squares are stacked from the largest to the smallest in a group of their own. The third
// stays a plain filled square in the centre.
AIArtHandle BarcodeRender::DrawQRFormatSquare(AIArtHandle parent, AIRealPoint topLeft, double moduleSize) const {
  if (parent == nullptr || moduleSize == 0) return nullptr;
  AIArtHandle pattern = nullptr;
  if (RefuseTooDeep(sAIArt->NewArt(kGroupArt, kPlaceInsideOnTop, parent, &pattern)) != kNoErr || pattern == nullptr)
    return nullptr;
  std::array<AIArtHandle, 3> squares{};
  for (size_t inset = 0; inset < squares.size(); ++inset) {
    const double in = double(inset) * moduleSize;
    const double side = kFinderSize * moduleSize;
    // Each step moves all four edges in by one module. At the origin with modules of 2 points the
    // squares span 0 to 14, 2 to 12 and 4 to 10.
    squares.at(inset) =
        DrawModuleRect(pattern, {topLeft.h + in, topLeft.v - in, topLeft.h + side - in, topLeft.v - side + in});
    // An incomplete pattern is removed as a whole, which also guarantees that the compound path
    // below gets two existing squares.
    if (squares.at(inset) == nullptr) {
      sAIArt->DisposeArt(pattern);
      return nullptr;
    }
  }
  // The outer and middle squares together make the pattern's one-module ring.
  MakeCompoundPathArt({squares[0], squares[1]});
  return pattern;
}

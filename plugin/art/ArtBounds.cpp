/*
 * Measures art through the host and joins the results into one rectangle, optionally letting
 * clipping masks stand for the groups they clip. Internally a missing optional means "nothing
 * measurable", and the public bool functions turn it into false without writing the caller's
 * rectangle. Clipping-aware measuring descends through groups by recursion, while plain measuring
 * asks the host once per object. Artboard lookup and pixel snapping are independent of the art
 * functions.
 */
#include "ArtBounds.h"

#include "AIArt.h"
#include "AIRealMath.h"
#include "ArtboardList.h"
#include "ClippingMasks.h"
#include "LayerLookups.h"
#include "base/TextHelpers.h"

namespace {

// Joins a rectangle into the bounds found so far; a union the host refuses leaves them as
// they are.
void Widen(std::optional<AIDoubleRect>& bounds, const AIDoubleRect& more) {
  // The first rectangle is taken as it is; joining it with a zero rectangle would pull the origin
  // into the bounds.
  if (!bounds) {
    bounds = more;
    return;
  }
  AIDoubleRect joined;
  if (sAIRealMath->UnionRects(&*bounds, &more, &joined) == kNoErr) bounds = joined;
}

// Declared ahead because it and MeasureChildren call each other.
std::optional<AIDoubleRect> MeasureWithClipping(AIArtHandle art, bool previewBounds);

std::optional<AIDoubleRect> MeasureChildren(AIArtHandle group, bool previewBounds) {
  std::optional<AIDoubleRect> bounds;
  AIArtHandle child = nullptr;
  if (sAIArt->GetArtFirstChild(group, &child) != kNoErr) return bounds;
  while (child != nullptr) {
    // A child that can't be measured, such as an empty group, is left out and does not spoil the
    // union.
    if (auto childBounds = MeasureWithClipping(child, previewBounds)) Widen(bounds, *childBounds);
    AIArtHandle next = nullptr;
    // A failing step ends the walk with the bounds joined so far.
    if (sAIArt->GetArtSibling(child, &next) != kNoErr) break;
    child = next;
  }
  return bounds;
}

std::optional<AIDoubleRect> MeasureWithClipping(AIArtHandle art, bool previewBounds) {
  int16_t type = kUnknownArt;
  if (art == nullptr || sAIArt->GetArtType(art, &type) != kNoErr) return std::nullopt;
  if (type != kGroupArt) return ReadArtBounds(art, previewBounds);
  // The mask alone decides: if it can't be measured, the group has no bounds, and its children are
  // not tried instead.
  if (AIArtHandle mask = FindClippingMask(art)) return ReadArtBounds(mask, previewBounds);
  return MeasureChildren(art, previewBounds);
}

std::optional<AIDoubleRect> Measure(AIArtHandle art, bool previewBounds, bool clippingBounds) {
  return clippingBounds ? MeasureWithClipping(art, previewBounds) : ReadArtBounds(art, previewBounds);
}

bool Answer(const std::optional<AIDoubleRect>& found, AIDoubleRect& bounds) {
  if (!found) return false;
  bounds = *found;
  return true;
}

// The artboard a negative index stands for: the one of the name, else the active one.
bool ChooseArtboard(const ai::ArtboardList& list, const std::string& name, int32_t& index) {
  // A name that no artboard has leaves the index negative, just like an empty name, so both go on
  // to the active artboard.
  index = name.empty() ? -1 : GetArtboardNumber(name);
  return index >= 0 || list.GetActive(index) == kNoErr;
}

}  // namespace

std::optional<AIDoubleRect> ReadArtBounds(AIArtHandle art, bool previewBounds) {
  AIDoubleRect bounds;
  const int32_t flags = previewBounds ? kVisibleBounds : kNoStrokeBounds;
  if (sAIArt->GetArtTransformBounds(art, nullptr, flags, &bounds) != kNoErr) return std::nullopt;
  return bounds;
}

bool GetArtVectorBounds(const ArtList& arts, AIDoubleRect& bounds, bool previewBounds, bool clippingBounds) {
  if (arts.empty()) return false;
  // The first object must be measurable, whatever the later ones give.
  std::optional<AIDoubleRect> found = Measure(arts.front(), previewBounds, clippingBounds);
  if (!found) return false;
  for (size_t i = 1; i < arts.size(); ++i)
    if (auto more = Measure(arts[i], previewBounds, clippingBounds)) Widen(found, *more);
  return Answer(found, bounds);
}

bool GetArtBoundsWithClipping(AIArtHandle art, AIDoubleRect& bounds, bool previewBounds) {
  return Answer(MeasureWithClipping(art, previewBounds), bounds);
}

// Board 3 gives 2 and board 0 gives -1. Testing before subtracting keeps the lowest integer from
// overflowing.
int32_t BoardIndex(int32_t number) { return number > 0 ? number - 1 : -1; }

bool GetArtBoardBounds(int index, const std::string& name, AIDoubleRect& bounds) {
  ai::ArtboardList list;
  if (list.Open() != kNoErr) return false;
  int32_t chosen = index;
  // An index of 0 or more is used directly, and the name is then ignored.
  if (chosen < 0 && !ChooseArtboard(list, name, chosen)) return false;
  ai::ArtboardProperties properties;
  list.GetArtboardProperties(chosen, properties);
  if (!properties.IsValid()) return false;
  AIDoubleRect position;
  // Read into a local first, so a failure leaves the caller's rectangle as it was.
  if (properties.GetPosition(position) != kNoErr) return false;
  bounds = position;
  return true;
}

AIRealPoint RectCenter(const AIDoubleRect& rect) {
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

AIDoubleRect AlignRectangleToPixelGrid(AIDoubleRect rect, double ppi) {
  // A point is 1/72 inch, so at 144 ppi the step is 0.5: an edge at 10.3 becomes 20.6 steps,
  // rounds to 21 and lands on 10.5.
  const double step = ppi > 0 ? 72 / ppi : 1.0;
  // Each edge snaps on its own, so the size can change: with step 1, edges 0.4 and 1.6 go to 0 and
  // 2, and a width of 1.2 becomes 2.
  auto snap = [step](double edge) { return RoundToLarger(edge / step) * step; };
  return {snap(rect.left), snap(rect.top), snap(rect.right), snap(rect.bottom)};
}

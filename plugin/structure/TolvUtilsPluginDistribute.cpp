// distributeObjects: the found objects spread along x, y or both against a reference rectangle
// (an artboard, key art, or their own common bounds): anchors evenly spaced between the ends,
// equal gaps filling the reference, or rows at a fixed gap beside a key object.
#include <algorithm>
#include <cmath>
#include <optional>

#include "ArtWithSegment.h"
#include "GeometryHelpers.h"
#include "art/AnchorPoints.h"
#include "art/ArtBounds.h"
#include "art/ArtOrdering.h"
#include "art/ArtTransforms.h"
#include "art/LengthUnits.h"
#include "base/RequestKeys.h"
#include "base/TolvUtilsPlugin.h"
#include "tags/TagSearch.h"

using nlohmann::json;

namespace {

constexpr const char* kArtNotFound = "Art to distribute not found";
constexpr const char* kTooFewObjects =
    "Art to distribute not found. Two objects or more are needed to distribute objects";

struct DistributeRequest {
  std::string tagSearch;
  std::string keyArt;
  bool zOrder = false;
  std::string anchorPoint = "c";
  std::optional<double> gap;  // points
  BoardAndBounds board;
  std::string spacing;    // "distributeSpacing"
  std::string direction;  // the spacing's when it is given
  AIRealPoint side;       // where gap mode puts the objects: -1 before, 1 after, 0 by position
};

DistributeRequest ReadDistributeRequest(const json& request) {
  DistributeRequest read;
  read.tagSearch = ReadPresent<std::string>(request, "tagSearch", "");
  read.keyArt = ReadPresent<std::string>(request, "keyArt", "");
  read.zOrder = ReadPresent(request, "zOrder", false);
  read.anchorPoint = ReadPresent<std::string>(request, "anchorPoint", "c");
  const std::string units = ReadPresent<std::string>(request, "units", "");
  if (ExistsInJSON(request, "gap")) read.gap = LenUnitsToPoints(request.at("gap").get<double>(), units);
  read.board = ReadBoardAndBounds(request, 0);
  SafeReadFromJSON(request, "distributeSpacing", read.spacing);
  read.direction = read.spacing;
  if (read.spacing.empty()) {
    read.direction = PointNameToDirectionStr(read.anchorPoint);
    SafeReadFromJSON(request, "direction", read.direction);
  }
  std::string place;
  SafeReadFromJSON(request, "place", place);
  if (read.direction == "hv" || read.direction == PointNameToDirectionStr(place)) read.side = PointNameToVector(place);
  return read;
}

// Brings the object's named point onto the key rectangle's along the direction's axes.
void AlignArtToKey(AIArtHandle art, const AIDoubleRect& key, const std::string& name, const std::string& direction,
                   bool previewBounds, bool clippingBounds) {
  const std::optional<AIRealPoint> from = GetFixedPoint(art, name, kFixedPointMode, previewBounds, clippingBounds);
  if (!from) return;
  const AIRealPoint to = GetFixedPoint(key, name, kFixedPointMode);
  const double dx = direction == "h" || direction == "hv" ? to.h - from->h : 0;
  const double dy = direction == "v" || direction == "hv" ? to.v - from->v : 0;
  MoveWithSubTree(art, dx, dy);
}

class Distributor {
 public:
  Distributor(const DistributeRequest& request, const AIDoubleRect& reference)
      : request_(request), reference_(reference) {}

  // One pass along an axis; false when fewer than two objects could be measured.
  bool Pass(const ArtList& arts, const MeasuredBounds& measured, bool horizontal) {
    std::vector<ArtWithSegment> items;
    items.reserve(arts.size());
    for (size_t i = 0; i < arts.size(); ++i) {
      if (measured[i]) items.emplace_back(arts[i], horizontal, request_.anchorPoint, *measured[i]);
    }
    if (items.size() < 2) return false;
    if (!request_.zOrder) std::sort(items.begin(), items.end(), CompareArtWithSegment);
    const double start = horizontal ? reference_.left : reference_.bottom;
    const double end = horizontal ? reference_.right : reference_.top;
    if (request_.gap) LayBeside(items, horizontal, start, end, *request_.gap);
    else if (!request_.spacing.empty()) Space(items, horizontal, start, end);
    else SpaceAnchors(items, horizontal, start, end);
    return true;
  }

 private:
  // Gap mode: rows before the reference's start and after its end, a gap between neighbours.
  void LayBeside(std::vector<ArtWithSegment>& items, bool horizontal, double start, double end, double gap) const {
    const double side = horizontal ? request_.side.h : request_.side.v;
    std::vector<ArtWithSegment*> before;
    std::vector<ArtWithSegment*> after;
    for (ArtWithSegment& item : items) {
      const bool goesBefore = side == -1 || (side != 1 && (start + end) / 2 >= (item.start + item.end) / 2);
      (goesBefore ? before : after).push_back(&item);
    }
    double position = start;
    for (auto it = before.rbegin(); it != before.rend(); ++it) {
      (*it)->Translate(position - gap - (*it)->end, horizontal);
      position = (*it)->start;
    }
    position = end;
    for (ArtWithSegment* item : after) {
      item->Translate(position + gap - item->start, horizontal);
      position = item->end;
    }
  }

  // Spacing mode: side by side from the start, equal gaps filling the reference's extent.
  static void Space(std::vector<ArtWithSegment>& items, bool horizontal, double start, double end) {
    double lengths = 0;
    for (const ArtWithSegment& item : items) lengths += std::fabs(item.start - item.end);
    const double spacing = (std::fabs(start - end) - lengths) / double(items.size() - 1);
    double position = start;
    for (ArtWithSegment& item : items) {
      item.Translate(position - item.start, horizontal);
      position = item.end + spacing;
    }
  }

  // Anchor mode: the first and last objects at the ends, the anchors between evenly spaced.
  static void SpaceAnchors(std::vector<ArtWithSegment>& items, bool horizontal, double start, double end) {
    ArtWithSegment& first = items.front();
    ArtWithSegment& last = items.back();
    first.Translate(start - first.start, horizontal);
    last.Translate(end - last.end, horizontal);
    const double step = (last.anchor - first.anchor) / double(items.size() - 1);
    for (size_t i = 1; i + 1 < items.size(); ++i)
      items[i].Translate(first.anchor + double(i) * step - items[i].anchor, horizontal);
  }

  const DistributeRequest& request_;
  AIDoubleRect reference_;
};

}  // namespace

Reply TolvUtilsPlugin::DistributeObjects(const Request& request) {
  const json& parsed = ParseRequest(request);
  const DistributeRequest read = ReadDistributeRequest(parsed);
  json reply = StartReply(parsed, "distributeObjects");
  reply["tagSearch"] = read.tagSearch;
  reply["artboardName"] = read.board.artboardName;
  if (read.board.artboardNumber != 0) reply["artboardNumber"] = read.board.artboardNumber;
  auto fail = [&reply](const char* error) {
    reply["error"] = error;
    return DumpReply(reply);
  };

  const ArtList found = SearchTaggedArt(read.tagSearch);
  if (found.empty()) return fail(kArtNotFound);
  ArtList arts = SortArtByPaintOrder(RemoveLeaves2(found), false);
  const ArtList keys = read.keyArt.empty() ? ArtList() : SortArtByPaintOrder(SearchTaggedArt(read.keyArt), false);
  if (arts.empty() || (arts.size() == 1 && keys.empty())) return fail(kTooFewObjects);

  // Gap mode beside a key object: the first key, else the first object, which then stays put.
  const bool onArtboard = read.board.NamesArtboard();
  AIArtHandle key = nullptr;
  if (!onArtboard && read.gap) {
    key = keys.empty() ? arts.front() : keys.front();
    if (auto listed = std::find(arts.begin(), arts.end(), key); listed != arts.end()) arts.erase(listed);
  }
  const MeasuredBounds measured = MeasureEach(arts, read.board.previewBounds, read.board.clippingBounds);
  const std::optional<AIDoubleRect> objects = UnionOfMeasured(measured);
  if (!objects) return fail(kArtNotFound);
  AIDoubleRect reference = *objects;
  if (onArtboard) {
    if (!GetArtBoardBounds(BoardIndex(read.board.artboardNumber), read.board.artboardName, reference))
      return fail("Can't get an artboard position");
  } else if (key != nullptr || !keys.empty()) {
    const ArtList keyList = key != nullptr ? ArtList{key} : keys;
    if (!GetArtVectorBounds(keyList, reference, read.board.previewBounds, read.board.clippingBounds))
      return fail("Key art not found");
  }
  const bool alongX = read.direction == "h" || read.direction == "hv";
  const bool alongY = read.direction == "v" || read.direction == "hv";
  if (!alongX && !alongY) return fail("No valid value of direction or distributeSpacing");

  if (arts.size() == 1) {
    AlignArtToKey(arts.front(), reference, read.anchorPoint, read.direction, read.board.previewBounds,
                  read.board.clippingBounds);
    return DumpReply(reply);
  }
  // A move along x leaves every object's vertical extent as it was, so one measurement serves
  // both passes.
  Distributor distributor(read, reference);
  if (alongX && !distributor.Pass(arts, measured, true)) return DumpReply(reply);
  if (alongY) distributor.Pass(arts, measured, false);
  return DumpReply(reply);
}

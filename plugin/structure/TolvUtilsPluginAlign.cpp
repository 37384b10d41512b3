// alignObjects: one named point of every found object brought onto one target point of a
// reference rectangle (key art, an artboard, or the objects' common bounds), along x, y or both;
// each object moves by itself.
#include <algorithm>
#include <cmath>

#include "GeometryHelpers.h"
#include "art/AnchorPoints.h"
#include "art/ArtBounds.h"
#include "art/ArtTransforms.h"
#include "art/LengthUnits.h"
#include "base/RequestKeys.h"
#include "base/TextHelpers.h"
#include "base/TolvUtilsPlugin.h"
#include "tags/TagSearch.h"

using nlohmann::json;

namespace {

constexpr const char* kNotFound = "Art to align not found";
constexpr const char* kDoesNotFit = "Can't apply the inclusive option. Objects don't fit inside the target rect.";

// The two offsets add up when both are given, the relative one applied first. The inclusive option
// takes effect only while absOffset is 0.
struct AlignRequest {
  std::string tagSearch;
  std::string keyArt;
  std::string anchorPoint;
  std::string targetAnchorPoint;
  std::string direction;
  double relOffset = 0;  // a fraction
  double absOffset = 0;  // points
  bool inclusive = false;
  BoardAndBounds board;
};

AlignRequest ReadAlignRequest(const json& request) {
  AlignRequest read;
  read.tagSearch = ReadPresent<std::string>(request, "tagSearch", "");
  read.keyArt = ReadPresent<std::string>(request, "keyArt", "");
  read.anchorPoint = ReadPresent<std::string>(request, "anchorPoint", "");
  read.targetAnchorPoint = ReadPresent<std::string>(request, "targetAnchorPoint", "");
  read.direction = ReadPresent<std::string>(request, "direction", "");
  const std::string units = ReadPresent<std::string>(request, "units", "");
  // Requests give a percentage: 25 becomes 0.25.
  read.relOffset = ReadPresent(request, "relOffset", 0.0) / 100;
  if (ExistsInJSON(request, "absOffset"))
    read.absOffset = LenUnitsToPoints(request.at("absOffset").get<double>(), units);
  // Has to follow relOffset, because a relative offset other than zero turns the inclusive option
  // on unless the request says otherwise.
  read.inclusive = ReadPresent(request, "inclusive", read.relOffset != 0);
  // The number -1 marks an absent key, which keeps it out of the reply. A given 0 is echoed but
  // doesn't name an artboard.
  read.board = ReadBoardAndBounds(request, -1);
  return read;
}

bool IsDirection(const std::string& text) { return text == "h" || text == "v" || text == "hv"; }

// The request's direction, or the one the target point's name implies.
std::string EffectiveDirection(const AlignRequest& request, const std::string& targetName) {
  // Any other text, empty included, falls through to the direction derived from the point names.
  if (IsDirection(request.direction)) return request.direction;
  static const char* const kCentreSpellings[] = {"c", "cc", "center", "C", "CC", "CENTER"};
  // The centre has no offset on either axis and would come out as "h" below, so a centre anchor
  // that also serves as the target is answered here.
  if (request.targetAnchorPoint.empty() && std::find(std::begin(kCentreSpellings), std::end(kCentreSpellings),
                                                     request.anchorPoint) != std::end(kCentreSpellings))
    return "hv";
  // In a square around the origin, a coordinate other than zero shows an axis on which the point
  // lies off centre. A corner gives "hv", the middle of the top edge "v" and the middle of the
  // left edge "h".
  const AIRealPoint vector = GetFixedPoint(AIDoubleRect{-1, -1, 1, 1}, targetName, kFixedPointMode);
  if (vector.v == 0) return "h";
  return vector.h != 0 ? "hv" : "v";
}

bool MovesAlongX(const std::string& direction) { return direction == "h" || direction == "hv"; }
bool MovesAlongY(const std::string& direction) { return direction == "v" || direction == "hv"; }

// The reference rectangle, or the error that stops the request.
std::optional<AIDoubleRect> ReferenceRectangle(const AlignRequest& request, const AIDoubleRect& objects,
                                               std::string& error) {
  // The objects' common bounds stay the reference when neither key art nor an artboard is named.
  // Key art wins when both are.
  AIDoubleRect reference = objects;
  if (!request.keyArt.empty()) {
    if (!SearchStringToBoundingBox(request.keyArt, reference, request.board.previewBounds,
                                   request.board.clippingBounds)) {
      error = "Key art not found";
      return std::nullopt;
    }
    return reference;
  }
  if (request.board.NamesArtboard()) {
    if (!GetArtBoardBounds(BoardIndex(request.board.artboardNumber), request.board.artboardName, reference)) {
      error = "Can't get an artboard position";
      return std::nullopt;
    }
  }
  return reference;
}

// The centre of the range the objects' anchors may take so that the widest and tallest object
// stays inside the reference; nullopt when one of them doesn't fit.
std::optional<AIRealPoint> InclusiveCentre(const MeasuredBounds& measured, const AIDoubleRect& reference,
                                           AIRealPoint target, const std::string& direction) {
  double maxW = 0;
  double maxH = 0;
  for (const std::optional<AIDoubleRect>& bounds : measured) {
    if (!bounds) continue;
    maxW = std::max(maxW, std::fabs(bounds->right - bounds->left));
    maxH = std::max(maxH, std::fabs(bounds->top - bounds->bottom));
  }
  double left = reference.left;
  double right = reference.right;
  double bottom = reference.bottom;
  double top = reference.top;
  if (MovesAlongX(direction)) {
    // Size matters only along an axis that moves: an object too wide for the reference doesn't
    // stop a vertical alignment.
    if (maxW > std::fabs(reference.right - reference.left)) return std::nullopt;
    // The edge opposite the target is pulled in by the widest object. For a reference from 0 to
    // 100 and a width of 20, a target at 0 leaves 0 to 80 with centre 40, and a target at 100
    // leaves 20 to 100 with centre 60.
    if (target.h == reference.left) right -= maxW;
    else left += maxW;
  }
  if (MovesAlongY(direction)) {
    if (maxH > std::fabs(reference.top - reference.bottom)) return std::nullopt;
    if (target.v == reference.bottom) top -= maxH;
    else bottom += maxH;
  }
  return AIRealPoint{(left + right) / 2, (top + bottom) / 2};
}

}  // namespace

// All objects are measured before the first one moves, and one target is computed from those
// measurements, so no move influences another. Each error return also lies before the first move,
// leaving the art in place.
Reply TolvUtilsPlugin::AlignObjects(const Request& request) {
  const json& parsed = ParseRequest(request);
  const AlignRequest read = ReadAlignRequest(parsed);
  json reply = StartReply(parsed, "alignObjects");
  reply["tagSearch"] = read.tagSearch;
  reply["artboardName"] = read.board.artboardName;
  if (read.board.artboardNumber >= 0) reply["artboardNumber"] = read.board.artboardNumber;
  // Moving an object takes its subtree along, so a found descendant must not be in the list or it
  // would move twice.
  const ArtList arts = FindTopTaggedArt(read.tagSearch);
  const MeasuredBounds measured = MeasureEach(arts, read.board.previewBounds, read.board.clippingBounds);
  const std::optional<AIDoubleRect> objects = UnionOfMeasured(measured);
  // This also answers a list whose first object has no measurable bounds, even if later ones do.
  if (!objects) {
    reply["error"] = kNotFound;
    return DumpReply(reply);
  }
  std::string error;
  const std::optional<AIDoubleRect> reference = ReferenceRectangle(read, *objects, error);
  if (!reference) {
    reply["error"] = error;
    return DumpReply(reply);
  }
  const std::string& targetName = read.targetAnchorPoint.empty() ? read.anchorPoint : read.targetAnchorPoint;
  AIRealPoint target = GetFixedPoint(*reference, targetName, kFixedPointMode);
  const std::string direction = EffectiveDirection(read, targetName);
  AIRealPoint centre = RectCenter(*reference);
  // A target at the centre gives a relative offset no direction to go, so both that offset and the
  // fit check are skipped.
  if (target.h != centre.h || target.v != centre.v) {
    if (read.absOffset == 0 && read.inclusive) {
      const std::optional<AIRealPoint> shrunk = InclusiveCentre(measured, *reference, target, direction);
      if (!shrunk) {
        reply["error"] = kDoesNotFit;
        return DumpReply(reply);
      }
      centre = *shrunk;
    }
    if (read.relOffset != 0) {
      // The factor 2 makes 0.5 reach the centre and 1 the far end of the range. With target 0 and
      // the reduced centre 40, 0.5 gives 40, so an object 20 wide held by its left edge covers 40
      // to 60, the middle of 0 to 100.
      target.h += 2 * read.relOffset * (centre.h - target.h);
      target.v += 2 * read.relOffset * (centre.v - target.v);
    }
  }
  if (read.absOffset != 0) {
    const AIRealPoint objectsCentre = RectCenter(*objects);
    // The direction comes from the objects' common centre, not the reference's: with target 0,
    // objects centred at 70 and an offset of 10, the target becomes 10. A negative offset goes the
    // other way.
    target.h += read.absOffset * Signum(objectsCentre.h - target.h);
    target.v += read.absOffset * Signum(objectsCentre.v - target.v);
  }
  for (size_t i = 0; i < arts.size(); ++i) {
    if (!measured[i]) continue;  // an object without bounds has no anchor: it stays
    // The distance is taken from each object's own anchor, so objects of different sizes all meet
    // the same target.
    const AIRealPoint anchor = GetFixedPoint(*measured[i], read.anchorPoint, kFixedPointMode);
    MoveWithSubTree(arts[i], MovesAlongX(direction) ? target.h - anchor.h : 0,
                    MovesAlongY(direction) ? target.v - anchor.v : 0);
  }
  return DumpReply(reply);
}

// rotate and translate: every found object turned about the centre of its own bounds, or moved
// by a distance. Only the top-most found objects are worked on, so that a member found together
// with its group moves once, with the group.
#include <algorithm>
#include <cmath>

#include "AIRealMath.h"
#include "AITransformArt.h"
#include "GeometryHelpers.h"
#include "art/ArtBounds.h"
#include "art/FiniteGeometry.h"
#include "art/LengthUnits.h"
#include "art/ScaleMatrices.h"
#include "base/RequestKeys.h"
#include "base/TolvUtilsPlugin.h"

using nlohmann::json;

namespace {

constexpr const char* kNoArtwork = "No artwork found";

// The group list stays empty and the line scale is 1.0, as neither a turn nor a move changes the
// size of anything.
void TransformLeaves(AIArtHandle art, const AIRealMatrix& matrix, int32_t flags) {
  ArtList leaves;
  FindSubTree(art, leaves);
  TransformLeavesAndGroups(leaves, {}, matrix, 1.0, flags);
}

// The rotation matrix turns about the origin, so the centre's drift is measured and undone. With a
// centre of (10, 20) and 180 degrees, turned is (-10, -20) and back moves by (20, 40), which puts
// the centre on (10, 20) again.
void RotateAboutCentre(AIArtHandle art, const AIRealMatrix& rotation) {
  const std::optional<AIDoubleRect> bounds = ReadArtBounds(art, false);
  if (!bounds) return;  // nothing to turn
  const AIRealPoint centre = RectCenter(*bounds);
  AIRealPoint turned;
  sAIRealMath->TransformPoint(&rotation, &centre, &turned);
  const AIRealMatrix back = CreateTranslationMatrix(centre.h - turned.h, centre.v - turned.v);
  // One transform, turned and moved back, so that only where the art ends up is checked.
  AIRealMatrix about;
  // The turn has to come first, because back was worked out from the centre as it lies after the
  // turn.
  sAIRealMath->ConcatMatrices(&rotation, &back, &about);
  TransformLeaves(art, about, kTransformObjects);
}

// A missing key counts as true, so a request that names none of the three gets all three flags.
int32_t MoveFlags(const json& request) {
  int32_t flags = 0;
  if (ReadPresent(request, "transformObjects", true)) flags |= kTransformObjects;
  if (ReadPresent(request, "changeFillPatterns", true)) flags |= kTransformFillPatterns;
  if (ReadPresent(request, "changeStrokePattern", true)) flags |= kTransformStrokePatterns;
  return flags;
}

}  // namespace

Reply TolvUtilsPlugin::RotateObjects(const Request& request) {
  const json& parsed = ParseRequest(request);
  const double degrees = ReadPresent(parsed, "rotation", 0.0);
  json reply = StartReply(parsed, "rotate");
  const std::string tagSearch = ReadPresent<std::string>(parsed, "tagSearch", "");
  reply["tagSearch"] = tagSearch;
  reply["rotation"] = degrees;
  const ArtList arts = FindTopTaggedArt(tagSearch);
  if (arts.empty()) {
    reply["error"] = kNoArtwork;
    return DumpReply(reply);
  }
  AIRealMatrix rotation;
  sAIRealMath->SetRotationMatrix(&rotation, DegreesToRadians(degrees));
  // The matrix is shared, while the centre is read anew for each object, so objects turn in place
  // and not about a common point.
  for (AIArtHandle art : arts) RotateAboutCentre(art, rotation);
  return DumpReply(reply);
}

Reply TolvUtilsPlugin::TranslateObjects(const Request& request) {
  const json& parsed = ParseRequest(request);
  const std::string units = ReadPresent<std::string>(parsed, "units", "");
  double deltaX = ReadPresent(parsed, "deltaX", 0.0);
  double deltaY = ReadPresent(parsed, "deltaY", 0.0);
  // Both keys are needed: a distance without an angle, or the reverse, leaves deltaX and deltaY in
  // force.
  const bool polar = ExistsInJSON(parsed, "distance") && ExistsInJSON(parsed, "angle");
  const double distance = ReadPresent(parsed, "distance", 0.0);
  const double angle = DegreesToRadians(ReadPresent(parsed, "angle", 0.0));
  if (polar) {
    // Replaces any given deltas, still in the request's units: distance 10 at 0 degrees gives (10,
    // 0).
    deltaX = std::cos(angle) * distance;
    deltaY = std::sin(angle) * distance;
  }
  json reply = StartReply(parsed, "translate");
  const std::string tagSearch = ReadPresent<std::string>(parsed, "tagSearch", "");
  const int32_t flags = MoveFlags(parsed);
  reply["tagSearch"] = tagSearch;
  // Reported before the conversion to points, so the caller gets back its own units, or the deltas
  // computed from distance and angle.
  reply["deltaX"] = deltaX;
  reply["deltaY"] = deltaY;
  const ArtList arts = FindTopTaggedArt(tagSearch);
  if (arts.empty()) {
    reply["error"] = kNoArtwork;
    return DumpReply(reply);
  }
  const AIRealMatrix move = CreateTranslationMatrix(LenUnitsToPoints(deltaX, units), LenUnitsToPoints(deltaY, units));
  // All objects are checked before the first one moves, so a refusal leaves none of them shifted.
  if (!std::ranges::all_of(arts, [&](AIArtHandle art) { return KeepsArtWithinLimit(art, move); })) {
    reply["error"] = kGeometryOutOfRange;
    return DumpReply(reply);
  }
  for (AIArtHandle art : arts) TransformLeaves(art, move, flags);
  return DumpReply(reply);
}

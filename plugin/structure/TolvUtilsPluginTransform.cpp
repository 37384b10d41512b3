// transform: one affine change per found object, assembled from a rotation, a shear and scale
// factors (given, or derived from a target size, then fitted, proportioned and flipped), placed
// so that a named point of the object stays where it was, or lands on a given position, plus a
// move.
#include <algorithm>
#include <cmath>
#include <optional>

#include "AIHardSoft.h"
#include "AIRealMath.h"
#include "AITransformArt.h"
#include "GeometryHelpers.h"
#include "PreferenceHelpers.h"
#include "art/AnchorPoints.h"
#include "art/ArtBounds.h"
#include "art/FiniteGeometry.h"
#include "art/LengthUnits.h"
#include "art/ScaleMatrices.h"
#include "base/FailureSentence.h"
#include "base/RequestKeys.h"
#include "base/TextHelpers.h"
#include "base/TolvUtilsPlugin.h"

using nlohmann::json;

namespace {

constexpr const char* kCornerPreference = "policyForPreservingCorners";

struct TransformRequest {
  std::string tagSearch;
  AIRealMatrix base;  // rotation, then shear
  double rotation = 0;
  double shearH = 0;
  double shearV = 0;
  double scaleH = 1;
  double scaleV = 1;
  bool hGiven = false;
  bool vGiven = false;
  double width = 0;
  double height = 0;
  double widthDiff = 0;
  double heightDiff = 0;
  std::string fittingMethod;
  bool keepProportions = false;
  std::string xyName;
  std::string anchorPoint;
  double deltaX = 0;
  double deltaY = 0;
  bool xGiven = false;
  bool yGiven = false;
  AIRealPoint target;
  bool placement = false;
  int32_t flags = 0;
  bool previewBounds = false;
  std::optional<bool> scaleCorners;
  std::string flip;
};

std::optional<double> ReadNumber(const json& request, const char* key) {
  if (!ExistsInJSON(request, key)) return std::nullopt;
  return request.at(key).get<double>();
}

AIRealMatrix Concat(const AIRealMatrix& first, const AIRealMatrix& second) {
  AIRealMatrix result;
  sAIRealMath->ConcatMatrices(&first, &second, &result);
  return result;
}

// The rotation ("rotation", else "angle" when no "distance" is given) and the first shear given.
void ReadLinearPart(const json& request, TransformRequest& read) {
  std::optional<double> rotation = ReadNumber(request, "rotation");
  const std::optional<double> angle = ReadNumber(request, "angle");
  if (!rotation && !ExistsInJSON(request, "distance")) rotation = angle;
  if (rotation) {
    read.rotation = *rotation;
    AIRealMatrix turn;
    sAIRealMath->SetRotationMatrix(&turn, DegreesToRadians(*rotation));
    read.base = Concat(read.base, turn);
  }
  const std::optional<double> shear = ReadNumber(request, "shear");
  const std::optional<double> shearH = ReadNumber(request, "shearH");
  const std::optional<double> shearV = ReadNumber(request, "shearV");
  const bool horizontal = shear || shearH;
  if (!horizontal && !shearV) return;
  const double degrees = shear ? *shear : shearH ? *shearH : *shearV;
  (horizontal ? read.shearH : read.shearV) = degrees;
  const double radians = DegreesToRadians(degrees);
  if (radians == 0) return;
  AIRealMatrix slant;
  if (std::cos(radians) != 0) (horizontal ? slant.c : slant.b) = std::tan(radians);
  read.base = Concat(read.base, slant);
}

void ReadScale(const json& request, TransformRequest& read) {
  read.scaleH = ReadPresent(request, "scaleH", 1.0);
  read.scaleV = ReadPresent(request, "scaleV", 1.0);
  const std::optional<double> scale = ReadNumber(request, "scale");
  if (scale) read.scaleH = read.scaleV = *scale;
  read.hGiven = ExistsInJSON(request, "scaleH") || ExistsInJSON(request, "width") || ExistsInJSON(request, "widthDiff");
  read.vGiven =
      ExistsInJSON(request, "scaleV") || ExistsInJSON(request, "height") || ExistsInJSON(request, "heightDiff");
  const std::string units = ReadPresent<std::string>(request, "units", "");
  auto length = [&](const char* key) { return LenUnitsToPoints(ReadPresent(request, key, 0.0), units); };
  read.width = length("width");
  read.height = length("height");
  read.widthDiff = length("widthDiff");
  read.heightDiff = length("heightDiff");
  SafeReadFromJSON(request, "fittingMethod", read.fittingMethod);
  read.fittingMethod = ToLower(read.fittingMethod);
  read.keepProportions = ReadPresent(request, "keepProportions", scale.has_value());
}

// The position: "x" / "y", replaced by "left" / "top", and the move, all in points.
void ReadPosition(const json& request, TransformRequest& read) {
  const std::string units = ReadPresent<std::string>(request, "units", "");
  auto length = [&](const char* key) -> std::optional<double> {
    const std::optional<double> value = ReadNumber(request, key);
    if (!value) return std::nullopt;
    return LenUnitsToPoints(*value, units);
  };
  const bool xyGiven = ExistsInJSON(request, "xyAnchorPoint");
  read.xyName = ReadPresent<std::string>(request, "xyAnchorPoint", "");
  read.anchorPoint = ReadPresent<std::string>(request, "anchorPoint", "");
  read.deltaX = length("deltaX").value_or(0);
  read.deltaY = length("deltaY").value_or(0);
  if (const std::optional<double> distance = length("distance")) {
    double angle = 0;
    SafeReadFromJSON(request, "angle", angle);
    read.deltaX = std::cos(DegreesToRadians(angle)) * *distance;
    read.deltaY = std::sin(DegreesToRadians(angle)) * *distance;
  }
  std::optional<double> x = length("x");
  std::optional<double> y = length("y");
  const std::optional<double> left = length("left");
  const std::optional<double> top = length("top");
  if (left) x = left;
  if (top) y = top;
  if (left || top) read.xyName = "TOPLEFT";
  read.xGiven = x.has_value();
  read.yGiven = y.has_value();
  read.target = {x.value_or(0), y.value_or(0)};
  read.placement = xyGiven || ((read.xGiven || read.yGiven) && read.anchorPoint.empty() && read.xyName.empty());
  bool globalRuler = false;
  SafeReadFromJSON(request, "useGlobalRuler", globalRuler);
  // A point the host can't convert (no artboard) stays as given.
  AIRealPoint page;
  if (!globalRuler && sAIHardSoft->ArtboardPointToDocument(&read.target, &page) == kNoErr) read.target = page;
}

TransformRequest ReadTransformRequest(const json& request) {
  TransformRequest read;
  read.tagSearch = ReadPresent<std::string>(request, "tagSearch", "");
  ReadLinearPart(request, read);
  ReadScale(request, read);
  ReadPosition(request, read);
  if (ReadPresent(request, "transformObjects", true)) read.flags |= kTransformObjects;
  if (ReadPresent(request, "changeFillPatterns", true)) read.flags |= kTransformFillPatterns;
  if (ReadPresent(request, "changeStrokePattern", true)) read.flags |= kTransformStrokePatterns;
  if (ReadPresent(request, "scaleLines", true)) read.flags |= kScaleLines;
  read.previewBounds = PreviewBoundsPreference();
  SafeReadFromJSON(request, "usePreviewBounds", read.previewBounds);
  bool scaleCorners = false;
  if (SafeReadFromJSON(request, "scaleCorners", scaleCorners)) read.scaleCorners = scaleCorners;
  SafeReadFromJSON(request, "flip", read.flip);
  return read;
}

// Switches the corner preference for the request when it holds one of the two policies, and
// puts the old value back at the end of its life.
class CornerPolicySwitch {
 public:
  explicit CornerPolicySwitch(std::optional<bool> scaleCorners) {
    int32_t current = 0;
    if (!scaleCorners || !ReadPluginPrefInt("", kCornerPreference, current)) return;
    if (current != 1 && current != 2) return;
    if (WritePluginPrefInt("", kCornerPreference, *scaleCorners ? 1 : 2)) saved_ = current;
  }
  ~CornerPolicySwitch() {
    if (saved_) WritePluginPrefInt("", kCornerPreference, *saved_);
  }
  CornerPolicySwitch(const CornerPolicySwitch&) = delete;
  CornerPolicySwitch& operator=(const CornerPolicySwitch&) = delete;

 private:
  std::optional<int32_t> saved_;
};

double Fit(double factor, const std::string& method) {
  if (method == "shrink") return Signum(factor) * std::min(std::fabs(factor), 1.0);
  if (method == "enlarge") return Signum(factor) * std::max(std::fabs(factor), 1.0);
  return factor;
}

class ObjectTransformer {
 public:
  explicit ObjectTransformer(const TransformRequest& request)
      : request_(request), factorH_(request.scaleH), factorV_(request.scaleV) {}

  // Throws GeometryOutOfRange when the object would end beyond the geometry limit. The rotation,
  // shear and scale turn the object about its fixed point already moved to where it ends, so
  // that art lying beyond the limit is brought back in one step, never passing further out. A
  // placement then moves the named point of the turned object onto its place; where that point
  // lies is known only once the object is turned, so the move decides: the turned object may lie
  // beyond the limit before it (turned by 180 degrees about a corner, say).
  void Transform(AIArtHandle art) {
    const std::optional<AIDoubleRect> bounds = ReadArtBounds(art, request_.previewBounds);
    const double w = bounds ? std::fabs(bounds->left - bounds->right) : 0;
    const double h = bounds ? std::fabs(bounds->top - bounds->bottom) : 0;
    UpdateFactors(w, h);
    AIRealMatrix linear = request_.base;
    if (factorH_ != 1 || factorV_ != 1) linear = Concat(linear, AIRealMatrix{factorH_, 0, 0, factorV_, 0, 0});
    const std::string& name = request_.placement ? request_.xyName : request_.anchorPoint;
    const char* mode = request_.placement ? kMoveMode : kFixedPointMode;
    const std::optional<AIRealPoint> before = GetFixedPoint(art, name, mode, request_.previewBounds, false);
    if (!before) return;  // nothing to transform
    const double lineScale = std::sqrt(std::fabs(factorH_ * factorV_));
    RequireWithinLimit(std::isfinite(lineScale));
    const double x = request_.xGiven ? request_.target.h : before->h;
    const double y = request_.yGiven ? request_.target.v : before->v;
    // A placement puts the named point of the transformed object on (x, y) once it is turned;
    // otherwise the fixed point simply ends there, moved by the deltas.
    const AIRealPoint end =
        request_.placement ? AIRealPoint{x, y} : AIRealPoint{x + request_.deltaX, y + request_.deltaY};
    const AIRealMatrix turned =
        Concat(Concat(CreateTranslationMatrix(-before->h, -before->v), linear), CreateTranslationMatrix(end.h, end.v));
    const Parts parts(art);
    if (!request_.placement) return Move(parts, turned, lineScale);
    TransformLeavesAndGroups(parts.leaves, parts.groups, turned, lineScale, request_.flags, TransformArtBeforeMove);
    const std::optional<AIRealPoint> moved = GetFixedPoint(art, name, mode, request_.previewBounds, false);
    // A turned object that can't be measured stays where the turn left it, which must then hold it.
    if (!moved) return RequireWithinLimit(IsArtWithinLimit(parts.leaves));
    Move(parts, CreateTranslationMatrix(x - moved->h + request_.deltaX, y - moved->v + request_.deltaY), 1.0);
  }

 private:
  // The factors of this object; one that can't be computed stays as it was for the object before.
  void UpdateFactors(double w, double h) {
    const double targetW = request_.widthDiff != 0 ? w + request_.widthDiff : request_.width;
    const double targetH = request_.heightDiff != 0 ? h + request_.heightDiff : request_.height;
    double sx = w != 0 && targetW != 0 ? targetW / w : factorH_;
    double sy = h != 0 && targetH != 0 ? targetH / h : factorV_;
    if (request_.keepProportions && request_.hGiven) sy = sx;
    else if (request_.keepProportions && request_.vGiven) sx = sy;
    sx = Fit(sx, request_.fittingMethod);
    sy = Fit(sy, request_.fittingMethod);
    if (request_.flip == "h" || request_.flip == "hv") sx = -std::fabs(sx);
    if (request_.flip == "v" || request_.flip == "hv") sy = -std::fabs(sy);
    factorH_ = sx;
    factorV_ = sy;
  }

  // The object's leaves, which move, and its groups, whose own transforms follow.
  struct Parts {
    explicit Parts(AIArtHandle object) : art(object), groups(FindGroups(object)) { FindSubTree(object, leaves); }
    AIArtHandle art;
    ArtList leaves;
    ArtList groups;
  };

  void Move(const Parts& parts, const AIRealMatrix& matrix, double lineScale) const {
    RequireWithinLimit(KeepsArtWithinLimit(parts.art, matrix));
    TransformLeavesAndGroups(parts.leaves, parts.groups, matrix, lineScale, request_.flags);
  }

  const TransformRequest& request_;
  double factorH_;
  double factorV_;
};

}  // namespace

Reply TolvUtilsPlugin::TransformObjects(const Request& request) {
  const json& parsed = ParseRequest(request);
  json reply = StartReply(parsed, "transform");
  const TransformRequest read = ReadTransformRequest(parsed);
  reply["tagSearch"] = read.tagSearch;
  reply["rotation"] = read.rotation;
  reply["shearH"] = read.shearH;
  reply["shearV"] = read.shearV;
  reply["scaleH"] = read.scaleH;
  reply["scaleV"] = read.scaleV;
  reply["deltaX"] = read.deltaX;
  reply["deltaY"] = read.deltaY;
  const ArtList arts = FindTopTaggedArt(read.tagSearch);
  if (arts.empty()) {
    reply["error"] = "No artwork found";
    return DumpReply(reply);
  }
  const CornerPolicySwitch corners(read.scaleCorners);
  ObjectTransformer transformer(read);
  try {
    for (AIArtHandle art : arts) transformer.Transform(art);
  } catch (const GeometryOutOfRange&) {
    reply["error"] = TakeBackGeometryRefusal();
  }
  return DumpReply(reply);
}

// "AI Real Math Suite": the model's plane geometry (model/Geometry.h) offered to plug-ins.
#include <cmath>

#include "AIRealMath.h"
#include "HostSuites.h"
#include "model/Geometry.h"
#include "runtime/SuiteRegistry.h"

namespace host {
namespace {

// Offers matrix, point and rectangle arithmetic through functions that keep no state between
// calls. The entry points hand their work to Compute as a lambda along with their pointer
// arguments; it makes the fault check, refuses null pointers and only then runs the lambda, so an
// error leaves the result unwritten. Rectangles have their top above their bottom, and containment
// and overlap both count shared edges.
constexpr const char* kRealMathSuiteName = kAIRealMathSuite.name;

// Runs a computation after the fault check, refusing null arguments.
template <typename Computation, typename... Pointers>
AIErr Compute(const char* function, Computation compute, Pointers... pointers) {
  if (AIErr err = Fault(kRealMathSuiteName, function)) return err;
  // NOLINTNEXTLINE(clang-diagnostic-parentheses-equality): the fold needs both pairs of brackets
  if (((pointers == nullptr) || ...)) return kBadParameterErr;
  // The lambdas dereference without checks of their own, so a pointer used inside one must also be
  // passed in the pack.
  compute();
  return kNoErr;
}

// A point on an edge or corner counts as inside. A rectangle with left greater than right contains
// no point.
bool Contains(const AIRealRect& rect, AIRealPoint p) {
  return p.h >= rect.left && p.h <= rect.right && p.v >= rect.bottom && p.v <= rect.top;
}

AIErr SetScaleMatrix(AIRealMatrix* m, AIReal h, AIReal v) {
  return Compute(
      "SetScaleMatrix", [&] { *m = {h, 0, 0, v, 0, 0}; }, m);
}

AIErr SetTranslationMatrix(AIRealMatrix* m, AIReal dh, AIReal dv) {
  return Compute(
      "SetTranslationMatrix", [&] { *m = {1, 0, 0, 1, dh, dv}; }, m);
}

AIErr SetRotationMatrix(AIRealMatrix* m, AIReal angle) {
  return Compute(
      "SetRotationMatrix",
      [&] {
        // The angle is in radians, as std::cos and std::sin take it. An angle of 0 gives the
        // identity {1, 0, 0, 1, 0, 0}.
        const double c = std::cos(angle), s = std::sin(angle);
        *m = {c, s, -s, c, 0, 0};
      },
      m);
}

AIErr ConcatMatrices(const AIRealMatrix* first, const AIRealMatrix* second, AIRealMatrix* result) {
  return Compute(
      "ConcatMatrices", [&] { *result = Concat(*first, *second); }, first, second, result);
}

AIErr TransformPoint(const AIRealMatrix* m, const AIRealPoint* point, AIRealPoint* result) {
  return Compute(
      "TransformPoint", [&] { *result = Apply(*m, *point); }, m, point, result);
}

AIErr UnionRects(const AIRealRect* a, const AIRealRect* b, AIRealRect* result) {
  return Compute(
      "UnionRects", [&] { *result = Union(*a, *b); }, a, b, result);
}

AIErr PointInRect(const AIRealPoint* point, const AIRealRect* rect, bool* inside) {
  return Compute(
      "PointInRect", [&] { *inside = Contains(*rect, *point); }, point, rect, inside);
}

// Two opposite corners are enough for an inner rectangle with its edges in order, since between
// them they carry its four edge values. A rectangle lies inside itself.
AIErr RectInRect(const AIRealRect* inner, const AIRealRect* outer, bool* inside) {
  return Compute(
      "RectInRect",
      [&] {
        *inside = Contains(*outer, {inner->left, inner->top}) && Contains(*outer, {inner->right, inner->bottom});
      },
      inner, outer, inside);
}

// The ranges must meet on both axes. Touching is enough: spans 0 to 10 and 10 to 20 overlap,
// because 10 <= 10.
AIErr RectsOverlap(const AIRealRect* a, const AIRealRect* b, bool* overlap) {
  return Compute(
      "RectsOverlap",
      [&] { *overlap = a->left <= b->right && b->left <= a->right && a->bottom <= b->top && b->bottom <= a->top; }, a,
      b, overlap);
}

// Zero width or height is empty, and so are edges in reverse order: left 5 with right 5, or left 5
// with right 3.
AIErr RectEmpty(const AIRealRect* rect, bool* empty) {
  return Compute(
      "RectEmpty", [&] { *empty = rect->right <= rect->left || rect->top <= rect->bottom; }, rect, empty);
}

// Entries are matched by position. SetScaleMatrix and SetTranslationMatrix share a signature, as
// do RectInRect and RectsOverlap, so swapping either pair would still compile.
const AIRealMathSuite kRealMathSuite = {
    SetScaleMatrix, SetTranslationMatrix, SetRotationMatrix, ConcatMatrices, TransformPoint,
    UnionRects,     PointInRect,          RectInRect,        RectsOverlap,   RectEmpty,
};

}  // namespace

void RegisterRealMathSuites(SuiteRegistry& registry) { registry.Register(kAIRealMathSuite, &kRealMathSuite); }

}  // namespace host

// "AI Paint Style Suite": the alignment of the art's focused stroke, kept in the stroke's
// parameters as "StrokeOffsetInside".
#include "AIPaintStyle.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "model/Appearance.h"
#include "model/Copy.h"
#include "model/Edit.h"
#include "model/PaintOrder.h"

namespace host {
namespace {

constexpr const char* kPaintStyleSuiteName = kAIPaintStyleSuite.name;
// Getter and setter must share this key. It holds true for inside and false for outside; centred
// is stored as no entry at all.
constexpr const char* kAlignmentKey = "StrokeOffsetInside";

// The live art with a path style and its appearance, or the error to answer.
AIErr StyledAppearance(const char* function, AIArtHandle art, ArtObject** live, Appearance* appearance) {
  if (AIErr err = Fault(kPaintStyleSuiteName, function)) return err;
  *live = LiveArt(art);
  if (*live == nullptr) return kInvalidHandleErr;
  const PathStyle* style = (*live)->StyleOf();
  // Live art of a kind without a path style gives kBadParameterErr, not kInvalidHandleErr.
  if (style == nullptr) return kBadParameterErr;
  *appearance = AppearanceOf(*style);
  return kNoErr;
}

AIErr GetStrokeAlignment(AIArtHandle art, int32_t* alignment) {
  ArtObject* live;
  Appearance appearance;
  if (AIErr err = StyledAppearance("GetStrokeAlignment", art, &live, &appearance)) return err;
  // The second argument picks the kind of paint, with false for the stroke.
  const PaintField* stroke = FocusedField(appearance, false);
  if (stroke == nullptr || alignment == nullptr) return kBadParameterErr;
  *alignment = kAIStrokeCentered;
  // A stroke without parameters is centred, the value already written above.
  if (!stroke->strokeParams) return kNoErr;
  const auto& entries = stroke->strokeParams->entries;
  const auto found = entries.find(kAlignmentKey);
  // An entry of another type than bool gives null here and so also reads as centred.
  const bool* inside = found != entries.end() ? std::get_if<bool>(&found->second) : nullptr;
  if (inside != nullptr) *alignment = *inside ? kAIStrokeInside : kAIStrokeOutside;
  return kNoErr;
}

AIErr SetStrokeAlignment(AIArtHandle art, int32_t alignment) {
  ArtObject* live;
  Appearance appearance;
  if (AIErr err = StyledAppearance("SetStrokeAlignment", art, &live, &appearance)) return err;
  PaintField* stroke = FocusedField(appearance, false);
  // The range test relies on centred being the lowest constant and outside the highest.
  if (stroke == nullptr || alignment < kAIStrokeCentered || alignment > kAIStrokeOutside) return kBadParameterErr;
  // Locked art is refused before any parameters are copied.
  if (!IsEditable(*live)) return kArtLockedErr;
  // The appearance's dictionaries never change: the stroke gets new parameters.
  Ref<DictionaryObject> params =
      stroke->strokeParams ? CopyDictionary(*stroke->strokeParams, nullptr) : MakeRef<DictionaryObject>();
  // Setting centred removes the key, so GetStrokeAlignment falls back to its default. Inside
  // stores true and outside stores false, and other entries survive in the copy.
  if (alignment == kAIStrokeCentered) params->entries.erase(kAlignmentKey);
  else params->entries.insert_or_assign(kAlignmentKey, alignment == kAIStrokeInside);
  // If the alignment was the only entry, centring leaves the dictionary empty, and the stroke goes
  // back to having no parameters.
  stroke->strokeParams = params->entries.empty() ? Ref<DictionaryObject>() : params;
  // Until here only the local appearance has changed; this writes the whole style back in one
  // recorded step.
  Set(live->document, *live->StyleOf(), StyleOf(std::move(appearance)));
  return kNoErr;
}

const AIPaintStyleSuite kPaintStyleSuite = {GetStrokeAlignment, SetStrokeAlignment};

}  // namespace

void RegisterPaintStyleSuites(SuiteRegistry& registry) { registry.Register(kAIPaintStyleSuite, &kPaintStyleSuite); }

}  // namespace host

/*
 * Reads and writes the paint of art objects as art styles. A style handle counts as live only
 * while an open document holds the style in its named or unnamed list, and SetArtStyle asks for
 * that before using one. Reading turns the art's own paint into a shared style of its document;
 * writing copies the style's paint into the art through the undo record. Art without paint of its
 * own reads as an empty style and takes no style.
 */
#include "ArtStyleOfArt.h"

#include <algorithm>
#include "HostSuites.h"
#include "ModelHandles.h"

#include "model/Appearance.h"
#include "model/ArtPaint.h"
#include "model/ArtStyles.h"
#include "model/Edit.h"
#include "model/PaintOrder.h"
#include "runtime/SuiteRegistry.h"

namespace host {

ArtStyleObject* LiveArtStyle(AIArtStyleHandle handle) {
  ArtStyleObject* style = ObjectOf(handle);
  if (style == nullptr) return nullptr;
  // The pointer is only looked for in the lists of each open document and not followed, so a stale
  // handle ends in null.
  for (const auto& document : App().documents.All())
    if (document->artStyles.Contains(style) || document->unnamedArtStyles.Contains(style)) return style;
  return nullptr;
}

namespace {

// True when there is no effect and each paint field has no colour. A fill and a stroke of None
// give true, and so does an empty list of fields, but a field of None that carries an effect gives
// false, as the effect may draw.
bool PaintsNothing(const PathStyle& paint) {
  const Appearance appearance = AppearanceOf(paint);
  const auto& fields = appearance.paintFields;
  return appearance.preEffects.empty() && appearance.postEffects.empty() &&
         std::all_of(fields.begin(), fields.end(), [](const PaintField& field) {
           return field.color.space == Color::Space::None && field.effects.empty();
         });
}

}  // namespace

AIErr GetArtStyle(AIArtHandle art, AIArtStyleHandle* style) {
  if (AIErr err = Fault(kAIArtStyleSuite.name, "GetArtStyle")) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return kInvalidHandleErr;
  if (style == nullptr) return kBadParameterErr;
  // Art with no paint of its own is given an empty paint, so a successful call always answers a
  // style.
  const PathStyle* paint = OwnPaint(*live);
  *style = &SharedStyle(*live->document, paint != nullptr ? *paint : PathStyle{{}, {}, 0, false, {}});
  return kNoErr;
}

AIErr SetArtStyle(AIArtHandle art, AIArtStyleHandle style) {
  if (AIErr err = Fault(kAIArtStyleSuite.name, "SetArtStyle")) return err;
  ArtObject* live = LiveArt(art);
  const ArtStyleObject* liveStyle = LiveArtStyle(style);
  if (live == nullptr || liveStyle == nullptr) return kInvalidHandleErr;
  PathStyle* paint = OwnPaint(*live);
  // Art that has no paint to set is passed over with success, even when it is locked, so a caller
  // can apply a style to mixed art without sorting it first.
  if (paint == nullptr) return kNoErr;
  if (!IsEditable(*live)) return kArtLockedErr;
  // The paint is copied by value: the art holds no link to the style it came from.
  Set(live->document, *paint, liveStyle->paint);
  return kNoErr;
}

bool PaintsNothingOfItsOwn(AIArtHandle art) {
  // The answer is a plain bool with no room for an error, so a fault and a dead handle both read
  // as false, meaning that the art may paint something.
  if (Fault(kAIArtStyleSuite.name, "PaintsNothingOfItsOwn")) return false;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return false;
  const PathStyle* paint = OwnPaint(*live);
  return paint == nullptr || PaintsNothing(*paint);
}

}  // namespace host

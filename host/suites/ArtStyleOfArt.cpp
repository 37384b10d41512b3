#include "ArtStyleOfArt.h"

#include "HostSuites.h"
#include "ModelHandles.h"
#include "model/ArtPaint.h"
#include "model/Edit.h"
#include "model/PaintOrder.h"
#include "runtime/SuiteRegistry.h"

namespace host {

ArtStyleObject* LiveArtStyle(AIArtStyleHandle handle) {
  ArtStyleObject* style = ObjectOf(handle);
  if (style == nullptr) return nullptr;
  for (const auto& document : App().documents.All())
    if (document->artStyles.Contains(style) || document->unnamedArtStyles.Contains(style)) return style;
  return nullptr;
}

// Unnamed styles are never removed while the document is open, so no undo entry is needed.
ArtStyleObject& NewUnnamedStyle(DocumentObject& document, const PathStyle& paint) {
  ArtStyleObject& style = document.unnamedArtStyles.Make({});
  style.paint = paint;
  document.unnamedArtStyles.items.push_back(&style);
  return style;
}

namespace {

bool PaintsNothing(const PathStyle& paint) {
  return paint.fill.space == Color::Space::None && paint.stroke.space == Color::Space::None;
}

}  // namespace

AIErr GetArtStyle(AIArtHandle art, AIArtStyleHandle* style) {
  if (AIErr err = Fault(kAIArtStyleSuite.name, "GetArtStyle")) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return kInvalidHandleErr;
  if (style == nullptr) return kBadParameterErr;
  const PathStyle* paint = OwnPaint(*live);
  *style = &NewUnnamedStyle(*live->document, paint != nullptr ? *paint : PathStyle{{}, {}, 0, false});
  return kNoErr;
}

AIErr SetArtStyle(AIArtHandle art, AIArtStyleHandle style) {
  if (AIErr err = Fault(kAIArtStyleSuite.name, "SetArtStyle")) return err;
  ArtObject* live = LiveArt(art);
  const ArtStyleObject* liveStyle = LiveArtStyle(style);
  if (live == nullptr || liveStyle == nullptr) return kInvalidHandleErr;
  PathStyle* paint = OwnPaint(*live);
  if (paint == nullptr) return kNoErr;
  if (!IsEditable(*live)) return kArtLockedErr;
  Set(live->document, *paint, liveStyle->paint);
  return kNoErr;
}

bool PaintsNothingOfItsOwn(AIArtHandle art) {
  if (Fault(kAIArtStyleSuite.name, "PaintsNothingOfItsOwn")) return false;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return false;
  const PathStyle* paint = OwnPaint(*live);
  return paint == nullptr || PaintsNothing(*paint);
}

}  // namespace host

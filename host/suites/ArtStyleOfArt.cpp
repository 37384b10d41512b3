#include "ArtStyleOfArt.h"

#include "HostSuites.h"
#include "ModelHandles.h"
#include "SuiteRegistry.h"
#include "model/Edit.h"
#include "model/PaintOrder.h"

namespace host {

ArtStyleObject* LiveArtStyle(AIArtStyleHandle style) {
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

AIErr GetArtStyle(AIArtHandle art, AIArtStyleHandle* style) {
  if (AIErr err = Fault(kAIArtStyleSuite.name, "GetArtStyle")) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return kInvalidHandleErr;
  if (style == nullptr) return kBadParameterErr;
  const PathStyle* paint = live->StyleOf();
  *style = &NewUnnamedStyle(*live->document, paint != nullptr ? *paint : PathStyle{{}, {}, 0, false});
  return kNoErr;
}

AIErr SetArtStyle(AIArtHandle art, AIArtStyleHandle style) {
  if (AIErr err = Fault(kAIArtStyleSuite.name, "SetArtStyle")) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr || LiveArtStyle(style) == nullptr) return kInvalidHandleErr;
  PathStyle* paint = live->StyleOf();
  if (paint == nullptr) return kNoErr;
  if (!IsEditable(*live)) return kArtLockedErr;
  Set(live->document, *paint, style->paint);
  return kNoErr;
}

}  // namespace host

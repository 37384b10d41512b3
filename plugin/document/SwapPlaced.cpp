#include "SwapPlaced.h"

#include "AIArt.h"
#include "AIPlaced.h"
#include "ASUserInteraction.h"
#include "FileType.h"
#include "art/ArtTrees.h"
#include "art/ClipGroups.h"
#include "base/NestingLimit.h"

namespace {

bool MayBeReplaced(AIArtHandle container) {
  int32_t attributes = 0;
  if (sAIArt->GetArtUserAttr(container, kArtLocked | kArtHidden, &attributes) != kNoErr) return false;
  if ((attributes & (kArtLocked | kArtHidden)) != 0) return false;
  int16_t type = kUnknownArt;
  if (sAIArt->GetArtType(container, &type) != kNoErr) return false;
  return type == kPlacedArt || type == kRasterArt;
}

// The host asks nothing of the user while it places; full interaction is back before a refusal
// for the nesting ends the request.
AIErr ExecuteWithoutInteraction(AIPlaceRequestData& request) {
  sASUserInteraction->SetInteractionAllowed(kASInteractWithNone);
  const AIErr result = sAIPlaced->ExecutePlaceRequest(&request);
  sASUserInteraction->SetInteractionAllowed(kASInteractWithAll);
  return RefuseTooDeep(result);
}

}  // namespace

bool SwapPlaced(AIArtHandle container, const ai::FilePath& file, bool embed, ai::PlaceMethod method,
                ai::PlaceAlignment alignment, AIArtHandle& placed, bool clip) {
  const std::string extension = LowerCaseExtension(file);
  const bool embedded = embed || extension == "svg" || FileType(file) == "text";
  AIPlaceRequestData request;
  request.file = &file;
  request.link = !embedded;
  if (container != nullptr) {
    if (!MayBeReplaced(container)) return false;
    if (sAIPlaced->SetPlaceOptions(container, method, alignment, clip) != kNoErr) return false;
    request.mode = kPlaceReplaceArt;
    request.artToReplace = container;
  }
  if (ExecuteWithoutInteraction(request) != kNoErr) return false;
  AIArtHandle result = request.placedArt;
  if (extension == "ai" || extension == "pdf") {
    if (const AIArtHandle freed = RemovePDFClipping(result)) result = freed;
    // A removal that failed after disposing of the placed art leaves nothing to hand back.
    else if (result != nullptr && !IsLiveArt(result)) return false;
  }
  placed = result;
  return true;
}

#include "ClippingMasks.h"

#include "AIArt.h"
#include "AIGroup.h"
#include "ArtTrees.h"

namespace {

enum class MaskRead { Found, NotMask, Failed };

MaskRead ReadMask(AIArtHandle child) {
  int32_t attributes = 0;
  if (sAIArt->GetArtUserAttr(child, kArtIsClipMask, &attributes) != kNoErr) return MaskRead::Failed;
  return (attributes & kArtIsClipMask) != 0 ? MaskRead::Found : MaskRead::NotMask;
}

// Walks the children of a clipped group from the first on; `strict` stops at the first host
// failure (GetPath's walk), otherwise a child whose attribute cannot be read is passed over.
AIArtHandle FirstMaskChild(AIArtHandle group, bool strict) {
  AIArtHandle child = nullptr;
  if (sAIArt->GetArtFirstChild(group, &child) != kNoErr) return nullptr;
  while (child != nullptr) {
    const MaskRead read = ReadMask(child);
    if (read == MaskRead::Found) return child;
    if (read == MaskRead::Failed && strict) return nullptr;
    AIArtHandle next = nullptr;
    if (sAIArt->GetArtSibling(child, &next) != kNoErr) return nullptr;
    child = next;
  }
  return nullptr;
}

}  // namespace

AIArtHandle FindClippingMask(AIArtHandle art) {
  if (art == nullptr || !IsClippedGroup(art)) return nullptr;
  return FirstMaskChild(art, false);
}

AIArtHandle GetPath(AIArtHandle art) {
  if (art == nullptr || !IsClippedGroup(art)) return art;
  AIArtHandle mask = FirstMaskChild(art, true);
  return mask != nullptr ? mask : art;
}

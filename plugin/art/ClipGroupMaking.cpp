/*
 * Builds clip groups either by gathering loose art into a new group or by turning a layer's own
 * content group into one. The routes that take options first pass the clipping object through
 * ApplyClipObjectOptions, which may replace it, so every later step uses the returned handle.
 * Content is fitted to that prepared object, and ClipWith comes last. ArtToClippingPath stands
 * apart: it makes an unpainted path and no group.
 */
#include "ClipGroupMaking.h"

#include <algorithm>

#include "AIArt.h"
#include "AIGroup.h"
#include "Appearance.h"
#include "ArtGrouping.h"
#include "CompoundPaths.h"
#include "ContainerTakeBack.h"
#include "FitArtIntoFrame.h"
#include "PathOperations.h"
#include "base/NestingLimit.h"

namespace {

// The united art goes through MakeCompoundPathArt, so the caller gets a compound path whatever
// type the unite gave.
AIArtHandle UnitedCompoundPath(const ArtList& arts) {
  std::string unused;
  const AIArtHandle united = Pathfinder2(arts, "unite", unused);
  if (united == nullptr) return nullptr;
  return MakeCompoundPathArt({united});
}

// Both settings are needed: the group's flag turns clipping on, the attribute tells which child is
// the mask. FindClippingMask and RemoveClippingMask look for both.
bool ClipWith(AIArtHandle group, AIArtHandle clip) {
  return sAIGroup->SetGroupClipped(group, true) == kNoErr &&
         sAIArt->SetArtUserAttr(clip, kArtIsClipMask, kArtIsClipMask) == kNoErr;
}

// Fits the object into the clipping object's geometric bounds when those can be read.
void FitInto(AIArtHandle art, AIArtHandle clip, ai::PlaceMethod method, ai::PlaceAlignment alignment) {
  AIRealRect bounds;
  // Bounds that can't be read only leave this object unfitted; the clip group is still made.
  if (sAIArt->GetArtTransformBounds(clip, nullptr, kNoStrokeBounds, &bounds) != kNoErr) return;
  TransformArtForClipping(art, bounds, method, alignment, false);
}

// Puts the clipping object first in the list, moving it above the first object when the host
// allows; otherwise the first object clips. False when the clipping object is not listed.
bool PutClipFirst(ArtList& arts, AIArtHandle clip) {
  const auto found = std::find(arts.begin(), arts.end(), clip);
  if (found == arts.end()) return false;
  // A refused move still returns true with the list unchanged, so the caller must take the
  // clipping object from the front of the list, not from its own handle.
  if (found == arts.begin() || RefuseTooDeep(sAIArt->ReorderArt(clip, kPlaceAbove, arts.front())) != kNoErr)
    return true;
  // Only the clipping object changes place: {a, b, clip, d} becomes {clip, a, b, d}.
  std::rotate(arts.begin(), found, found + 1);
  return true;
}

}  // namespace

// Callers must go on with the returned handle only, as the object passed in may have been moved
// into a new one. Paint comes off after the path steps, so that it is the final object's tree that
// is cleared.
AIArtHandle ApplyClipObjectOptions(AIArtHandle clip, const ClipGroupMakingOptions& options) {
  if (options.unite) {
    clip = UnitedCompoundPath({clip});
    if (clip == nullptr) return nullptr;
  }
  if (options.unite || options.compoundPath) {
    clip = MakeCompoundPathArt({clip});
    if (clip == nullptr) return nullptr;
  }
  if (!options.keepBackground) {
    const ArtList tree = GetArtTree(clip);
    if (!std::all_of(tree.begin(), tree.end(), SetNoneStyle)) return nullptr;
  }
  // The type check also runs when no option is set, so art such as a placed image can't become the
  // mask.
  return MadeFromArtOfType(clip, kPathTypes) ? clip : nullptr;
}

AIArtHandle MakeClipGroupArt(ArtList arts, AIArtHandle clip, ai::PlaceMethod method, ai::PlaceAlignment alignment,
                             ClipGroupMakingOptions options) {
  // A clipping object the caller didn't list is added, so that ProcessArtForGrouping judges it
  // together with the content.
  if (clip != nullptr && std::find(arts.begin(), arts.end(), clip) == arts.end()) arts.push_back(clip);
  ArtList members = ProcessArtForGrouping(arts);
  // One object to clip with and at least one to be clipped are needed.
  if (members.size() < 2) return nullptr;
  if (clip != nullptr && !PutClipFirst(members, clip)) return nullptr;
  // The prepared object also replaces the first member, because the loop below moves the members
  // and recognises the clipping object by its handle.
  clip = members.front() = ApplyClipObjectOptions(members.front(), options);
  if (clip == nullptr) return nullptr;
  AIArtHandle group = nullptr;
  if (sAIArt->NewArt(kGroupArt, kPlaceAbove, clip, &group) != kNoErr) return nullptr;
  for (AIArtHandle member : members) {
    if (options.fitContent && member != clip) FitInto(member, clip, method, alignment);
    // Each member goes below those already inside, so {clip, a, b} ends as clip, a, b from top to
    // bottom.
    RefuseTooDeep(sAIArt->ReorderArt(member, kPlaceInsideOnBottom, group));
  }
  return KeepFilledContainer(group, ClipWith(group, clip));
}

AIArtHandle MakeLayerClipGroupArt(AILayerHandle layer, AIArtHandle clip, ai::PlaceMethod method,
                                  ai::PlaceAlignment alignment, ClipGroupMakingOptions options) {
  if (layer == nullptr) return nullptr;
  AIArtHandle content = nullptr;
  // The layer's first art is its content group, which becomes the clip group itself; no new
  // container is made.
  if (sAIArt->GetFirstArtOfLayer(layer, &content) != kNoErr || content == nullptr) return nullptr;
  if (clip == nullptr && (sAIArt->GetArtFirstChild(content, &clip) != kNoErr || clip == nullptr)) return nullptr;
  // The clipping object must be the first child: the fitting walk below starts from it and sees
  // only the siblings that follow.
  if (RefuseTooDeep(sAIArt->ReorderArt(clip, kPlaceInsideOnTop, content)) != kNoErr) return nullptr;
  clip = ApplyClipObjectOptions(clip, options);
  if (clip == nullptr) return nullptr;
  if (options.fitContent) {
    AIArtHandle member = nullptr;
    if (sAIArt->GetArtSibling(clip, &member) != kNoErr || member == nullptr) return nullptr;
    while (member != nullptr) {
      FitInto(member, clip, method, alignment);
      // A failing call leaves the handle as it was: going on would fit the same object for ever.
      if (sAIArt->GetArtSibling(member, &member) != kNoErr) return nullptr;
    }
  }
  return ClipWith(content, clip) ? content : nullptr;
}

// Clips with the topmost child just as it is: nothing is prepared, moved, fitted or checked for
// its type.
AIArtHandle MakeLayerClipGroupArt(AILayerHandle layer) {
  AIArtHandle content = nullptr;
  if (layer == nullptr || sAIArt->GetFirstArtOfLayer(layer, &content) != kNoErr || content == nullptr) return nullptr;
  AIArtHandle clip = nullptr;
  if (sAIArt->GetArtFirstChild(content, &clip) != kNoErr || clip == nullptr) return nullptr;
  return ClipWith(content, clip) ? content : nullptr;
}

AIArtHandle ArtToClippingPath(const ArtList& arts) {
  ArtList paths;
  // Other art is passed over without failing the call, and groups are not searched: from {path,
  // group, text} only the path is used.
  std::copy_if(arts.begin(), arts.end(), std::back_inserter(paths), [](AIArtHandle art) {
    int16_t type = kUnknownArt;
    return sAIArt->GetArtType(art, &type) == kNoErr && (type == kPathArt || type == kCompoundPathArt);
  });
  if (paths.empty()) return nullptr;
  const AIArtHandle compound = UnitedCompoundPath(paths);
  return compound != nullptr && SetNoneStyle(compound) ? compound : nullptr;
}

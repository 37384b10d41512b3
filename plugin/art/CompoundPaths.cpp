#include "CompoundPaths.h"

#include <algorithm>

#include "AIArt.h"
#include "AIPathStyle.h"
#include "ArtGrouping.h"
#include "ContainerTakeBack.h"
#include "PathOperations.h"
#include "StyleParsing.h"
#include "TagEntries.h"
#include "base/NestingLimit.h"

namespace {

AIArtHandle CopyChildrenToCompoundPath(AIArtHandle group) {
  const std::optional<ArtList> children = ReadGroupChildren(group);
  if (!children) return nullptr;
  AIArtHandle compound = nullptr;
  if (sAIArt->NewArt(kCompoundPathArt, kPlaceAboveAll, nullptr, &compound) != kNoErr) return nullptr;
  // Each copy goes on top, so the first child ends at the bottom.
  for (AIArtHandle child : *children) sAIArt->DuplicateArt(child, kPlaceInsideOnTop, compound, nullptr);
  return compound;
}

// The objects made only of path types, text outlined; empty when one is made of something else.
ArtList OutlinedPathArt(const ArtList& arts) {
  const ArtList processed = ProcessArtForGrouping(arts);
  const bool allPaths = std::all_of(processed.begin(), processed.end(),
                                    [](AIArtHandle art) { return MadeFromArtOfType(art, kPathTypes); });
  if (!allPaths) return {};
  ArtList outlined = OutlineArt(processed);
  std::erase(outlined, nullptr);
  return outlined;
}

// A compound path holds paths and compound paths only: a group (the outlines of a text frame, say)
// goes in as its members, each carrying the group's tags, and the emptied group goes.
bool MoveIntoCompound(AIArtHandle art, AIArtHandle compound) {
  if (!IsArtOfType(art, kGroupArt))
    return RefuseTooDeep(sAIArt->ReorderArt(art, kPlaceInsideOnBottom, compound)) == kNoErr;
  const TagSet tags = ReadTags(art);
  for (AIArtHandle member : GetGroupObjects(art)) {
    if (!tags.empty()) WriteTags(member, tags);
    if (!MoveIntoCompound(member, compound)) return false;
  }
  return sAIArt->DisposeArt(art) == kNoErr;
}

bool SwitchEvenOddOn(AIArtHandle compound) {
  AIPathStyle style;
  if (sAIPathStyle->GetPathStyle(compound, &style) != kNoErr) return false;
  style.evenOdd = true;
  return sAIPathStyle->SetPathStyle(compound, &style) == kNoErr;
}

}  // namespace

AIArtHandle MakeCompoundPathArt(const ArtList& arts) {
  const ArtList members = OutlinedPathArt(arts);
  if (members.empty()) return nullptr;
  const ArtList lastTree = GetObjectsTree(members.back());
  if (lastTree.empty()) return nullptr;
  const ParsedStyle appearance(lastTree.back());
  if (!appearance.Ready()) return nullptr;
  AIArtHandle compound = nullptr;
  if (sAIArt->NewArt(kCompoundPathArt, kPlaceAbove, members.front(), &compound) != kNoErr) return nullptr;
  const bool filled = std::all_of(members.begin(), members.end(),
                                  [compound](AIArtHandle member) { return MoveIntoCompound(member, compound); }) &&
                      appearance.SetOn(compound) && SwitchEvenOddOn(compound);
  return KeepFilledContainer(compound, filled);
}

AIArtHandle CopyToCompoundPath(AIArtHandle art) {
  int16_t type = kUnknownArt;
  if (sAIArt->GetArtType(art, &type) != kNoErr) return nullptr;
  if (type == kGroupArt) return CopyChildrenToCompoundPath(art);
  if (type != kPathArt && type != kCompoundPathArt) return nullptr;
  AIArtHandle copy = nullptr;
  if (sAIArt->DuplicateArt(art, kPlaceAbove, art, &copy) != kNoErr) return nullptr;
  return copy;
}

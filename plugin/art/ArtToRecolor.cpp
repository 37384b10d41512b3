/*
 * Descends through groups without paint and stops on each path at the first object that has paint,
 * is no group, has no children or has an unreadable type; the set merges objects reached twice.
 */
#include "ArtToRecolor.h"

#include "AIArt.h"
#include "AIArtStyle.h"
#include "ArtGrouping.h"

namespace {

bool IsGroupWithoutPaint(AIArtHandle art) {
  int16_t type = kUnknownArt;
  return sAIArt->GetArtType(art, &type) == kNoErr && type == kGroupArt && sAIArtStyle->PaintsNothingOfItsOwn(art);
}

}  // namespace

ArtSet FindArtToRecolor(AIArtHandle art) {
  if (!IsGroupWithoutPaint(art)) return {art};
  const ArtList children = GetGroupObjects(art);
  if (children.empty()) return {art};
  ArtSet found;
  for (AIArtHandle child : children) found.merge(FindArtToRecolor(child));
  return found;
}

ArtList FindArtToRecolor(const ArtList& arts) {
  ArtSet found;
  for (AIArtHandle art : arts) found.merge(FindArtToRecolor(art));
  return ArtList(found.begin(), found.end());
}

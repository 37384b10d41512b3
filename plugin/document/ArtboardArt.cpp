/*
 * Picks the objects of a set whose centre lies on a rectangle, then moves, duplicates, deletes or
 * selects them. The other functions share the one lookup, so they agree on which art belongs to a
 * board.
 */
#include "ArtboardArt.h"

#include "AIArt.h"
#include "art/ArtSelection.h"
#include "art/ArtTransforms.h"
#include "art/ArtboardHelpers.h"

ArtList GetTopObjectsInsideRect(const ArtSet& objects, const AIDoubleRect& rect) {
  ArtList inside;
  for (AIArtHandle art : objects)
    if (CentreLiesOn(art, rect)) inside.push_back(art);
  return inside;
}

ArtList MoveTopObjectsInsideRect(ArtSet& objects, const AIDoubleRect& rect, double dx, double dy, bool duplicate) {
  // Collected before anything moves: the loop erases from the set, which must not be iterated
  // meanwhile.
  const ArtList inside = GetTopObjectsInsideRect(objects, rect);
  ArtList copies;
  for (AIArtHandle art : inside) {
    if (!duplicate) {
      MoveWithSubTree(art, dx, dy);
      objects.erase(art);
      continue;
    }
    AIArtHandle copy = nullptr;
    // An object that can't be duplicated is passed over, so fewer copies than originals may come
    // back.
    if (sAIArt->DuplicateArt(art, kPlaceAbove, art, &copy) != kNoErr || copy == nullptr) continue;
    MoveWithSubTree(copy, dx, dy);
    copies.push_back(copy);
  }
  return copies;
}

void RemoveTopObjectsInsideRect(const ArtSet& objects, const AIDoubleRect& rect) {
  DisposeAll(GetTopObjectsInsideRect(objects, rect));
}

void SelectTopObjectsInsideRect(const ArtSet& objects, const AIDoubleRect& rect) {
  for (AIArtHandle art : GetTopObjectsInsideRect(objects, rect)) SelectSubTree(art);
}

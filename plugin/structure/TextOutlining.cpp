#include "TextOutlining.h"

#include "StructureRequests.h"
#include "art/ArtEnumeration.h"
#include "art/PathOperations.h"
#include "tags/TagSearch.h"

ArtList FindArtToOutline(const std::string& tagSearch) {
  return tagSearch.empty() ? GetAllObjects(false) : SearchTaggedArt(tagSearch);
}

ArtList OutlineFoundText(const ArtList& objects) {
  ArtList outlines;
  // Outlining a group disposes the text frames inside it: their own entries, later in the list,
  // no longer name objects and are passed over.
  for (AIArtHandle art : objects) {
    if (!IsLiveArt(art)) continue;
    if (AIArtHandle outlined = OutlineArt(art)) outlines.push_back(outlined);
  }
  return outlines;
}

bool OutlineText(const std::string& tagSearch, std::string& error) {
  const ArtList objects = FindArtToOutline(tagSearch);
  if (objects.empty()) {
    error = kNoArtworkFound;
    return false;
  }
  OutlineFoundText(objects);
  return true;
}

AIArtHandle UniteArt2(const ArtList& arts) {
  std::string ignored;
  return Pathfinder2(arts, "unite", ignored);
}

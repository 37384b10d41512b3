#include "TextOutlining.h"

#include "StructureRequests.h"
#include "art/ArtEnumeration.h"
#include "art/PathOperations.h"
#include "tags/TagSearch.h"

bool OutlineText(const std::string& tagSearch, ArtList& outlines, std::string& error) {
  const ArtList objects = tagSearch.empty() ? GetAllObjects(false) : SearchTaggedArt(tagSearch);
  if (objects.empty()) {
    error = kNoArtworkFound;
    return false;
  }
  // Outlining a group disposes the text frames inside it: their own entries, later in the list,
  // no longer name objects and are passed over.
  for (AIArtHandle art : objects) {
    if (!IsLiveArt(art)) continue;
    if (AIArtHandle outlined = OutlineArt(art)) outlines.push_back(outlined);
  }
  return true;
}

bool OutlineText(const std::string& tagSearch, std::string& error) {
  ArtList ignored;
  return OutlineText(tagSearch, ignored, error);
}

AIArtHandle UniteArt2(const ArtList& arts) {
  std::string ignored;
  return Pathfinder2(arts, "unite", ignored);
}

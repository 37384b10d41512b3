// Tag search over the current document: the one entry by which requests turn a "tagSearch" text
// into the art it names.
#pragma once

#include <string>
#include <vector>

#include "AITypes.h"
#include "TagSearchIndex.h"

// The art the text names, in ascending order of art key, never a layer group. An empty text, a
// malformed expression or a text that is not UTF-8 finds nothing without indexing the document.
std::vector<AIArtHandle> SearchTaggedArt(const std::string& text);

// For validating requests: false, with `arts` untouched, for an empty text, a text without
// tokens, a malformed expression or a text that is not UTF-8; otherwise `arts` becomes the art
// found (perhaps none) and the answer is true.
bool SearchTaggedArt(const std::string& text, std::vector<AIArtHandle>& arts);

// The UUID texts of the art SearchTaggedArt finds, in its order; false as SearchTaggedArt.
bool SearchTaggedUUIDs(const std::string& text, std::vector<std::string>& uuids);

// The bounds of everything the tag search finds; false for an empty text or when nothing is found.
bool SearchStringToBoundingBox(const std::string& tagSearch, AIDoubleRect& bounds, bool previewBounds,
                               bool clippingBounds);

// Whether a search can be read (as SearchTaggedArt answers) and whether it finds art.
struct TagSearchCheck {
  bool readable = false;
  bool finds = false;
};
// Checks every search against the current document, indexed once for all of them.
std::vector<TagSearchCheck> CheckTagSearches(const std::vector<std::string>& texts);

// Fills both (empty) indexes from the current document.
void MakeArtIndex(ArtIndex& artIndex, TagIndex& tagIndex);

// The listed art that lies on the layer, in list order; nothing for a null layer.
std::vector<AIArtHandle> FilterByLayer(const std::vector<AIArtHandle>& arts, AILayerHandle layer);

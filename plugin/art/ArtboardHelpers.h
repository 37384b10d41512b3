// The current document's artboards as whole lists: the boards a range text names, replacing
// every board by given ones, and the top-level art standing on each board.
#pragma once

#include <string>
#include <vector>

#include "ArtTrees.h"
#include "ArtboardList.h"

// The indices (from 0) of the boards the range text names (the host's range syntax, "" for all),
// in the text's order; empty when the text is not valid, names no board, or on a host error.
std::vector<int32_t> ArtboardRangeIndexes(const std::string& rangeText);
// The properties of the boards the range text names (the host's range syntax, "" for all), in
// the text's order; empty when the text is not valid or on a host error.
std::vector<ai::ArtboardProperties> GetArtboardsFromCurDocument(const std::string& rangeText);

// Replaces the current document's boards by the given ones, in their order. False for an empty
// list, when the document has no board to start from, or when the host refuses a step; the
// request's undo then restores the boards.
bool CopyArtboardsToCurDocument(const std::vector<ai::ArtboardProperties>& artboards);

// Whether the centre of the object's geometric bounds lies on the rectangle (edges included);
// false when the object cannot be measured.
bool CentreLiesOn(AIArtHandle art, const AIDoubleRect& rect);

// For each board whose rectangle can be read, in board order: the top-level objects whose
// geometric centre lies on it, in the order of GetTopObjects. An object on no board is in no
// list; an object on overlapping boards is in each. Empty without top-level art or boards.
std::vector<ArtList> GetArtFromAllArtboards();

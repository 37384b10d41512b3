// Text turned into outline shapes, and shapes merged into one: for the outlineText request, the
// export (outlined text before a vector export) and the barcodes (drawn parts fused into shapes).
#pragma once

#include <string>

#include "art/ArtTrees.h"

// The art the search finds, or every object of the document for an empty search.
ArtList FindArtToOutline(const std::string& tagSearch);

// Outlines the text of the objects, object by object (OutlineArt): each object that remains (the
// object, or its outlines when it was a text frame).
ArtList OutlineFoundText(const ArtList& objects);

// Outlines the text the search finds (FindArtToOutline); false with "No artwork found" in `error`
// when there was nothing to outline.
bool OutlineText(const std::string& tagSearch, std::string& error);

// The listed objects (the top-most of them, text outlined) united into one shape by the host's
// pathfinder, carrying all their tags; null when there is nothing to unite or the host makes
// nothing.
AIArtHandle UniteArt2(const ArtList& arts);

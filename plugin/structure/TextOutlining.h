// Text turned into outline shapes, and shapes merged into one: for the outlineText request, the
// export (outlined text before a vector export) and the barcodes (drawn parts fused into shapes).
#pragma once

#include <string>

#include "art/ArtTrees.h"

// Outlines the text of the art the search finds, or of every object of the document for an
// empty search, object by object (OutlineArt), and appends each object that remains (the object,
// or its outlines when it was a text frame) to `outlines`. False with "No artwork found" in
// `error` when there was nothing to outline.
bool OutlineText(const std::string& tagSearch, ArtList& outlines, std::string& error);
bool OutlineText(const std::string& tagSearch, std::string& error);

// The listed objects (the top-most of them, text outlined) united into one shape by the host's
// pathfinder, carrying all their tags; null when there is nothing to unite or the host makes
// nothing.
AIArtHandle UniteArt2(const ArtList& arts);

// The pathfinder operations on lists of art, carrying the sources' tags to the result; the
// outlining of text frames, keeping their tags; and finding what a host operation added.
#pragma once

#include <string>

#include "ArtTrees.h"

// The result of the mode's operation on the list (topmost members only), tagged with every
// source's tags; null on failure, with the error text set for "Tagged art not found",
// "Invalid mode" and "Can't combine objects".
AIArtHandle Pathfinder2(const ArtList& arts, const std::string& mode, std::string& error);

// Turns every text frame of the tree into outlines that keep the frame's tags; returns the art,
// or its outlines when the art was itself a text frame.
AIArtHandle OutlineArt(AIArtHandle art);
ArtList OutlineArt(const ArtList& arts);

// The text frames of the objects' trees, each once, in the order OutlineArt outlines them.
ArtList FindTextFrames(const ArtList& arts);

// The objects the document holds now that the earlier list did not, in enumeration order. Given
// `within`, only its tree is looked at (the earlier list then needs to cover only that tree), and
// a tree that is gone holds nothing new.
ArtList FindAddedArt(const ArtList& earlier, AIArtHandle within = nullptr);

// What an export job keeps in the document: its art (by artboard range, tag search, selection or
// all of it), the top-level layers that hold that art, and the artboards of its range. The
// removals change the open document; the export undoes them once the job's file is written.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "AILayer.h"
#include "art/ArtTrees.h"

using LayerList = std::vector<AILayerHandle>;

// The job's art, top-most objects only, in document order: the art on the artboards of a
// non-empty "artboardRange", else what a non-empty "tagSearch" finds, else the selection when
// "exportSelected" is true, else every object. The three keys are read strictly (a wrongly typed
// one throws the JSON library's type error).
ArtList GetArtToExport(const nlohmann::json& job);
// Each top-level object that overlaps an artboard of the range (visible bounds), once.
ArtList ArtboardRangeToArtVector(const std::string& range);
// The top-level layers that hold the art, each once, in order of first appearance.
LayerList GetLayersToExport(const ArtList& arts);
// The document's top-level layers, from the top down.
LayerList GetTopLayers();
// Removes every object that is neither listed, nor inside a listed object, nor a group holding a
// listed object; layer groups stay. Locked art and art in locked or hidden layers go as well; other
// refusals are passed over (the result is always true).
bool RemoveNonListedArt(const ArtList& arts);
// Deletes every top-level layer that is not listed, and every hidden one; a hidden layer the host
// keeps (the last one) is emptied instead. Always true.
bool RemoveNonListedLayers(const LayerList& layers);
// Deletes the artboards outside the range; false when the range can't be read, names no board of
// the document, or a deletion is refused.
bool RemoveNonListedArtboards(const std::string& range);
// With "exportAsSingleArtboard" true (read leniently), the document gets one artboard around all
// its art (visible bounds); false only when that art can't be measured.
bool CreateSingleArtboard(const nlohmann::json& job);

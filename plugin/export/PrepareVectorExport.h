// The open document reduced to what a vector job's file is to hold: the job's art, the top-level
// layers that hold it and the artboards of its range; text fitted and outlined on request, one
// artboard around all art on request, unused swatches removed on request, unused symbol
// definitions always. The export job writes the file and then undoes these changes.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "art/ArtTrees.h"

// The finishing a vector job asks for: "fittingMethod" (text), "outlineText" and "copySwatches"
// (booleans), each read strictly, so that a job reads them all before anything changes: another
// type throws the JSON library's type error.
struct VectorFinish {
  std::string fittingMethod;
  bool outlineText = false;
  bool copySwatches = true;
};
VectorFinish ReadVectorFinish(const nlohmann::json& job);

// `selectedArt` is the selection the run gathered, taken for a job with "exportSelected". False
// with a sentence in `error` when there is no art or layer to export or the range's artboards
// can't be kept; true otherwise, with "No artwork found" left in `error` when outlining found
// nothing. A wrongly typed "artboardRange", "exportSelected" or "tagSearch" throws the JSON
// library's type error.
bool PrepareVectorExport(const nlohmann::json& job, const VectorFinish& finish, const ArtList& selectedArt,
                         std::string& error);

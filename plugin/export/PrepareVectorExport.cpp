/*
 * Cuts the document down to one vector job's contents, then finishes what is left. The finish
 * options arrive already read, and the art is chosen and its layers looked up before the first
 * removal, so a wrongly typed key throws while the contents are still whole. Only missing art or
 * layers and a failed artboard removal make the result false.
 */
#include "PrepareVectorExport.h"

#include <nlohmann/json.hpp>

#include "ExportArtSelection.h"
#include "base/ContextScopes.h"
#include "base/RequestKeys.h"
#include "structure/TextOutlining.h"
#include "styles/DocumentCleanUp.h"
#include "text/FitText.h"

namespace {

// The job's art, chosen inside a context of the plug-in's own, which ends also when the search
// throws.
ArtList ChooseArt(const nlohmann::json& job, const ArtList& selectedArt, bool exportSelected) {
  // The given selection needs no search, so no context is opened for it.
  if (exportSelected) return selectedArt;
  InnerContext context;
  ArtList art;
  try {
    art = GetArtToExport(job);
  } catch (...) {
    context.Off();
    throw;
  }
  context.Off();
  return art;
}

// Fitting, outlining, the single artboard and the clean-up: none of them stops the preparation.
void FinishDocument(const nlohmann::json& job, const VectorFinish& finish, std::string& error) {
  // Fitting comes before outlining, which turns text into plain shapes, and the single artboard
  // follows both so that it is made around their results.
  if (!finish.fittingMethod.empty()) FitText(nlohmann::json{{"fittingMethod", finish.fittingMethod}}.dump());
  if (finish.outlineText) OutlineText("", error);
  CreateSingleArtboard(job);
  if (!finish.copySwatches) CleanSwatches();
  CleanSymbols();
}

}  // namespace

VectorFinish ReadVectorFinish(const nlohmann::json& job) {
  VectorFinish finish;
  finish.fittingMethod = ReadPresent<std::string>(job, "fittingMethod", "");
  finish.outlineText = ReadPresent<bool>(job, "outlineText", false);
  // Swatches are kept unless the job says false.
  finish.copySwatches = ReadPresent<bool>(job, "copySwatches", true);
  return finish;
}

bool PrepareVectorExport(const nlohmann::json& job, const VectorFinish& finish, const ArtList& selectedArt,
                         std::string& error) {
  const auto range = ReadPresent<std::string>(job, "artboardRange", "");
  const bool exportSelected = ReadPresent<bool>(job, "exportSelected", false);
  const ArtList art = ChooseArt(job, selectedArt, exportSelected);
  if (art.empty()) {
    error = "Can't find an art to export";
    return false;
  }
  const LayerList layers = GetLayersToExport(art);
  if (layers.empty()) {
    error = "Can't find layers to export";
    return false;
  }
  RemoveNonListedArt(art);
  RemoveNonListedLayers(layers);
  if (!range.empty() && !RemoveNonListedArtboards(range)) {
    error = "Can't remove artboards from the document";
    return false;
  }
  FinishDocument(job, finish, error);
  return true;
}

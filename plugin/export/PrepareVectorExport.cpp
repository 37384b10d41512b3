#include "PrepareVectorExport.h"

#include <nlohmann/json.hpp>

#include "ExportArtSelection.h"
#include "base/ContextScopes.h"
#include "base/JsonReaders.h"
#include "base/RequestKeys.h"
#include "structure/TextOutlining.h"
#include "styles/DocumentCleanUp.h"
#include "text/FitText.h"

namespace {

// The job's art, chosen inside a context of the plug-in's own, which ends also when the search
// throws.
ArtList ChooseArt(const nlohmann::json& job, const ArtList& selectedArt, bool exportSelected) {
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
void FinishDocument(const nlohmann::json& job, std::string& error) {
  std::string fittingMethod;
  if (SafeReadFromJSON(job, "fittingMethod", fittingMethod) && !fittingMethod.empty())
    FitText(nlohmann::json{{"fittingMethod", fittingMethod}}.dump());
  bool outline = false;
  if (SafeReadFromJSON(job, "outlineText", outline) && outline) OutlineText("", error);
  CreateSingleArtboard(job);
  bool copySwatches = true;
  SafeReadFromJSON(job, "copySwatches", copySwatches);
  if (!copySwatches) CleanSwatches();
  CleanSymbols();
}

}  // namespace

bool PrepareVectorExport(const nlohmann::json& job, const ArtList& selectedArt, std::string& error) {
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
  FinishDocument(job, error);
  return true;
}

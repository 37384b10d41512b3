/*
 * Closing steps of a place request: numbering its results with the series tag, redrawing the
 * document and clearing the selection if asked.
 */
#include "PlaceFinish.h"

#include "AIDocument.h"
#include "AIMatchingArt.h"
#include "art/TagEntries.h"

void FinishPlacement(const PlaceSettings& settings) {
  sAIDocument->RedrawDocument();
  if (settings.deselectArt) sAIMatchingArt->DeselectAll();
}

void WriteSeriesTags(const ArtList& results, const PlaceSettings& settings) {
  if (settings.seriesTag.empty()) return;
  AddSeriesTagToArt(results, settings.seriesTag, settings.firstSeriesNumber);
}

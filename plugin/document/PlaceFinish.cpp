#include "PlaceFinish.h"

#include "AIDocument.h"
#include "AIMatchingArt.h"

void FinishPlacement(const PlaceSettings& settings) {
  sAIDocument->RedrawDocument();
  if (settings.deselectArt) sAIMatchingArt->DeselectAll();
}

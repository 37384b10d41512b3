#include "PlaceFinish.h"

#include "AIDocument.h"
#include "AIMatchingArt.h"
#include "art/ArtOrdering.h"
#include "tags/TagEntries.h"
#include "tags/TagNames.h"

void FinishPlacement(const PlaceSettings& settings) {
  sAIDocument->RedrawDocument();
  if (settings.deselectArt) sAIMatchingArt->DeselectAll();
}

void WriteSeriesTags(const ArtList& results, const PlaceSettings& settings) {
  if (settings.seriesTag.empty()) return;
  const std::map<AIArtHandle, int> order = ArtOrderNumbers(results);
  for (AIArtHandle result : results) {
    const auto place = order.find(result);
    if (place == order.end()) continue;
    // Series numbers wrap as 32-bit integers, as they do wherever series are numbered.
    const auto number =
        static_cast<int32_t>(static_cast<uint32_t>(settings.firstSeriesNumber) + static_cast<uint32_t>(place->second));
    WriteTags(result, {SerialTag(settings.seriesTag, number)});
  }
}

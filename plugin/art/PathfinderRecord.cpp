/*
 * Sets the same constants for every call and stores the list's own buffer, so growing the list
 * afterwards would leave the record's pointer dangling.
 */
#include "PathfinderRecord.h"

#include <algorithm>
#include <iterator>

AIPathfinderData MakePathfinderData(ArtList& arts) {
  AIPathfinderData data;
  data.tolerance = 10.0;
  data.ratio = 0.5;
  data.option = 1;
  const AIReal parameters[] = {0.25, 1.0, 0.4, 1.0, 0.05};
  std::copy(std::begin(parameters), std::end(parameters), data.parameters);
  data.arts = arts.data();
  data.artCount = static_cast<int32_t>(arts.size());
  return data;
}

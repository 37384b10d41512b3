// Whether an area-text frame grows with its text, found out on a temporary copy that is
// disposed of again, and the disposal of such a copy's story.
#pragma once

#include <vector>

#include "AITypes.h"

// True for area text once the test completes, with `autoSize` telling whether the frame path
// changes when the text doubles in size. A copy of the frame is made above it, measured and
// disposed of; the document is left as it was. False for other art and on any failure.
bool CheckTextForAutoSize(AIArtHandle art, bool& autoSize);

// Disposes of the frames of the temporary frame's story (the frame itself included, which must be
// valid art), last first, except those listed in `keep`; true when every disposal succeeded (a
// null frame: at once).
bool DisposeTemporaryTextStory(AIArtHandle frame, const std::vector<AIArtHandle>& keep);

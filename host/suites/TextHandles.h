// Text-engine handles for the suites: live text frames, and new ranges handed out to plug-ins.
#pragma once

#include "ModelHandles.h"
#include "model/text/Story.h"
#include "model/text/StoryEdits.h"

namespace host {

inline ArtObject* LiveFrame(ATE::TextFrameRef frame) {
  ArtObject* art = LiveArt(ObjectOf(frame));
  return art != nullptr && art->kind == ArtKind::Text ? art : nullptr;
}

// A new range, handed out with one reference.
inline ATE::TextRangeRef HandOutRange(StoryObject& story, int32_t start, int32_t end) {
  return HandOut(NewRange(story, start, end).get());
}

}  // namespace host

// Text-engine handles for the suites: live text frames, new ranges handed out to plug-ins, and
// ranges that can be edited.
#pragma once

#include "ModelHandles.h"
#include "model/text/Story.h"
#include "model/text/StoryEdits.h"

namespace host {

inline ArtObject* LiveFrame(ATE::TextFrameRef frame) {
  ArtObject* art = Documents::FindArt(ObjectOf(frame));
  return art != nullptr && art->kind == ArtKind::Text ? art : nullptr;
}

// A new range, handed out with one reference.
inline ATE::TextRangeRef HandOutRange(StoryObject& story, int32_t start, int32_t end) {
  return HandOut(NewRange(story, start, end).get());
}

// A live range whose story still belongs to an open document, whose undo history records a change.
inline TextRangeObject* EditableRange(ATE::TextRangeRef range) {
  TextRangeObject* live = Live(range);
  return live != nullptr && LiveDocument(live->story->document) != nullptr ? live : nullptr;
}

}  // namespace host

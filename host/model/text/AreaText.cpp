/*
 * Makes area text whose shape is copied from an existing path and, on request, adds it to the end
 * of another frame's thread. The path's bounds and the previous frame's kind are checked before
 * any art is made. Whether the threads can join depends on the new frame's story, so a refusal at
 * that point disposes of the frame again.
 */
#include "AreaText.h"

#include "FramePaths.h"
#include "Story.h"
#include "model/ArtEditing.h"
#include "model/Bounds.h"
#include "model/Edit.h"

namespace host {
namespace {

// Joins the new frame's story to the thread of `last` as one undoable change: applying it again
// splits the thread back into the frame's own story.
void JoinThread(ArtObject& last, ArtObject& next) {
  Apply(last.document, [last = &last, next = &next, own = Ref<StoryObject>(), joined = false]() mutable {
    // Holding the frame's own story here lets the split hand it back after the thread has taken
    // the frame over.
    if (!joined) {
      own = next->As<TextContent>().story;
      ContinueThread(*last, *next);
    } else {
      Ref<StoryObject>& thread = last->As<TextContent>().story;
      // Drops as many frames as the own story lists, which relies on them being the thread's last
      // ones.
      for (size_t i = 0; i < own->frames.size(); ++i) thread->frames.pop_back();
      for (ArtObject* frame : own->frames) frame->As<TextContent>().story = own;
    }
    joined = !joined;
  });
}

bool CanJoin(const ArtObject& last, const ArtObject& next) {
  const StoryObject& into = *last.As<TextContent>().story;
  const StoryObject& from = *next.As<TextContent>().story;
  // A story can't be joined to itself, and one that already holds text is refused.
  return &into != &from && into.frames.back() == &last && from.frames.front() == &next && from.text.empty();
}

}  // namespace

AIErr NewAreaTextInPath(ArtObject& path, int16_t paintOrder, ArtObject* prep, ArtObject* previous, ArtObject** made) {
  const std::optional<AIRealRect> area = ArtBounds(path, AIRealMatrix{}, BoundsKind::Geometric);
  if (!area) return kBadParameterErr;
  if (previous != nullptr && previous->kind != ArtKind::Text) return kBadParameterErr;
  ArtObject* frame = nullptr;
  if (AIErr err = NewArt(*path.document, ArtKind::Text, paintOrder, prep, &frame)) return err;
  TextContent& text = frame->As<TextContent>();
  Set(path.document, text.kind, TextContent::Kind::Area);
  Set(path.document, text.area, *area);
  GiveFramePath(*frame, path.As<PathContent>());
  if (previous != nullptr) {
    if (!CanJoin(*previous, *frame)) {
      DisposeArt(*frame);
      return kBadParameterErr;
    }
    JoinThread(*previous, *frame);
  }
  *made = frame;
  return kNoErr;
}

}  // namespace host

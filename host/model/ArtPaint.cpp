/*
 * Finds the paint an object carries itself and the story whose characters it colours, the two
 * things ForEachPaint asks of every object it visits.
 */
#include "ArtPaint.h"

#include "model/text/Story.h"

namespace host {

PathStyle* OwnPaint(ArtObject& art) {
  if (art.kind == ArtKind::Group) return &art.As<GroupContent>().paint;
  if (art.kind == ArtKind::Text) return &art.As<TextContent>().paint;
  return art.StyleOf();
}

StoryObject* CharacterStory(ArtObject& art) {
  if (art.kind != ArtKind::Text || PreviousInThread(art) != nullptr) return nullptr;
  return art.As<TextContent>().story.get();
}

}  // namespace host

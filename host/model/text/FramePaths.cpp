/*
 * Links a text frame and its detached path in both directions, so that each can be reached from
 * the other.
 */
#include "FramePaths.h"

#include "model/Tree.h"

namespace host {

void SetFramePath(ArtObject& frame, ArtObject& path) {
  path.framed = &frame;
  frame.As<TextContent>().path = &path;
}

void GiveFramePath(ArtObject& frame, const PathContent& shape) {
  ArtObject& path = frame.document->NewArt(ArtKind::Path);
  PathContent& content = path.As<PathContent>();
  content.segments = shape.segments;
  content.closed = shape.closed;
  content.style = shape.style;
  SetFramePath(frame, path);
}

bool IsFramePathOfLiveFrame(const ArtObject& art) {
  const ArtObject* frame = art.framed;
  // The frame must point back at this path, so one it has since exchanged for another doesn't
  // count.
  return frame != nullptr && frame->As<TextContent>().path == &art && IsAttached(*frame);
}

}  // namespace host

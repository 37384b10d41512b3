#include "ArtPaint.h"

namespace host {

PathStyle* OwnPaint(ArtObject& art) {
  if (art.kind == ArtKind::Group) return &art.As<GroupContent>().paint;
  return art.StyleOf();
}

}  // namespace host

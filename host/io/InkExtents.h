// Where each object can leave ink when the renderer draws it, so that a tile of a large area draws
// only the art that reaches it. The extents are generous (strokes at their longest miter or cap,
// anti-aliasing left to the caller's margin) and found once per object, then kept: build one for
// one drawing of unchanged art. The outlines text is drawn as are made once here too.
#pragma once

#include <optional>
#include <unordered_map>

#include "model/Art.h"

namespace host::io {

class InkExtents {
 public:
  // The outlines the text frame is drawn as, made on first use; null for text without glyphs.
  const ArtObject* TextOutlines(const ArtObject& frame);

  // Whether the object, drawn in page coordinates, can leave ink inside the rectangle. Placed files
  // always can: an SVG or PDF page may draw beyond its frame.
  bool Reaches(const ArtObject& art, const AIRealRect& area);

 private:
  // Nullopt for art that draws nothing; unbounded for art whose ink can't be bounded.
  std::optional<AIRealRect> Of(const ArtObject& art);
  std::optional<AIRealRect> Measure(const ArtObject& art);
  std::optional<AIRealRect> OfChildren(const ArtObject& parent);
  std::optional<AIRealRect> OfClipGroup(const ArtObject& group);
  std::optional<AIRealRect> OfSymbol(const ArtObject& instance);

  std::unordered_map<const ArtObject*, std::optional<AIRealRect>> known_;
  std::unordered_map<const ArtObject*, const ArtObject*> outlines_;
};

}  // namespace host::io

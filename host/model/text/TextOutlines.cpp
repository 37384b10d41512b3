#include "TextOutlines.h"

#include "GlyphOutlines.h"
#include "model/PaintOrder.h"

namespace host {
namespace {

// A new detached object of the document linked last into `parent`.
ArtObject& AddInside(ArtObject& parent, ArtKind kind) {
  ArtObject& art = parent.document->NewArt(kind);
  Link(art, {&parent, nullptr});
  return art;
}

void AddContour(ArtObject& compound, const Contour& contour, const PathStyle& style) {
  PathContent& path = AddInside(compound, ArtKind::Path).As<PathContent>();
  path.segments = contour;
  path.closed = true;
  path.style = style;
}

}  // namespace

ArtObject* MakeDetachedTextOutlines(const ArtObject& frame) {
  const std::vector<GlyphOutline> glyphs = OutlineFrameGlyphs(frame);
  if (glyphs.empty()) return nullptr;
  ArtObject& group = frame.document->NewArt(ArtKind::Group);
  PathStyle black;
  black.fill = {Color::Space::Gray, {0, 0, 0, 0}};
  for (const GlyphOutline& glyph : glyphs) {
    ArtObject& compound = AddInside(group, ArtKind::CompoundPath);
    compound.As<CompoundContent>().style = black;
    for (const Contour& contour : glyph.contours) AddContour(compound, contour, black);
  }
  return &group;
}

ArtObject* MakeTextOutlines(ArtObject& frame) {
  ArtObject* group = MakeDetachedTextOutlines(frame);
  if (group == nullptr || MoveToPaintOrder(*group, kPlaceAbove, &frame) != kNoErr) return nullptr;
  return group;
}

}  // namespace host

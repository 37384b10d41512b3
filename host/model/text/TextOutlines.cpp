#include "TextOutlines.h"

#include "GlyphOutlines.h"
#include "Story.h"
#include "model/Geometry.h"
#include "model/PaintOrder.h"

namespace host {
namespace {

Segment Transformed(const AIRealMatrix& m, const Segment& s) {
  return {Apply(m, s.anchor), Apply(m, s.in), Apply(m, s.out)};
}

// A new detached object of the document linked last into `parent`.
ArtObject& AddInside(ArtObject& parent, ArtKind kind) {
  ArtObject& art = parent.document->NewArt(kind);
  Link(art, {&parent, nullptr});
  return art;
}

void AddContour(ArtObject& compound, const Contour& contour, const AIRealMatrix& m, const PathStyle& style) {
  PathContent& path = AddInside(compound, ArtKind::Path).As<PathContent>();
  for (const Segment& s : contour) path.segments.push_back(Transformed(m, s));
  path.closed = true;
  path.style = style;
}

std::u16string ShownText(const ArtObject& frame) {
  const TextContent& text = frame.As<TextContent>();
  const auto [start, end] = FrameSpan(frame);
  return text.story->text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
}

struct TextLayout {
  TextPlacement placement;
  AIRealMatrix matrix;
};

// Text on a path is set as one straight line from the start of its path, which is in page
// coordinates already.
TextLayout LayoutOf(const TextContent& text) {
  if (text.kind != TextContent::Kind::OnPath)
    return {{text.kind == TextContent::Kind::Area, text.anchor, text.area}, text.matrix};
  const std::vector<Segment>& segments = text.path->As<PathContent>().segments;
  return {{false, segments.empty() ? AIRealPoint{} : segments.front().anchor, {}}, AIRealMatrix{}};
}

}  // namespace

ArtObject* MakeDetachedTextOutlines(const ArtObject& frame) {
  const TextLayout layout = LayoutOf(frame.As<TextContent>());
  const std::optional<std::vector<GlyphOutline>> glyphs = OutlineText(ShownText(frame), layout.placement);
  if (!glyphs || glyphs->empty()) return nullptr;
  ArtObject& group = frame.document->NewArt(ArtKind::Group);
  PathStyle black;
  black.fill = {Color::Space::Gray, {0, 0, 0, 0}};
  for (const GlyphOutline& glyph : *glyphs) {
    ArtObject& compound = AddInside(group, ArtKind::CompoundPath);
    compound.As<CompoundContent>().style = black;
    for (const Contour& contour : glyph.contours) AddContour(compound, contour, layout.matrix, black);
  }
  return &group;
}

ArtObject* MakeTextOutlines(ArtObject& frame) {
  ArtObject* group = MakeDetachedTextOutlines(frame);
  if (group == nullptr || MoveToPaintOrder(*group, kPlaceAbove, &frame) != kNoErr) return nullptr;
  return group;
}

}  // namespace host

/*
 * Draws the text a frame shows as filled outlines beside the frame. The frame's span of its story
 * goes to the outliner together with its placement, and each glyph that comes back becomes a
 * compound path holding one closed path per contour. The outliner works without the frame's
 * matrix, so that matrix is applied to every point as the paths are built.
 */
#include "TextOutlines.h"

#include "ArtEditing.h"
#include "Edit.h"
#include "Geometry.h"
#include "Story.h"
#include "io/GlyphOutlines.h"

namespace host {
namespace {

// The two handles are transformed like the anchor because all three are stored as positions, not
// as offsets from it.
Segment Transformed(const AIRealMatrix& m, const Segment& s) {
  return {Apply(m, s.anchor), Apply(m, s.in), Apply(m, s.out)};
}

void AddContour(DocumentObject& document, ArtObject& compound, const Contour& contour, const AIRealMatrix& m,
                const PathStyle& style) {
  ArtObject* path = nullptr;
  if (NewArt(document, ArtKind::Path, kPlaceInsideOnBottom, &compound, &path) != kNoErr) return;
  std::vector<Segment> segments;
  for (const Segment& s : contour) segments.push_back(Transformed(m, s));
  PathContent& content = path->As<PathContent>();
  Set(&document, content.segments, std::move(segments));
  Set(&document, content.closed, true);
  Set(&document, content.style, style);
}

// The span is half open and counts UTF-16 units of the whole story: a frame spanning 5 to 12 shows
// the 7 units from index 5.
std::u16string ShownText(const ArtObject& frame) {
  const TextContent& text = frame.As<TextContent>();
  const auto [start, end] = FrameSpan(frame);
  return text.story->text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
}

}  // namespace

ArtObject* MakeTextOutlines(ArtObject& frame) {
  const TextContent& text = frame.As<TextContent>();
  const TextPlacement placement{text.kind == TextContent::Kind::Area, text.anchor, text.area};
  const std::optional<std::vector<GlyphOutline>> glyphs = OutlineText(ShownText(frame), placement);
  // Leaves before the group is made, so text without outlines adds no art and no undo record.
  if (!glyphs || glyphs->empty()) return nullptr;
  DocumentObject& document = *frame.document;
  ArtObject* group = nullptr;
  if (NewArt(document, ArtKind::Group, kPlaceAbove, &frame, &group) != kNoErr) return nullptr;
  PathStyle black;
  black.fill = {Color::Space::Gray, {0, 0, 0, 0}};
  for (const GlyphOutline& glyph : *glyphs) {
    ArtObject* compound = nullptr;
    // A glyph whose compound path cannot be made is skipped and the others are still drawn.
    if (NewArt(document, ArtKind::CompoundPath, kPlaceInsideOnBottom, group, &compound) != kNoErr) continue;
    Set(&document, compound->As<CompoundContent>().style, black);
    for (const Contour& contour : glyph.contours) AddContour(document, *compound, contour, text.matrix, black);
  }
  return group;
}

}  // namespace host

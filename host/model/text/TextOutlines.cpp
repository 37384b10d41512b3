/*
 * Builds outlines in two stages: MakeDetachedTextOutlines turns each outlined glyph into a
 * compound path holding its contours, and MakeTextOutlines then moves the finished group into the
 * paint order. The paint is read from the story at the glyph's character position, so neighbouring
 * glyphs can differ in colour and stroke.
 */
#include "TextOutlines.h"

#include "GlyphOutlines.h"
#include "StoryCharacters.h"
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

// What a character paints: its fill (black unless switched off or coloured) and its stroke
// (once switched on or coloured).
PathStyle CharacterPaint(const StoryObject& story, int32_t position) {
  const CharFeatures features = EffectiveCharFeaturesAt(story, position);
  PathStyle paint;
  if (features.fill.value_or(true)) paint.fill = features.fillColor.value_or(Color{Color::Space::Gray, {0, 0, 0, 0}});
  // A stroke colour alone turns the stroke on, but an explicit switch wins: with `stroke` false
  // and a colour set, nothing is stroked.
  if (features.stroke.value_or(features.strokeColor.has_value())) {
    paint.stroke = features.strokeColor.value_or(Color{Color::Space::Gray, {0, 0, 0, 0}});
    paint.strokeWidth = features.lineWidth.value_or(1);
  }
  return paint;
}

}  // namespace

ArtObject* MakeDetachedTextOutlines(const ArtObject& frame) {
  const std::vector<GlyphOutline> glyphs = OutlineFrameGlyphs(frame);
  // Leaving before NewArt keeps a frame without glyphs from creating an empty group.
  if (glyphs.empty()) return nullptr;
  ArtObject& group = frame.document->NewArt(ArtKind::Group);
  const StoryObject& story = *frame.As<TextContent>().story;
  for (const GlyphOutline& glyph : glyphs) {
    const PathStyle paint = CharacterPaint(story, glyph.character);
    ArtObject& compound = AddInside(group, ArtKind::CompoundPath);
    // The compound and its contour paths get the same paint, so the two levels agree.
    compound.As<CompoundContent>().style = paint;
    for (const Contour& contour : glyph.contours) AddContour(compound, contour, paint);
  }
  return &group;
}

ArtObject* MakeTextOutlines(ArtObject& frame) {
  ArtObject* group = MakeDetachedTextOutlines(frame);
  if (group == nullptr || MoveToPaintOrder(*group, kPlaceAbove, &frame) != kNoErr) return nullptr;
  return group;
}

}  // namespace host

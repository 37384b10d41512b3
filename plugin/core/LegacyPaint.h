// The paint of the legacy applyPaint request: the stroke or fill that a parameter text gives,
// read and checked in full before any art is painted, and the host-tag test that picks the art.
#pragma once

#include <optional>

#include "AIColor.h"
#include "AIPathStyle.h"
#include "UnicodeString.h"

// One side of the paint: the stroke or the fill.
struct LegacyPaint {
  AIColor color;
  bool fromSwatch = false;  // a swatch's colour, which the host writes into the style itself
  AIReal weight = 0;        // the stroke width in points; a fill has none
};

// A stroke given by a process colour: "cyan", "magenta", "yellow" and "black" from 0 to 1 and
// "weight" in points, all required. nullopt when one is missing, not a number or out of range.
std::optional<LegacyPaint> parseStrokeColor(const ai::UnicodeString& stroke);
// A fill given by a process colour: the four components, as for a stroke.
std::optional<LegacyPaint> parseFillColor(const ai::UnicodeString& fill);
// The stroke (stroke true) or fill that the text gives: by the colour of the current document's
// swatch named by "swatch" (a stroke's "weight" is then optional, 0 when absent), else by its
// process colour. nullopt when the swatch can't be found or read, or a number is bad.
std::optional<LegacyPaint> ReadLegacyPaint(const ai::UnicodeString& text, bool stroke);

// Puts the paint into the style as its stroke or fill; false when the host refuses the colour.
bool PaintPathStyle(AIArtHandle art, AIPathStyle& style, const LegacyPaint& paint, bool stroke);

// The art's type can be read and it is not a group: the legacy requests never work on a group
// itself, only on what it holds.
bool IsNonGroupArt(AIArtHandle art);

// 1 when the art carries a host tag whose name equals one of the list's comma-separated items
// (not trimmed, case-sensitive), else 0; also 0 when the tags can't be read.
int hasNamedTag(AIArtHandle art, const ai::UnicodeString& tagList);

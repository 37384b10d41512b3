// Text measured by its layout. Each metric of a text feature is checked by itself, yet together
// (a large size, leading and tracking) they can set glyphs far beyond the geometry limit, where
// outlines made of them could not be saved; area text sets them outside its frame when they are
// too wide for it. The host measures text as far as the glyphs it draws (ReadLimitBounds), so a
// request that changes text reads that after the change and refuses glyphs beyond the limit, in
// point text, area text and text on a path alike, with GeometryOutOfRange.
#pragma once

#include <optional>

#include "AITypes.h"

// Throws GeometryOutOfRange when the text frame art is laid out beyond the limit; art that is
// not text, or that the host cannot measure, passes.
void RequireTextWithinLimit(AIArtHandle art);

// A text frame's bounds before a request changes it, to check its layout once changed. Text a
// file laid out beyond the limit may stay there, as long as the request leaves its bounds as they
// were. Reading the bounds lays the text out, as the host does before it draws; any change to the
// document makes the next reading lay it out again, so a request reads them right before and
// right after each change.
class TextLayoutCheck {
 public:
  // Art that is not a text frame passes every check.
  explicit TextLayoutCheck(AIArtHandle art);
  // Throws GeometryOutOfRange when the frame is now laid out beyond the limit, unless it lay
  // there before with the same bounds.
  void RequireWithinLimit() const;

 private:
  AIArtHandle text_ = nullptr;
  std::optional<AIDoubleRect> before_;
};

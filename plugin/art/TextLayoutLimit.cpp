/*
 * Measures text frames through ReadLimitBounds and refuses a layout beyond the limit, either
 * outright or, with TextLayoutCheck, only when the bounds differ from those taken in the
 * constructor.
 */
#include "TextLayoutLimit.h"

#include "AIArt.h"
#include "ArtTrees.h"
#include "FiniteGeometry.h"

namespace {

// Compares exactly, with no tolerance; bounds that could not be read before count as changed.
bool IsUnchanged(const std::optional<AIDoubleRect>& before, const AIDoubleRect& now) {
  return before && before->left == now.left && before->top == now.top && before->right == now.right &&
         before->bottom == now.bottom;
}

}  // namespace

void RequireTextWithinLimit(AIArtHandle art) {
  if (!IsArtOfType(art, kTextFrameArt)) return;
  const std::optional<AIDoubleRect> bounds = ReadLimitBounds(art);
  RequireWithinLimit(!bounds || IsWithinLimit(*bounds));
}

TextLayoutCheck::TextLayoutCheck(AIArtHandle art) {
  if (!IsArtOfType(art, kTextFrameArt)) return;
  text_ = art;
  before_ = ReadLimitBounds(art);
}

void TextLayoutCheck::RequireWithinLimit() const {
  if (text_ == nullptr) return;
  const std::optional<AIDoubleRect> now = ReadLimitBounds(text_);
  ::RequireWithinLimit(!now || IsWithinLimit(*now) || IsUnchanged(before_, *now));
}

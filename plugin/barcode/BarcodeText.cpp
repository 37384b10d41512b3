// The human-readable text of a barcode: the library's texts as point text, or the encoded data
// under the bars for symbols whose library output has none.
#include <zint.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "AIArt.h"
#include "AIRealMath.h"
#include "AITextFrame.h"
#include "BarcodeRender.h"
#include "art/ArtBounds.h"
#include "art/ArtScaling.h"
#include "art/ScaleMatrices.h"
#include "art/TextLayoutLimit.h"
#include "art/TextRanges.h"
#include "base/GeometryLimit.h"
#include "base/NestingLimit.h"

namespace {

// Indexed by the library's halign value: 0 is centre, 1 left and 2 right, so the order must not
// change.
constexpr std::array<const char*, 3> kLibraryAlignments = {"center", "left", "right"};
// A fitted text is this much narrower than its share of the symbol, in points.
constexpr double kFitWidthMargin = 4;
constexpr double kFitWidthFactor = 0.72;

// Goes above what the group already holds, which keeps the texts in front of background and bars.
AIArtHandle NewTextGroup(AIArtHandle group) {
  AIArtHandle texts = nullptr;
  if (RefuseTooDeep(sAIArt->NewArt(kGroupArt, kPlaceInsideOnTop, group, &texts)) != kNoErr) return nullptr;
  return texts;
}

// Absolute values, because the top of a rectangle is larger than its bottom in art coordinates.
double Width(const AIRealRect& rect) { return std::fabs(rect.right - rect.left); }
double Height(const AIRealRect& rect) { return std::fabs(rect.top - rect.bottom); }

}  // namespace

// Null means that no text was drawn; an empty string ends there before any art is created.
// GeometryOutOfRange is not turned into null but goes on to the caller.
AIArtHandle BarcodeRender::DrawString(AIArtHandle parent, AIRealPoint anchor, const TextFeatures& features,
                                      const std::string& text) {
  if (parent == nullptr || text.empty()) return nullptr;
  AIArtHandle art = nullptr;
  if (RefuseTooDeep(sAITextFrame->NewPointText(kPlaceInsideOnTop, parent, 0, anchor, &art)) != kNoErr || art == nullptr)
    return nullptr;
  ATE::ITextRange range;
  int storyKey = 0;
  if (!ArtToTextRange(art, range, storyKey)) {
    sAIArt->DisposeArt(art);
    return nullptr;
  }
  try {
    // The characters go in first so that the features have something to apply to. The limit is
    // checked last, since font size and the other features decide how far the text extends.
    range.InsertAfter(ai::UnicodeString(text));
    if (features.Check()) features.SetTextFeatures(range);
    RequireTextWithinLimit(art);
  } catch (const GeometryOutOfRange&) {
    throw;
  } catch (...) {
    sAIArt->DisposeArt(art);
    return nullptr;
  }
  return art;
}

AIArtHandle BarcodeRender::DrawTextArt(const zint_symbol* symbol, AIArtHandle group) const {
  if (symbol->vector->strings == nullptr || group == nullptr) return nullptr;
  AIArtHandle texts = NewTextGroup(group);
  if (texts == nullptr) return nullptr;
  const double s = Scale(symbol);
  for (const zint_vector_string* string = symbol->vector->strings; string != nullptr; string = string->next) {
    // A fresh copy for each string, so that the size or alignment the library gives one string
    // doesn't carry over to the next. What the request set wins; the library's values just fill
    // gaps.
    TextFeatures features = textFeatures;
    if (!features.fillColor) features.fillColor = appearance.moduleColor;
    if (!features.fontSize && string->fsize != 0) features.fontSize = string->fsize * s;
    // The range check protects the at() below, which would throw for an unknown alignment.
    if (!features.justification && string->halign >= 0 && string->halign <= 2)
      features.justification = kLibraryAlignments.at(size_t(string->halign));
    const AIRealPoint anchor{string->x * s, -string->y * s};
    const std::string characters(reinterpret_cast<const char*>(string->text));
    AIArtHandle art = DrawString(texts, anchor, features, characters);
    // A string that can't be drawn ends the loop, and those drawn before it are kept.
    if (art == nullptr) break;
    if (!fitWidth) continue;
    const std::optional<AIRealRect> bounds = ReadArtBounds(art, false);
    if (!bounds) break;
    // Twelve digits of size 8 at s = 1 get 12 * 8 * 0.72 = 69.12 points, less the margin 65.12.
    // Text measured at 50 points is then stretched by about 1.3, in width only and around its
    // anchor. A target of 4 points or less keeps its full width.
    double target = s * double(characters.size()) * string->fsize * kFitWidthFactor;
    if (target > kFitWidthMargin) target -= kFitWidthMargin;
    const double width = Width(*bounds);
    // Both zeros are excluded before scaling: a zero width would divide by zero, and a zero
    // target, as from a font size of 0, would flatten the text.
    if (width == 0 || target == 0 ||
        !ScaleAllObjects({art}, CreateScaleMatrixWithStaticPoint(target / width, 1, anchor))) {
      sAIArt->DisposeArt(texts);
      return nullptr;
    }
  }
  GivePart(texts, "Text");
  return texts;
}

AIArtHandle BarcodeRender::DrawAdditionalTextArt(AIArtHandle group, AIArtHandle background, AIArtHandle bars) const {
  if (!addHRT.value_or(false) || group == nullptr || bars == nullptr || data.empty()) return nullptr;
  AIArtHandle texts = NewTextGroup(group);
  if (texts == nullptr) return nullptr;
  // Disposing of the group also removes a text already drawn inside it, so each failure below
  // leaves nothing behind.
  const auto giveUp = [texts] {
    sAIArt->DisposeArt(texts);
    return nullptr;
  };
  const std::optional<AIRealRect> barBounds = ReadArtBounds(bars, false);
  if (!barBounds) return giveUp();
  TextFeatures features = textFeatures;
  if (!features.fillColor) features.fillColor = appearance.moduleColor;
  if (!features.justification) features.justification = "center";
  // The middle of the bars' lower edge, which with the default centred justification spreads the
  // text evenly to both sides.
  const AIRealPoint anchor{(barBounds->left + barBounds->right) / 2, barBounds->bottom};
  AIArtHandle art = DrawString(texts, anchor, features, data);
  if (art == nullptr) return giveUp();
  const std::optional<AIRealRect> textBounds = ReadArtBounds(art, false);
  // Each of these four sizes is a divisor or a factor of the scale below; a zero would give an
  // infinite or empty text.
  if (!textBounds || Width(*barBounds) == 0 || Height(*barBounds) == 0 || Width(*textBounds) == 0 ||
      Height(*textBounds) == 0)
    return giveUp();

  // At most a third of the bars' height and at most their width, just below them.
  const double k = std::min(Height(*barBounds) / 3 / Height(*textBounds), Width(*barBounds) / Width(*textBounds));
  // Bars of 200 by 90 and a text of 100 by 20 give k = min(90 / 3 / 20, 200 / 100) = 1.5, so the
  // text ends up 30 high. Point text stands on its anchor, so it is moved down by that height to
  // clear the bars.
  const double lowered = k * Height(*textBounds);
  AIRealMatrix fit = CreateScaleMatrixWithStaticPoint(k, k, anchor);
  const AIRealMatrix down = CreateTranslationMatrix(0, -lowered);
  // Scaling comes first and the shift second; the other way round the shift itself would be
  // multiplied by k.
  sAIRealMath->ConcatMatrices(&fit, &down, &fit);
  if (!ScaleAllObjects({art}, fit)) return giveUp();

  // A background too short for the text grows downwards; failing to grow it is no failure.
  const std::optional<AIRealRect> backBounds =
      background != nullptr ? ReadArtBounds(background, false) : std::optional<AIRealRect>();
  if (backBounds && Height(*backBounds) != 0 && barBounds->bottom - lowered < backBounds->bottom) {
    // Leaves one more text height below the lowered baseline. With bars ending at -90, lowered =
    // 30 and a background from 0 to -100, the baseline at -120 lies outside, so wanted is 0 -
    // (-150) = 150. The background is stretched by 1.5 with its top edge fixed.
    const double wanted = backBounds->top - (barBounds->bottom - 2 * lowered);
    ScaleAllObjects({background}, CreateScaleMatrixWithStaticPoint(1, wanted / Height(*backBounds),
                                                                   {backBounds->left, backBounds->top}));
  }
  GivePart(texts, "Text");
  return texts;
}

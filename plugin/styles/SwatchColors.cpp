#include "SwatchColors.h"

#include <array>
#include <string>

#include "AIArtStyleParser.h"
#include "HostColors.h"
#include "StyleParserHelpers.h"

namespace {

bool IsReservedSwatch(const std::string& name) {
  constexpr std::array<const char*, 4> kReserved = {"[None]", "[Registration]", "White", "Black"};
  for (const char* reserved : kReserved)
    if (name == reserved) return true;
  return false;
}

// The colour record of a fill or stroke paint field, as the paint field record reads it; false
// for a field whose paint can't be read.
bool ReadFieldColor(AIParserPaintField field, bool& isFill, PFieldColor& color) {
  bool fill = false;
  bool stroke = false;
  sAIArtStyleParser->IsFill(field, &fill);
  sAIArtStyleParser->IsStroke(field, &stroke);
  isFill = fill || !stroke;
  AIFillStyle fillStyle;
  AIStrokeStyle strokeStyle;
  if (fill ? sAIArtStyleParser->GetFill(field, &fillStyle, nullptr) != kNoErr
           : !stroke || sAIArtStyleParser->GetStroke(field, &strokeStyle, nullptr) != kNoErr)
    return false;
  color = PFieldColor(fill ? fillStyle.color : strokeStyle.color);
  return true;
}

// Visits the fills and strokes of the art painted with a document swatch other than the reserved
// ones, in paint order, until `take` answers true; true when it did.
template <typename Take>
bool VisitSwatchFields(AIArtHandle art, Take take) {
  StyleParserGuard parser;
  int32_t count = 0;
  if (!ParseArtStyle(art, parser) || sAIArtStyleParser->CountPaintFields(parser.Handle(), &count) != kNoErr)
    return false;
  for (int32_t n = 0; n < count; ++n) {
    AIParserPaintField field = nullptr;
    bool isFill = true;
    PFieldColor color;
    if (sAIArtStyleParser->GetNthPaintField(parser.Handle(), n, &field) != kNoErr ||
        !ReadFieldColor(field, isFill, color))
      continue;
    const std::string& name = color.swatchName;
    if (name.empty() || IsReservedSwatch(name) || !DocumentHasSwatch(name)) continue;
    if (take(isFill, color)) return true;
  }
  return false;
}

// Takes the art's swatch colours into the records still "None"; true once both are taken.
bool TakeSwatchColors(AIArtHandle art, PFieldColor& fill, PFieldColor& stroke) {
  return VisitSwatchFields(art, [&](bool isFill, const PFieldColor& color) {
    PFieldColor& taken = isFill ? fill : stroke;
    if (taken.colorSpace == "None") taken = color;
    return fill.colorSpace != "None" && stroke.colorSpace != "None";
  });
}

}  // namespace

void FirstSwatchColors(const std::vector<AIArtHandle>& arts, PFieldColor& fill, PFieldColor& stroke) {
  fill = stroke = PFieldColor();
  for (AIArtHandle art : arts)
    if (TakeSwatchColors(art, fill, stroke)) return;
}

std::string FirstSwatchName(const std::vector<AIArtHandle>& arts) {
  std::string name;
  for (AIArtHandle art : arts) {
    const auto take = [&name](bool, const PFieldColor& color) {
      name = color.swatchName;
      return true;
    };
    if (VisitSwatchFields(art, take)) return name;
  }
  return name;
}

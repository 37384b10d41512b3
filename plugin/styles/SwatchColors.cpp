#include "SwatchColors.h"

#include <array>
#include <string>

#include "GStyle.h"
#include "HostColors.h"

namespace {

bool IsReservedSwatch(const std::string& name) {
  constexpr std::array<const char*, 4> kReserved = {"[None]", "[Registration]", "White", "Black"};
  for (const char* reserved : kReserved)
    if (name == reserved) return true;
  return false;
}

bool FromDocumentSwatch(const PField& field) {
  const std::string& name = field.color.swatchName;
  if (name.empty() || IsReservedSwatch(name) || !field.isFillSet) return false;
  return DocumentHasSwatch(name);
}

}  // namespace

void FirstSwatchColors(const std::vector<AIArtHandle>& arts, PFieldColor& fill, PFieldColor& stroke) {
  fill = stroke = PFieldColor();
  for (AIArtHandle art : arts) {
    for (const PField& field : GStyle(art).paintFields) {
      if (!FromDocumentSwatch(field)) continue;
      PFieldColor& taken = field.isFill ? fill : stroke;
      if (taken.colorSpace == "None") taken = field.color;
      if (fill.colorSpace != "None" && stroke.colorSpace != "None") return;
    }
  }
}

/*
 * Edits the lists of custom colours and swatches and answers who uses a colour. A list is changed
 * by copying its vector, altering the copy and handing that to Set, so one undo step covers the
 * whole list. Names are looked up before anything is written, so a refused call changes nothing. A
 * swatch of a custom colour points at the colour object, which ties their names together and lets
 * a colour be matched by address.
 */
#include "PaintResources.h"

#include <algorithm>

#include "Appearance.h"
#include "ArtPaint.h"

namespace host {
namespace {

bool InRange(double value, double low, double high) { return value >= low && value <= high; }  // false for NaN

// Names a resource of the list; an empty name, or one another resource of the list holds, is refused.
template <typename T>
AIErr RenameIn(DocumentObject& document, const ResourceList<T>& list, T& object, const std::string& name) {
  // Finding the object itself is no clash, so giving it the name it already has succeeds.
  const T* holder = list.Find(name);
  if (name.empty() || (holder != nullptr && holder != &object)) return kNameInUseErr;
  Set(&document, object.name, name);
  return kNoErr;
}

template <typename T>
void Append(DocumentObject& document, ResourceList<T>& list, T& object, int32_t index) {
  std::vector<T*> items = list.items;
  // The sign is tested first, because a negative index cast to size_t would become huge. An index
  // equal to the size also means the end: with three items, 2 inserts before the last and 3
  // appends.
  bool atEnd = index < 0 || size_t(index) >= items.size();
  items.insert(atEnd ? items.end() : items.begin() + index, &object);
  Set(&document, list.items, std::move(items));
}

}  // namespace

bool IsValidDefinition(const AICustomColor& definition) {
  // Any bit besides the spot flag refuses the definition.
  if ((definition.flags & ~kCustomSpotColor) != 0) return false;
  const auto& v = definition.values;
  switch (definition.kind) {
    case kCustomFourColor: return std::all_of(v.begin(), v.end(), [](double x) { return InRange(x, 0, 1); });
    case kCustomThreeColor:
      // Three-channel kinds must leave the fourth value at zero.
      return std::all_of(v.begin(), v.begin() + 3, [](double x) { return InRange(x, 0, 1); }) && v[3] == 0;
    case kCustomLabColor:
      return InRange(v[0], 0, 100) && InRange(v[1], -128, 127) && InRange(v[2], -128, 127) && v[3] == 0;
    default: return false;
  }
}

AIErr AddCustomColor(DocumentObject& document, const AICustomColor& definition, const std::string& name,
                     CustomColorObject** made) {
  if (name.empty() || document.customColors.Find(name) != nullptr) return kNameInUseErr;
  // The object is filled in directly, without Set, because nothing lists it yet. Append is the
  // step that undo takes back.
  CustomColorObject& color = document.customColors.Make({});
  color.name = name;
  color.definition = definition;
  Append(document, document.customColors, color, -1);
  if (made != nullptr) *made = &color;
  return kNoErr;
}

AIErr RenameCustomColor(DocumentObject& document, CustomColorObject& color, const std::string& name) {
  return RenameIn(document, document.customColors, color, name);
}

std::string FreeCustomColorName(const DocumentObject& document, const std::string& name) {
  std::string candidate = name;
  // The number goes after the given name, not after the last candidate: with "Red" and "Red 2"
  // taken the result is "Red 3", while asking for a taken "Red 2" gives "Red 2 2".
  for (int n = 2; document.customColors.Find(candidate) != nullptr; ++n) candidate = name + " " + std::to_string(n);
  return candidate;
}

// Looks through the swatches, the named and unnamed art styles, the character styles and last the
// art itself, stopping at the first use. Colours are compared by address, so any tint counts as a
// use.
bool IsCustomColorUsed(DocumentObject& document, const CustomColorObject& color) {
  auto uses = [&](const Color& paint) { return paint.space == Color::Space::Custom && paint.custom == &color; };
  if (std::any_of(document.swatches.items.begin(), document.swatches.items.end(),
                  [&](const SwatchObject* swatch) { return uses(swatch->color); }))
    return true;
  auto styleUses = [&](const ArtStyleObject* style) { return AnyColor(style->paint, uses); };
  for (const ResourceList<ArtStyleObject>* styles : {&document.artStyles, &document.unnamedArtStyles})
    if (std::any_of(styles->items.begin(), styles->items.end(), styleUses)) return true;
  auto charactersUse = [&](const CharFeatures& features) { return AnyColor(features, uses); };
  const std::vector<NamedCharStyle>& charStyles = document.textStyles.characterStyles;
  if (std::any_of(charStyles.begin(), charStyles.end(),
                  [&](const NamedCharStyle& style) { return charactersUse(style.features); }))
    return true;
  // The callbacks answer true to go on and false at a use, hence the negation. Stories are
  // searched run by run, since each run of characters has its own paint.
  return !ForEachPaint(document, nullptr,
                       Overloaded{[&](const PathStyle& paint) { return !AnyColor(paint, uses); },
                                  [&](const StoryObject& story) {
                                    return std::none_of(
                                        story.characters.begin(), story.characters.end(),
                                        [&](const CharRun& run) { return charactersUse(run.features); });
                                  }});
}

// Goes by the exact name alone, whatever colour the swatch has.
bool IsReservedSwatch(const SwatchObject& swatch) { return swatch.name == "[None]" || swatch.name == "[Registration]"; }

// The swatch enters the list with an empty name, which renaming would refuse, so several nameless
// ones can stand side by side. The caller fills in the returned object.
SwatchObject& InsertSwatch(DocumentObject& document, int32_t index) {
  SwatchObject& swatch = document.swatches.Make({});
  Append(document, document.swatches, swatch, index);
  return swatch;
}

AIErr RenameSwatch(DocumentObject& document, SwatchObject& swatch, const std::string& name) {
  CustomColorObject* custom = swatch.color.space == Color::Space::Custom ? swatch.color.custom : nullptr;
  if (custom == nullptr) return RenameIn(document, document.swatches, swatch, name);
  // A global or spot swatch and its colour share one name: both take it, or neither.
  const CustomColorObject* holder = document.customColors.Find(name);
  // Tested before the swatch is touched. Once this and the swatch's own renaming have passed, the
  // name is neither empty nor held by another colour, so the last call cannot refuse and leave the
  // two names apart.
  if (holder != nullptr && holder != custom) return kNameInUseErr;
  if (AIErr err = RenameIn(document, document.swatches, swatch, name)) return err;
  return RenameCustomColor(document, *custom, name);
}

SwatchObject* FindSwatchOfColor(const DocumentObject& document, const Color& color) {
  auto matches = [&](const SwatchObject* swatch) {
    // Only the colour object counts here: a colour at tint 0.5 finds the swatch that holds it at
    // tint 0. In the other spaces every field must be equal, channels included.
    if (color.space == Color::Space::Custom)
      return swatch->color.space == Color::Space::Custom && swatch->color.custom == color.custom;
    return swatch->color == color;
  };
  auto found = std::find_if(document.swatches.items.begin(), document.swatches.items.end(), matches);
  return found == document.swatches.items.end() ? nullptr : *found;
}

}  // namespace host

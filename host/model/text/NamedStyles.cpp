/*
 * Looks up and changes the named styles a document keeps in its textStyles. Every change goes
 * through ChangeStyle, which edits a copy of both lists and hands it to Set as a whole. Defining
 * replaces a style's features and creates a missing style; merging overlays them and refuses a
 * missing one.
 */
#include "NamedStyles.h"

#include <algorithm>

#include "CharacterFeatures.h"
#include "ParagraphFeatures.h"
#include "model/Document.h"
#include "model/Edit.h"

namespace host {
namespace {

// The pointer leads into the list searched, so it must not be kept across a change to that list.
// Of two styles with one name, the first is found.
template <typename Style>
const Style* FindIn(const std::vector<Style>& styles, const std::u16string& name) {
  auto found = std::find_if(styles.begin(), styles.end(), [&](const Style& style) { return style.name == name; });
  return found != styles.end() ? &*found : nullptr;
}

// Changes the style of that name, which `create` adds (with no features) when it is missing.
template <typename Style, typename Change>
bool ChangeStyle(DocumentObject& document, std::vector<Style> TextStyles::*list, const std::u16string& name,
                 bool create, Change change) {
  // The document stays untouched until Set, so the early return for a missing style leaves nothing
  // to undo.
  TextStyles styles = document.textStyles;
  std::vector<Style>& named = styles.*list;
  auto found = std::find_if(named.begin(), named.end(), [&](const Style& style) { return style.name == name; });
  if (found == named.end()) {
    if (!create) return false;
    // Inserting may move the list's elements, so `found` must be taken anew from the result.
    found = named.insert(named.end(), Style{name, {}});
  }
  change(found->features);
  Set(&document, document.textStyles, std::move(styles));
  return true;
}

// Default character features merge value by value; features that assign nothing add nothing.
ParaFeatures MergedParaFeatures(const ParaFeatures& style, const ParaFeatures& added) {
  ParaFeatures merged = Overlay(style, added);
  // Puts the style's own defaults back in case Overlay took the added ones whole. A style with a
  // default size, given a default font, then ends up with both.
  merged.defaultCharFeatures = style.defaultCharFeatures;
  if (added.defaultCharFeatures && *added.defaultCharFeatures != CharFeatures{})
    merged.defaultCharFeatures =
        Overlay(style.defaultCharFeatures.value_or(CharFeatures{}), *added.defaultCharFeatures);
  return merged;
}

}  // namespace

const NamedCharStyle* FindCharStyle(const TextStyles& styles, const std::u16string& name) {
  return FindIn(styles.characterStyles, name);
}

const NamedParaStyle* FindParaStyle(const TextStyles& styles, const std::u16string& name) {
  return FindIn(styles.paragraphStyles, name);
}

// The old features are dropped: a value that `features` leaves unassigned is unassigned in the
// style afterwards.
void DefineCharStyle(DocumentObject& document, const std::u16string& name, const CharFeatures& features) {
  ChangeStyle(document, &TextStyles::characterStyles, name, true, [&](CharFeatures& style) { style = features; });
}

void DefineParaStyle(DocumentObject& document, const std::u16string& name, const ParaFeatures& features) {
  ChangeStyle(document, &TextStyles::paragraphStyles, name, true, [&](ParaFeatures& style) { style = features; });
}

bool MergeCharStyle(DocumentObject& document, const std::u16string& name, const CharFeatures& features) {
  return ChangeStyle(document, &TextStyles::characterStyles, name, false,
                     [&](CharFeatures& style) { style = Overlay(style, features); });
}

bool MergeParaStyle(DocumentObject& document, const std::u16string& name, const ParaFeatures& features) {
  return ChangeStyle(document, &TextStyles::paragraphStyles, name, false,
                     [&](ParaFeatures& style) { style = MergedParaFeatures(style, features); });
}

}  // namespace host

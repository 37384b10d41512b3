// Named character and paragraph styles: the document's text resources, found by UTF-16 name
// (letter case counts). A character or paragraph without a named style takes none.
#pragma once

#include <string>
#include <vector>

#include "Story.h"

namespace host {

struct NamedCharStyle {
  std::u16string name;
  CharFeatures features;
  friend bool operator==(const NamedCharStyle&, const NamedCharStyle&) = default;
};

struct NamedParaStyle {
  std::u16string name;
  ParaFeatures features;
  friend bool operator==(const NamedParaStyle&, const NamedParaStyle&) = default;
};

struct TextStyles {
  std::vector<NamedCharStyle> characterStyles;
  std::vector<NamedParaStyle> paragraphStyles;
  friend bool operator==(const TextStyles&, const TextStyles&) = default;
};

const NamedCharStyle* FindCharStyle(const TextStyles& styles, const std::u16string& name);
const NamedParaStyle* FindParaStyle(const TextStyles& styles, const std::u16string& name);

// Defines the style, or gives the one of that name new features, as one undoable change.
void DefineCharStyle(DocumentObject& document, const std::u16string& name, const CharFeatures& features);
void DefineParaStyle(DocumentObject& document, const std::u16string& name, const ParaFeatures& features);
// Sets the values the features assign over those of the existing style, as one undoable change
// (a paragraph style's default character features merge value by value too); false, with
// nothing changed, when the document has no style of that name.
bool MergeCharStyle(DocumentObject& document, const std::u16string& name, const CharFeatures& features);
bool MergeParaStyle(DocumentObject& document, const std::u16string& name, const ParaFeatures& features);

}  // namespace host

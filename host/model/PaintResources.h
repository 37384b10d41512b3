// Changes to a document's custom colours and swatches. Each goes through the undo primitives, so
// undo brings back the same objects.
#pragma once

#include <string>

#include "Document.h"
#include "Edit.h"

namespace host {

// Whether the definition is one the host can hold: a known kind, values in its range, known flags.
bool IsValidDefinition(const AICustomColor& definition);

// A new custom colour at the end of the document's list; kNameInUseErr for an empty or taken name.
AIErr AddCustomColor(DocumentObject& document, const AICustomColor& definition, const std::string& name,
                     CustomColorObject** made);
// kNameInUseErr for an empty name or another custom colour's.
AIErr RenameCustomColor(DocumentObject& document, CustomColorObject& color, const std::string& name);
// The name itself when no custom colour has it, else the name followed by " 2", " 3" ...
std::string FreeCustomColorName(const DocumentObject& document, const std::string& name);

// Whether a swatch, an art style or the paint of any art (symbol definitions included) uses the
// colour.
bool IsCustomColorUsed(DocumentObject& document, const CustomColorObject& color);

// "[None]" and "[Registration]": the host keeps their names and colours as they are.
bool IsReservedSwatch(const SwatchObject& swatch);
// A new swatch without name that paints nothing, at the index (-1 or past the end: appended).
SwatchObject& InsertSwatch(DocumentObject& document, int32_t index);
// kNameInUseErr for an empty name or another swatch's. A swatch of a custom colour renames the
// colour with it, refused when another custom colour has the name.
AIErr RenameSwatch(DocumentObject& document, SwatchObject& swatch, const std::string& name);
// The first swatch of the colour, in list order; any tint of a custom colour finds its swatch.
SwatchObject* FindSwatchOfColor(const DocumentObject& document, const Color& color);

// Takes the object out of its list; it stays allocated, so undo can put it back.
template <typename T>
void RemoveResource(DocumentObject& document, ResourceList<T>& list, T& object) {
  std::vector<T*> items = list.items;
  std::erase(items, &object);
  Set(&document, list.items, std::move(items));
}

}  // namespace host

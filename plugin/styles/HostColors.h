// Colour records and the host's colours, swatches, custom colours and swatch libraries: the
// lookups and the changes that turning a record into a host colour makes to the document.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "AICustomColor.h"
#include "AISwatchLibraries.h"
#include "PFieldColor.h"

// The colour of the document swatch named by the request's "swatchName"; false when the key is
// absent, there is no such swatch or its colour can't be read (the output is then untouched).
bool SwatchToPFColor(const nlohmann::json& request, PFieldColor& out);

// Redefines the global colour `existing` of the swatch as `definition`: the old colour is renamed
// to "NAME [Zelvo previous]" and stays, a new custom colour takes the name, the swatch and every
// use in the art move to it. On success `out` is the new colour at the tint. On failure
// everything is put back as it was and `error` (may be null) names the step that failed.
bool ReplaceGlobalCustomColor(AISwatchRef swatch, AICustomColorHandle existing, const AICustomColor& definition,
                              const std::string& swatchName, AIReal tint, AIColor& out, std::string* error);

// Colour walker: moves uses of the first custom colour of `userData` (two handles) to the second,
// each at its own tint.
void ReplaceCustomColorHandle(AIColor* color, void* userData, AIErr* result, bool* changed);

// The swatch list of the first open library (counting from 1; 0 is the document) whose name is
// `name`, byte for byte.
bool GetLibraryByName(const std::string& name, AISwatchListRef& list);

// The colour of the document swatch of exactly that name; false (and `color` untouched) when
// there is none or its colour can't be read.
bool GetSwatchColorByName(const std::string& name, AIColor& color);

// Whether the current document has a swatch of exactly that name.
bool DocumentHasSwatch(const std::string& name);
// The document swatch of the name, made at the end of the list when missing, holding the colour;
// null for an empty name or when no swatch can be made.
AISwatchRef EditSwatch(const std::string& name, const AIColor& color);

// The name of the document swatch at the 0-based index; empty outside the list or when it can't
// be read.
std::string SwatchNumberToName(int32_t index);
// Renames the first document swatch of the old name; false when there is none or the host refuses
// the new name.
bool RenameSwatch(const std::string& oldName, const std::string& newName);

// A new swatch at the end of the document's list, named `newName`, holding the colour of the
// swatch `sourceName` (also left in `color`).
bool DuplicateSwatch(const std::string& sourceName, const std::string& newName, AIColor& color);

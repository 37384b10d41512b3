// Removing what the current document defines but its art doesn't use: swatches (all but the
// reserved ones) and symbol definitions.
#pragma once

#include <set>
#include <string>

// Deletes every swatch whose colour no art uses; a swatch of a custom colour counts as used when
// art uses that colour at any tint. False, with nothing deleted, when the colours of the
// document can't be collected.
bool CleanSwatches();
// The names of the swatches CleanSwatches would delete, deleting nothing; none when the colours
// of the document can't be collected.
std::set<std::string> GetSwatchesToClean();
// Deletes every swatch whose name is in the set, reserved or not. Always true.
bool CleanSwatches(const std::set<std::string>& names);
// Deletes every symbol definition that no art uses. False, with nothing deleted, when the
// definitions in use or the number of definitions can't be read.
bool CleanSymbols();

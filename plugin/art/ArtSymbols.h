// Turning art into a symbol with an instance in its place.
#pragma once

#include <string>

#include "AITypes.h"
#include "FilePath.h"

// Makes a new symbol from a copy of the object, disposes of the object and puts an instance of
// the symbol above all art of the current layer, covering the object's old place; `art` then
// holds the instance. The symbol is named `name` (UTF-8), or after the path's file name without
// its extension when `name` is empty; a name the host refuses (one another symbol has, say)
// leaves the free name the host gave it. False when the symbol cannot be made (nothing changes),
// when the object cannot be disposed (`art` unchanged), or when no instance is placed (`art`
// null); the new symbol is then taken out again. Throws ai::Error when the path's name cannot
// be read.
bool CreateNewSymbol(AIArtHandle& art, const std::string& name, const ai::FilePath& path);

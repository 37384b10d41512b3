// Turning art into a symbol with an instance in its place.
#pragma once

#include <string>

#include "AITypes.h"
#include "FilePath.h"

// Makes a new symbol from a copy of the object, disposes of the object and puts an instance of
// the symbol above all art of the current layer, covering the object's old place; `art` then
// holds the instance. The symbol is named `name` (UTF-8), or after the path's file name without
// its extension when `name` is empty (a symbol left without either keeps the host's name).
// False when the symbol cannot be made or named (nothing else changes; a symbol that could not
// be named stays in the document), when the object cannot be disposed (`art` unchanged), or when
// no instance is placed (`art` null). Throws ai::Error when the path's name cannot be read.
bool CreateNewSymbol(AIArtHandle& art, const std::string& name, const ai::FilePath& path);

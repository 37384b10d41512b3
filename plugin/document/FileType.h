// Sorting files into vector, raster and text files by their extension alone, as the place
// request chooses its mode and tells text from images.
#pragma once

#include <string>

#include "FilePath.h"

// The file's extension, lower-cased as the host lower-cases, in UTF-8; empty when it has none
// or the host can't tell.
std::string LowerCaseExtension(const ai::FilePath& file);

// "vector", "raster", "text", or empty for any other or no extension. The file need not exist.
std::string FileType(const ai::FilePath& file);

// Handing a file to the host's place request: into an existing placed or raster object, or as a
// new placed object; linked or embedded, and freed from the clip groups the host wraps placed
// PDF and native documents in.
#pragma once

#include "AITypes.h"
#include "FilePath.h"
#include "PlaceOptions.h"

// True when the host placed the file; `placed` then holds the resulting art. The file is embedded
// when `embed` is true and always for svg and text files. With a container (a placed or raster
// object that is neither locked nor hidden) its place options are set to method, alignment and
// clip first and the file replaces it; without one (null) the options are not touched. On false
// `placed` keeps its value; also when freeing the result from its clip groups lost the art.
bool SwapPlaced(AIArtHandle container, const ai::FilePath& file, bool embed, ai::PlaceMethod method,
                ai::PlaceAlignment alignment, AIArtHandle& placed, bool clip);

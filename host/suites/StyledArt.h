// The art as its appearance draws it (host side of the art style suite's GetStyledArt).
#pragma once

#include "AIArtStyle.h"

namespace host {

AIErr GetStyledArt(AIArtHandle art, AIArtHandle* styledArt);

}  // namespace host

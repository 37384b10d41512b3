// The art style of an art object: read from and written to its paint (host side).
#pragma once

#include "AIArtStyle.h"
#include "model/Document.h"

namespace host {

AIErr GetArtStyle(AIArtHandle art, AIArtStyleHandle* style);
AIErr SetArtStyle(AIArtHandle art, AIArtStyleHandle style);
bool PaintsNothingOfItsOwn(AIArtHandle art);

// A style of any open document, named or unnamed; null when not live.
ArtStyleObject* LiveArtStyle(AIArtStyleHandle style);

}  // namespace host

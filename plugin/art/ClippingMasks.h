// The clipping object of a clip group: a group whose clip is on and one of whose children
// carries the host's clip-mask attribute. Bounds, clip-group and mask helpers start from it.
#pragma once

#include "AITypes.h"

// The first child carrying the clip-mask attribute of a clipped group; null for null art, art
// that is not a group (or whose type cannot be read), a group whose clip is off, or none found.
AIArtHandle FindClippingMask(AIArtHandle art);

// The clipping object of a clip group, or the art itself wherever there is none (also when
// walking the children fails part-way).
AIArtHandle GetPath(AIArtHandle art);

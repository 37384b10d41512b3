// New containers (compound paths, clip groups) that a request fills with the art it combines: a
// step that fails after the container was made must not leave it behind, empty or holding art
// that was never combined.
#pragma once

#include "ArtTrees.h"

// The container when `filled`; otherwise null, after its members went back out to its place, in
// their order, and the container went. A container whose members can't all be moved out stays,
// so that no art is lost with it.
AIArtHandle KeepFilledContainer(AIArtHandle container, bool filled);

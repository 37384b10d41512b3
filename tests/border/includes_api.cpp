// Compiles as a plug-in source: the host's api is all a plug-in needs to include.
#include "AIArt.h"
#include "base/TolvUtilsPlugin.h"

AIArtHandle BorderCheckHandle() { return nullptr; }

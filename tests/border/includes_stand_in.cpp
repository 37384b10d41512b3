// Must not compile as a plug-in source: the stand-in's model lies behind the api.
#include "model/Art.h"

ArtObject* BorderCheckObject() { return nullptr; }

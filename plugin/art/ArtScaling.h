// Scaling lists of art by a matrix or a factor, strokes scaled with them.
#pragma once

#include "AITypes.h"
#include "ArtTrees.h"

// Transforms each object with the matrix (children, patterns, linked masks and line widths
// too; lines by sqrt(|a·d|)), in order, and stops at the first failure: false then. An object
// the matrix would take beyond the geometry limit is refused with GeometryOutOfRange (thrown).
// While it runs, the host's corner preference asks for corners to be preserved; afterwards it
// holds what it held before. A corner preference that cannot be read is left alone.
bool ScaleAllObjects(const ArtList& arts, AIRealMatrix matrix);

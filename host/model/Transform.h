// Transforming art by a matrix.
#pragma once

#include <cstdint>

#include "AITransformArt.h"
#include "Art.h"

namespace host {

// Transforms the object's geometry (kTransformObjects) and scales stroke widths by lineScale
// (kScaleLines); pattern and linked-mask bits change nothing: the model has neither yet; groups and compound paths pass
// the transform to their children only with kTransformChildren. Refused (kArtLockedErr) for art that is not editable.
AIErr TransformArt(ArtObject& art, const AIRealMatrix& matrix, double lineScale, uint32_t options);

}  // namespace host

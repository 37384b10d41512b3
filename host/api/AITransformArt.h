// Transforming art by a matrix.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"

// Option bits. Groups and compound paths pass the transform on to their children only with
// kTransformChildren; gradient, pattern and linked-mask bits are accepted (there are no
// gradients or patterns yet).
enum AITransformArtOptions : int32_t {
  kTransformObjects = 0x1,
  kTransformFillGradients = 0x2,
  kTransformFillPatterns = 0x4,
  kTransformStrokePatterns = 0x8,
  kScaleLines = 0x10,
  kTransformLinkedMasks = 0x20,
  kTransformChildren = 0x40,
};

struct AITransformArtSuite {
  // With kScaleLines, stroke widths are multiplied by lineScale.
  AIErr (*TransformArt)(AIArtHandle art, const AIRealMatrix* matrix, AIReal lineScale, int32_t flags);
};

extern const AITransformArtSuite* sAITransformArt;

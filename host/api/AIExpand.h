// Expanding art into plain art: envelopes into their contents, symbol instances into copies of
// the symbol's art, text into outlines, strokes into filled shapes, pattern and gradient paint
// into the art it draws.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"

// Option bits: which kinds of art a call expands.
enum AIExpandFlags : int32_t {
  kExpandEnvelopes = 0x1,  // plug-in art; here envelopes, which become plain groups
  kExpandText = 0x2,       // text frames become outlines
  kExpandStrokes = 0x4,    // strokes become filled shapes
  kExpandPatterns = 0x8,   // pattern paint
  kExpandGradientsToMeshes = 0x10,
  kExpandGradientsToPaths = 0x20,
  kExpandSymbolInstances = 0x40,  // a symbol instance becomes a group of the symbol's art
  kExpandFurtherKinds = 0x180,    // two further kinds of art the host expands; the stand-in has none
  kExpandLockedArt = 0x10000,     // art locked by its own flag is expanded too
};

struct AIExpandSuite {
  // Expands the art when a set bit applies to its kind; art of another kind, or bits that don't
  // apply, change nothing and answer kNoErr. Each object is turned into new art where it stands
  // and disposed, except an envelope, which the stand-in draws undistorted and so keeps as the
  // same group. A symbol instance becomes a group of copies of the symbol's art covering the
  // instance's bounds. A text frame becomes the group of outlines the text-frame outline call
  // makes; an object of a text frame's styled art (the art-style suite) stands for the frame.
  // A stroked path or compound path becomes its stroke's outline, a filled shape, under a copy
  // of its fill when it has one (a group of the two). With kExpandGradientsToPaths a path or
  // compound path filled with a gradient that has stops becomes a clip group of `steps` bands of
  // its colours (1 to 255, else 255) under a copy of its shape, below a copy painting its stroke
  // alone when it has one (a group of the two; kExpandStrokes then expands that stroke). Pattern
  // paint, gradients to meshes and gradients without stops change nothing: the stand-in knows no
  // pattern's tiles and has no meshes. Every call is recorded (Application::expandCalls). kInvalidHandleErr
  // for art that is not live, kArtLockedErr for art that is not editable (art locked by its own
  // flag is, with kExpandLockedArt), kNotFoundErr for an instance of a symbol the document lacks,
  // kBadParameterErr for one of a symbol whose art holds an instance of itself, and for a stroke
  // whose outline could reach a coordinate beyond 4e15 points either way (or not a number), which
  // the stand-in's boolean operations can't take; that changes nothing, also with
  // kExpandGradientsToPaths.
  AIErr (*Expand)(AIArtHandle art, int32_t flags, int32_t steps);
};

extern const AIExpandSuite* sAIExpand;

// Expanding art into plain art: envelopes into their contents, symbol instances into copies of
// the symbol's art.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"

// Option bits: which kinds of art a call expands.
enum AIExpandFlags : int32_t {
  kExpandEnvelopes = 0x1,        // an envelope becomes a plain group of its contents
  kExpandSymbolInstances = 0x40,  // a symbol instance becomes a group of the symbol's art
  // A further option that callers pass with every expansion; the stand-in reads nothing from it.
  kExpandFurtherOption = 0x10000,
};

struct AIExpandSuite {
  // Expands the art when a set bit applies to its kind; art of another kind, or bits that don't
  // apply, change nothing and answer kNoErr. The stand-in draws envelopes undistorted, so an
  // expanded envelope keeps its contents as they are (and stays the same group). A symbol
  // instance is replaced by a group directly above it holding copies of the symbol's art,
  // covering the instance's bounds; the instance is disposed. `steps` is accepted and not read:
  // nothing the stand-in expands is divided into steps. kInvalidHandleErr for art that is not
  // live, kArtLockedErr for art that is not editable, kNotFoundErr for an instance of a symbol
  // the document lacks, kBadParameterErr for one of a symbol whose art holds an instance of
  // itself.
  AIErr (*Expand)(AIArtHandle art, int32_t flags, int32_t steps);
};

extern const AIExpandSuite* sAIExpand;

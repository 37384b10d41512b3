// Boolean operations on the shapes of art: the result replaces the sources.
#pragma once

#include <cstddef>

#include "AITypes.h"
#include "SuiteIds.h"

// The parameter record of every operation. The values before the art list are the host's own
// tolerances and switches; the stand-in works to a fixed flattening tolerance and reads only the
// art list, its count and the result field.
struct AIPathfinderData {
  AIReal tolerance = 0;
  bool flag = false;
  int32_t reserved0[2]{};
  AIReal ratio = 0;
  int32_t option = 0;
  AIReal parameters[5]{};
  int32_t reserved1[2]{};
  AIArtHandle* arts = nullptr;
  int32_t artCount = 0;
  AIArtHandle result = nullptr;  // set by the operations that make one object (a group)
  int32_t reserved2 = 0;
};
static_assert(offsetof(AIPathfinderData, ratio) == 24 && offsetof(AIPathfinderData, arts) == 88 &&
              offsetof(AIPathfinderData, result) == 104 && sizeof(AIPathfinderData) == 120);

// The call's message argument; the stand-in does not read it.
struct AIPathfinderMessage {
  unsigned char reserved[48]{};
};

// Every operation answers kBadParameterErr for an empty or unreadable list and kInvalidHandleErr
// for art that is not live; kBadParameterErr too, changing nothing, for art with a coordinate
// beyond 4e15 points either way (or not a number), which the stand-in's boolean operations can't
// take. The sources are disposed once the result stands. Art without area
// (images, empty groups) takes no part and stays; an empty result changes nothing. The area
// operations (unite, intersect, exclude, the two minus operations) put one path or compound path
// directly above the front-most source; divide, trim, merge, crop and outline put a group of
// their pieces there and name it in the result field. A piece takes the paint of the source it
// comes from (its first path's paint).
// - Divide: every region bounded by the sources' edges and covered by one of them, one piece
//   each (a compound path when it has holes), from the front-most source covering it.
// - Trim: each source's visible part; Crop: those parts cut by the front-most source, which goes.
// - Merge: the visible parts united where their sources share a fill; every connected piece one
//   object, from the front-most source it holds.
// - Outline: the edges of divide's regions as open, unfilled paths stroked one point wide in the
//   region's fill colour, split where regions meet; an edge two regions share is made once, with
//   the front region.
struct AIPathfinderSuite {
  AIErr (*Unite)(AIPathfinderData* data, AIPathfinderMessage* message);
  AIErr (*Intersect)(AIPathfinderData* data, AIPathfinderMessage* message);
  AIErr (*Exclude)(AIPathfinderData* data, AIPathfinderMessage* message);
  AIErr (*BackMinusFront)(AIPathfinderData* data, AIPathfinderMessage* message);
  AIErr (*FrontMinusBack)(AIPathfinderData* data, AIPathfinderMessage* message);
  AIErr (*Divide)(AIPathfinderData* data, AIPathfinderMessage* message);
  AIErr (*Trim)(AIPathfinderData* data, AIPathfinderMessage* message);
  AIErr (*Merge)(AIPathfinderData* data, AIPathfinderMessage* message);
  AIErr (*Crop)(AIPathfinderData* data, AIPathfinderMessage* message);
  AIErr (*Outline)(AIPathfinderData* data, AIPathfinderMessage* message);
};
extern const AIPathfinderSuite* sAIPathfinder;

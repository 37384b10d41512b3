// Groups: the clip switch. A clipped group is masked by its children that carry the clip-mask
// user attribute.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"

// Art that is not a group answers kBadParameterErr.
struct AIGroupSuite {
  AIErr (*GetGroupClipped)(AIArtHandle group, bool* clipped);
  AIErr (*SetGroupClipped)(AIArtHandle group, bool clipped);
};

extern const AIGroupSuite* sAIGroup;

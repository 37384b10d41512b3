// The host's tag storage: named, typed text entries on art objects, kept in the order they were
// first set. Setting an existing name replaces its type and value in place. Texts handed out
// belong to the host and stay valid until the next change of the object's tags.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"

struct AITagSuite {
  AIErr (*SetTag)(AIArtHandle art, const char* name, const char* type, const char* value);
  // kNotFoundErr without the name; kBadParameterErr when the entry has another type.
  AIErr (*GetTag)(AIArtHandle art, const char* name, const char* type, const char** value);
  AIErr (*RemoveTag)(AIArtHandle art, const char* name);  // kNotFoundErr without the name
  AIErr (*CountTags)(AIArtHandle art, int32_t* count);
  AIErr (*GetNthTagName)(AIArtHandle art, int32_t index, const char** name);
};

extern const AITagSuite* sAITag;

// The folders in which the host keeps files of its own, by kind.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"
#include "UnicodeString.h"

enum AIFolderKind : int32_t {
  kAIArrowheadPresetsFolder = 103,  // holds the arrowhead presets, "Arrowheads.ai"
};

struct AIFoldersSuite {
  // The full path of the folder of the kind (an ai::FilePath can be made of it). Without
  // `create` a folder that does not exist answers kNotFoundErr; with it the folder is made
  // (kCantHappenErr when it can't be). kBadParameterErr for a kind the host keeps no folder of,
  // or a null out-argument.
  AIErr (*FindFolder)(int32_t kind, bool create, ai::UnicodeString* folder);
};

extern const AIFoldersSuite* sAIFolders;

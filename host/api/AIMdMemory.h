// Memory blocks handed out by the host (matching-art results) and given back here.
#pragma once

#include <cstddef>

#include "AITypes.h"
#include "SuiteIds.h"

struct AIMdMemorySuite {
  AIErr (*NewBlock)(size_t size, void** block);
  // kBadParameterErr for a block the host did not hand out or that was already disposed.
  AIErr (*DisposeBlock)(void* block);
  AIErr (*GetBlockSize)(void* block, size_t* size);
};

extern const AIMdMemorySuite* sAIMdMemory;

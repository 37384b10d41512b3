// The pathfinder parameter record, filled the same way by every pathfinder call.
#pragma once

#include "AIPathfinder.h"
#include "ArtTrees.h"

// Points into `arts`, which must outlive the record.
AIPathfinderData MakePathfinderData(ArtList& arts);

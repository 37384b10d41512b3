// Mode rearrange of editArtboards: every board laid out anew in a row, a column or a grid, from
// the first board's corner, each keeping its size and, when asked, taking its art along.
#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "ArtboardEditing.h"
#include "ArtboardList.h"

// Lays every board out anew in the request's layout (mode rearrange); writes "error" or
// "warning" into the reply.
void RearrangeArtboards(ai::ArtboardList& list, const EditArtboardsKeys& keys, nlohmann::json& reply);

// The grid for `count` boards: a positive second limit fixes the second size (at most count) and
// the first follows; else a positive first limit; else the second size is the rounded-up square
// root. False, the sizes untouched, for a count below 1.
bool CountRowsAndColumns(int32_t count, int32_t firstLimit, int32_t secondLimit, int32_t& firstSize,
                         int32_t& secondSize);

// Whether the 0-based indices are exactly 0 to count - 1 in some order.
bool CheckArtboardsOrder(const std::vector<int32_t>& order, int32_t count);

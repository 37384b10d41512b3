// The host's matching-art queries: the primitive under every walk of the document's art.
#pragma once

#include <vector>

#include "AIMatchingArt.h"
#include "AITypes.h"

// The handles of one matching-art query over the document, or within the tree of `within` (the
// object itself included), in the host's order; empty on failure.
std::vector<AIArtHandle> QueryMatchingArt(const AIMatchingArtSpec& spec, AIArtHandle within = nullptr);

inline constexpr AIMatchingArtSpec kAllArtSpec{-1, 0, 0};
inline constexpr AIMatchingArtSpec kSelectedArtSpec{-1, 1, 1};
inline constexpr AIMatchingArtSpec kFullySelectedArtSpec{-1, 8, 8};

// Shapes made containers for text: area text in a path, or threaded area text through the
// members of a group in columns from left to right, each column from top to bottom.
#pragma once

#include "art/ArtTrees.h"
#include "sdk/TextEngine.h"

// Fills the range with the whole story of the (last) frame. Returns the new frame for a path,
// the group for a group, null for an existing text frame (whose range is still filled) and on
// failure; frames made before a failure stay, threaded.
AIArtHandle MakeTextContainer(AIArtHandle art, ATE::ITextRange& range);

// Both bounds readable and a's left edge left of b's.
bool CompareArtHorizontal(AIArtHandle a, AIArtHandle b);
// Both bounds readable and a's top above b's.
bool CompareArtVertical(AIArtHandle a, AIArtHandle b);

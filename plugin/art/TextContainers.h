// Shapes made containers for text: area text in a path, or threaded area text through the
// members of a group in columns from left to right, each column from top to bottom; and the
// composer and direction of the paragraphs put into them.
#pragma once

#include <string>

#include "ArtTrees.h"
#include "TextEngine.h"

// Fills the range with the whole story of the (last) frame. Returns the new frame for a path,
// the group for a group, null for an existing text frame (whose range is still filled) and on
// failure; frames made before a failure stay, threaded.
AIArtHandle MakeTextContainer(AIArtHandle art, ATE::ITextRange& range);

// Both bounds readable and a's left edge left of b's.
bool CompareArtHorizontal(AIArtHandle a, AIArtHandle b);
// Both bounds readable and a's top above b's.
bool CompareArtVertical(AIArtHandle a, AIArtHandle b);

// Sets the composer named ("LatinCJKComposer", "OptycaComposer" or "Adornment"; any other name
// sets none) and, with setDirection, the direction as local paragraph features of the range.
// Nothing happens for an empty name without setDirection. A step the text engine refuses is
// passed over and the next still runs.
void SetParagraphDirection(const std::string& composer, bool setDirection, bool leftToRight, ATE::ITextRange& range);

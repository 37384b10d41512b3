// Fitting the height of an area-text frame to its story, and the frame helpers it uses.
#pragma once

#include <vector>

#include "AITypes.h"
#include "TextEngine.h"

// Whether the art is area text (text inside a path).
bool IsAreaText(AIArtHandle art);

// The text engine's frame of a text frame art; a null frame for other art.
ATE::ITextFrame EngineFrame(AIArtHandle art);

// The frame art of the art's story, in thread order; true when at least one was found. On
// failure the list is left empty. Text-engine exceptions become false.
bool GetTextStoryFrames(AIArtHandle art, std::vector<AIArtHandle>& frames);

// Scales the art vertically by the factor about the top-left corner of its bounds; false for a
// null art, a factor of 0 or less, or a host failure.
bool ScaleArtVertically(AIArtHandle& art, double factor);

// Changes the height of the frame path of the story's last frame until the story just fits: it
// doubles while the story is overset (at most 16 times), then bisects downwards 16 times. False
// for art that is not area text or a host failure; a fitting that fails gives the frame back the
// height it had. Text-engine exceptions pass.
bool FitFrameToText(AIArtHandle art);

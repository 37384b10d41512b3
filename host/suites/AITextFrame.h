// Text frame art and the text engine: the engine's frame of a text frame art object, and back.
#pragma once

#include "ATEText.h"
#include "SuiteIds.h"
#include "sdk/AITypes.h"

struct AITextFrameSuite {
  // Art that is not a text frame answers kBadParameterErr, art that is not live kInvalidHandleErr.
  AIErr (*GetTextEngineFrame)(AIArtHandle art, ATE::TextFrameRef* frame);
  AIErr (*GetFrameArt)(ATE::TextFrameRef frame, AIArtHandle* art);
};

extern const AITextFrameSuite* sAITextFrame;

// Text frame art and the text engine: the engine's frame of a text frame art object, and back.
#pragma once

#include "AITypes.h"
#include "ATEText.h"
#include "SuiteIds.h"

// How a text frame holds its text; other art is no text frame.
enum AITextFrameType : int16_t { kPointTextType = 0, kInPathTextType = 1, kOnPathTextType = 2 };

struct AITextFrameSuite {
  // Art that is not a text frame answers kBadParameterErr, art that is not live kInvalidHandleErr.
  AIErr (*GetTextEngineFrame)(AIArtHandle art, ATE::TextFrameRef* frame);
  AIErr (*GetFrameArt)(ATE::TextFrameRef frame, AIArtHandle* art);
  // A group of compound paths, one per laid-out glyph, drawn from the font's outlines, put
  // directly above the frame; the frame itself stays. A frame without laid-out glyphs answers
  // kNotFoundErr.
  AIErr (*CreateOutline)(AIArtHandle art, AIArtHandle* outline);
  // Area text in a path (orientation 0: horizontal), at the paint order; with a base frame the
  // new frame continues its thread (append: after it). The stand-in's text flows in the path's
  // bounds; kBadParameterErr for art that is no path or a base frame whose thread can't go on.
  AIErr (*NewInPathText)(int16_t paintOrder, AIArtHandle prep, int16_t orientation, AIArtHandle path,
                         AIArtHandle baseFrame, bool append, AIArtHandle* newFrame);
  // The frame path of area text or text on a path: the path that gives the frame its shape,
  // outside the art tree, so that only DuplicateArt takes it (as the source). Point text
  // answers null.
  AIErr (*GetPathObject)(AIArtHandle art, AIArtHandle* pathObject);
  // Art that is not a text frame answers kBadParameterErr.
  AIErr (*GetType)(AIArtHandle art, AITextFrameType* type);
  // Point text with an empty story, its first baseline starting at the anchor, at the paint
  // order (orientation 0: horizontal; the stand-in makes no other).
  AIErr (*NewPointText)(int16_t paintOrder, AIArtHandle prep, int16_t orientation, AIRealPoint anchor,
                        AIArtHandle* newFrame);
};

extern const AITextFrameSuite* sAITextFrame;

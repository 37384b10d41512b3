// Ranges of artboards named by a text, such as a user types to choose the boards to export.
// The text is empty (every artboard) or a comma-separated list of artboard numbers from 1 and of
// spans "a-b" with a <= b, e.g. "1,3-5"; nothing else (no spaces, no empty items) is accepted.
// A range hands out 0-based artboard indices in the order of its text.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"
#include "UnicodeString.h"

struct AIArtboardRangeOpaque;
using AIArtboardRangeHandle = AIArtboardRangeOpaque*;
struct AIArtboardRangeIteratorOpaque;
using AIArtboardRangeIterator = AIArtboardRangeIteratorOpaque*;

// Answered by NextIndex when every index has been handed out.
constexpr AIErr kArtboardRangeEndErr = FourCharCode("RNG.");

struct AIArtboardRangeSuite {
  // kNoErr when the text is written in the range syntax, else kBadParameterErr. Artboard numbers
  // are not checked against any document here.
  AIErr (*ValidateRangeText)(const ai::UnicodeString* text);
  // A range over the artboards of the document (null: the current document). kBadParameterErr
  // for text that is not valid or that names a number beyond the document's artboards. The
  // caller disposes of the range.
  AIErr (*CreateRange)(AIDocumentHandle document, const ai::UnicodeString* text, AIArtboardRangeHandle* range);
  AIErr (*DisposeRange)(AIArtboardRangeHandle range);
  // kNoErr while every index of the range is still an artboard of its open document;
  // kBadParameterErr once artboards were deleted below one, kNoDocumentErr once it was closed.
  AIErr (*CheckRange)(AIArtboardRangeHandle range);
  AIErr (*GetCount)(AIArtboardRangeHandle range, int32_t* count);
  // An iterator at the first index of the range; it keeps the range alive until disposed of.
  AIErr (*NewIterator)(AIArtboardRangeHandle range, AIArtboardRangeIterator* iterator);
  AIErr (*DisposeIterator)(AIArtboardRangeIterator iterator);
  // The next index (from 0) and a step on; kArtboardRangeEndErr after the last.
  AIErr (*NextIndex)(AIArtboardRangeIterator iterator, int32_t* index);
};

extern const AIArtboardRangeSuite* sAIArtboardRange;

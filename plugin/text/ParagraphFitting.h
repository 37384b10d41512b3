// Fitting one paragraph to its first frame by scaling its font sizes: counting the lines it
// occupies there, shrinking it until it shows whole, and fitting it within a number of lines.
// Every loop is bounded (16 steps each). The fittings give the range's local character features
// back when they fail, so that a failed fitting leaves the text as it found it.
#pragma once

#include <cstdint>

#include "TextEngine.h"

// The lines of the range's first frame that hold characters of the range, and whether they hold
// all of them (lines that go on in a later frame are not counted). False when the range has no
// frame or its frame no line, and for any text-engine exception.
bool CountLines(const ATE::ITextRange& range, int32_t& lines, bool& allVisible);

// Halves the range's sizes, at most 16 times, until it shows whole in its first frame; nothing
// changes when it already does. False when the story's first character is not visible, when no
// line of the range is in the frame, or when 16 halvings are not enough. Text-engine exceptions
// pass (the sizes are given back first).
bool ShrinkParagraphToFrame(const ATE::ITextRange& range);

// Fits a range of exactly one paragraph to its first frame as large as it goes while keeping the
// number of lines it has: shrinks it to show whole, then (unless shrinkOnly) doubles its sizes
// until it no longer fits and bisects back. False for a range of another number of paragraphs,
// one without lines, or text that still fits after 16 doublings.
bool FitParagraphWidth(const ATE::ITextRange& range, bool shrinkOnly);

// The same within `lines` lines: a paragraph on more lines is halved first. With shrinkOnly a
// paragraph already within them is left as it is. False for 0 lines.
bool FitParagraphWidth(const ATE::ITextRange& range, uint64_t lines, bool shrinkOnly);

// Replacing text in a story's live text: one span, every occurrence of a plain text, or every
// match of a regular expression. Positions count UTF-32 code points from the start of the range
// and are converted to the text engine's UTF-16 units over the text of that moment. Failures
// give false and keep what was already edited.
#pragma once

#include <cstdint>
#include <string>

#include "TextEngine.h"

// Replaces the span [start, end) with the new text (with replace false, leaves it as it is); the
// new characters take the features of those before them. False for a span beyond the text, a new
// text that is not Unicode, or a text-engine failure.
bool ReplaceInTextRange(const ATE::ITextRange& range, uint64_t start, uint64_t end, bool replace,
                        const std::u32string& newText);

// Replaces every occurrence of the search text, left to right; a replacement is never searched
// again. An empty search text stands for the whole text. Always true.
bool FindAndReplaceTextRange(const ATE::ITextRange& range, const std::u32string& search,
                             const std::u32string& replacement);

// Replaces every non-empty match of the pattern in the text as it stood before, each with the
// expansion of the format. An empty pattern stands for the whole text, taken literally. False
// when an edit fails (the replacing stops there).
bool FindAndReplaceTextRangeRegEx(const ATE::ITextRange& range, const std::u32string& pattern,
                                  const std::u32string& format, const std::string& flags);

// A pattern that matches the text literally.
std::u32string LiteralPattern(const std::u32string& text);

// Replacing text in a story's live text: one span, every occurrence of a plain text, or every
// match of a regular expression. Positions count UTF-32 code points from the start of the range
// and are converted to the text engine's UTF-16 units over the text of that moment. Failures
// give false and keep what was already edited.
#pragma once

#include <cstdint>
#include <string>

#include "TextEngine.h"
#include "TextFormatting.h"

// What ReplaceInTextRange did. An edit the text engine took stays made when the formatting after
// it fails: callers go on from the text as it now stands.
struct SpanReplacement {
  bool edited = false;     // the span now holds the new text
  bool formatted = false;  // what stands there took the look and the formatting
};

// Replaces the span [start, end) with the new text (with replace false, leaves it as it is), then
// formats what now stands there. The new characters keep the look of the span's first character
// (of the character before an empty span) as local features. Nothing is edited for a span beyond
// the text, a new text that is not Unicode or an edit the text engine refuses.
SpanReplacement ReplaceInTextRange(const ATE::ITextRange& range, uint64_t start, uint64_t end, bool replace,
                                   const std::u32string& newText, const TextFormatting& formatting);

// Replaces every occurrence of the search text, left to right; a replacement is never searched
// again. An empty search text stands for the whole text. A search equal to the replacement only
// formats what it finds. Always true.
bool FindAndReplaceTextRange(const ATE::ITextRange& range, const std::u32string& search,
                             const std::u32string& replacement, const TextFormatting& formatting);

// Replaces every non-empty match of the pattern in the text as it stood before, each with the
// expansion of the format. An empty pattern stands for the whole text, taken literally. A pattern
// equal to the format only formats the matches. False when an edit fails (the replacing stops
// there).
bool FindAndReplaceTextRangeRegEx(const ATE::ITextRange& range, const std::u32string& pattern,
                                  const std::u32string& format, const std::string& flags,
                                  const TextFormatting& formatting);

// A pattern that matches the text literally.
std::u32string LiteralPattern(const std::u32string& text);

// Search and replace by regular expression over UTF-32 text, driven by a flag text of option
// letters: empty for no regular expression, otherwise "i" caseless, "m" multi-line anchors, "s"
// "." across line ends and "v" the class syntax check; other letters are ignored. Failures come
// back as false, never as exceptions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CompiledRegEx.h"

// One replacement a global replace would make: the match and its expanded replacement.
struct ReplacementString {
  uint64_t position = 0;
  uint64_t length = 0;
  std::u32string replacement;
  friend bool operator==(const ReplacementString&, const ReplacementString&) = default;
};

// False, with the options untouched, for an empty flag text; otherwise the options of its letters.
bool ReadStrFlags(const std::string& flags, RegExOptions& options);

// The first match of the pattern, compiled without options whatever the flags hold. Nothing
// found: "Search error" and false; a pattern that does not compile: false, the outputs untouched.
bool SearchUnicodeRegEx(const std::u32string& text, const std::u32string& pattern, const std::string& flags,
                        uint64_t& position, uint64_t& length, std::string& error);

// Only the expansion of the format for the first match, without the text around it.
bool ReplaceUnicodeRegEx(const std::u32string& text, const std::u32string& pattern, const std::string& flags,
                         const std::u32string& format, std::u32string& result);

// Appends one entry per non-empty match of a walk through the whole text; false when the flags
// are empty, the pattern does not compile or the walk fails (the entries found stay).
bool ReplaceUnicodeMultipleRegEx(const std::u32string& text, const std::u32string& pattern, const std::string& flags,
                                 const std::u32string& format, std::vector<ReplacementString>& replacements);

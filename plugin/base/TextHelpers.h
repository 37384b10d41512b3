// Small text and number helpers shared by the operations. Case changes touch only the ASCII
// letters, byte by byte, so the bytes of multi-byte UTF-8 characters always pass unchanged.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 text split into characters: a byte and the continuation bytes after it. Malformed input
// still splits into whole pieces, so no valid character is ever cut apart.
std::vector<std::string_view> SplitCharacters(std::string_view text);

std::string ToLower(std::string text);
std::string ToUpper(std::string text);

// Every run of letters starts with a capital and goes on in small letters; any byte that is not
// an ASCII letter (digit, space, punctuation, part of a UTF-8 sequence) ends a run.
std::string ToTitle(std::string text);

// Mode "lower", "upper" or "title" in any letter case; any other mode leaves the text as it is.
std::string ChangeCase(std::string text, std::string mode);

// The bytes the replacements of ReplaceDelimiters may add together: the texts become file names,
// and no path is longer; more would let a small request make the plug-in allocate without limit.
inline constexpr size_t kMaxDelimiterGrowth = 4096;

// Replaces each character of `text` found among the characters of `delimiters` by the whole
// `newDelimiter`, one replacement per character. Characters are whole UTF-8 sequences. An empty
// text, delimiter set or replacement leaves the text as it is. Throws BadInput when the
// replacements would add more than kMaxDelimiterGrowth bytes.
std::string ReplaceDelimiters(std::string text, const std::string& delimiters, const std::string& newDelimiter);

// The nearest whole number, halves going toward plus infinity (2.5 gives 3, -2.5 gives -2).
double RoundToLarger(double x);

// -1.0, 0.0 or 1.0; zero of either sign and not-a-number give 0.0.
double Signum(double x);

// Whether the value is a whole number below `limit` in size, negative zero left out: such a value
// is written as its integer's digits.
bool IsWholeBelow(double value, double limit);

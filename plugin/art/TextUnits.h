// Text in the units of the text engine: lengths in UTF-16 code units, the engine's terminated
// code-unit lists, and two small filters.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "UnicodeString.h"

// The string's code units followed by one terminating 0.
std::vector<char16_t> AIUnicodeToASUnicode(const ai::UnicodeString& text);

// How many UTF-16 code units the text takes. Throws utf8::invalid_code_point for a surrogate or
// a value above U+10FFFF.
size_t U16Length(const std::u32string& text);
// The same for the first `count` characters; false, with `size` untouched, when the text is
// shorter than that.
bool U16Length(std::u32string text, size_t count, size_t& size);
size_t U16Length(const ai::UnicodeString& text);

// The text without any occurrence of the character.
ai::UnicodeString RemoveSymbol(const ai::UnicodeString& text, char32_t symbol);
std::u32string RemoveSymbol(const std::u32string& text, char32_t symbol);

// Line breaks become carriage returns: CR LF becomes CR, a lone LF becomes CR.
std::string ReplaceLineFeed(const std::string& text);

// Find and replace in one text art: in its live text, or in the placeholders of its stored text
// template, which is created from the text on first use and kept up to date.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "AITypes.h"
#include "TextFormatting.h"

// Modes: 0 the live text (the stored template is dropped), 1 placeholders in "{{ }}", 2 in
// "(( ))", 3 both, 4 as 0 (an empty search stands for the whole text), 5 only drops the stored
// template; others do nothing. What is replaced (or, with a search equal to the replacement, only
// found) gets the formatting. `done` holds the keys of the stories already changed in this
// request: a story threaded through several frames is changed once.
bool FindAndReplaceTextArt(AIArtHandle art, const std::u32string& search, const std::u32string& replacement,
                           uint64_t mode, const std::string& flags, const TextFormatting& formatting,
                           std::set<int>& done);

// The new text of one placeholder: plainly, the replacement when the name equals the search
// exactly; by regular expression, only the expansion of the replacement for the first match. An
// empty search stands for the whole name.
bool ReplaceMatchedStringUnicode(const std::u32string& text, const std::u32string& search,
                                 const std::u32string& replacement, const std::string& flags, std::u32string& result);

// Expanding a replacement text for one match by the replacement patterns of ECMAScript: "$$" a
// dollar, "$&" the match, "$`" the text before it, "$'" the text after it, "$n" and "$nn" a
// numbered group, "$<name>" a named group. Every other character is copied.
#pragma once

#include <string>

#include "RegExMatch.h"

std::u32string ExpandReplacement(const std::u32string& format, const RegExMatch& match, const std::u32string& text);

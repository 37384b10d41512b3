// A quick check for the common form of a request: texts of printable ASCII with the short escapes,
// numbers without an exponent, nothing around the value but JSON space. The JSON library accepts
// every such text, so a text of this form needs no slower check; any other text may still be JSON.
#pragma once

#include <string_view>

// True when `text` is one JSON value of the plain form, its lists and objects nested at most
// `maxNesting` deep. False says nothing about the text.
bool IsPlainJson(std::string_view text, int maxNesting);

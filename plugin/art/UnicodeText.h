// Conversions at the edge of the tag code, which works on UTF-32 inside, and the host's
// lower-casing. Stored tags and search operands must be lower-cased by the very same function,
// or an operand would stop finding the tag it names.
#pragma once

#include <string>

// Throws utf8::invalid_utf8 on malformed input.
std::u32string ToUtf32(const std::string& utf8);
// Throws utf8::invalid_code_point for surrogates and values above U+10FFFF.
std::string ToUtf8(const std::u32string& utf32);

// The host's Unicode lower-casing (root locale), UTF-8 in and out.
std::string HostLowerCase(const std::string& utf8);
std::u32string HostLowerCase(const std::u32string& utf32);

/*
 * Converts between UTF-8 and UTF-32 and lower-cases through the host's string class, the UTF-32
 * form going by way of UTF-8.
 */
#include "UnicodeText.h"

#include <utf8.h>

#include "UnicodeString.h"

std::u32string ToUtf32(const std::string& utf8) { return utf8::utf8to32(utf8); }

std::string ToUtf8(const std::u32string& utf32) { return utf8::utf32to8(utf32); }

std::string HostLowerCase(const std::string& utf8) {
  ai::UnicodeString text(utf8);
  return text.tolower().as_UTF8();
}

std::u32string HostLowerCase(const std::u32string& utf32) { return ToUtf32(HostLowerCase(ToUtf8(utf32))); }

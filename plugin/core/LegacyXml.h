// The small XML-like text form of the panel's three legacy requests: a parameter's value stands
// between "<name>" and "</name>", with no attributes, escapes or nesting rules; lists travel
// percent-encoded; the answer is "<payload><result>" + text + "</result></payload>".
// Lengths and positions count UTF-16 units.
#pragma once

#include <string>
#include <string_view>

#include "UnicodeString.h"

// What the extraction answers for a parameter whose opening tag is absent.
inline constexpr std::string_view kNoMatch = "no_match";

// The text between the first "<name>" and the first "</name>" of the whole text. The value runs
// to the end of the text when the closing tag is absent or first stands before the opening tag;
// kNoMatch without the opening tag.
ai::UnicodeString getParam(const ai::UnicodeString& text, std::string_view name);
// The same extraction, under the name the applyPaint listener knows it by.
inline ai::UnicodeString getPara(const ai::UnicodeString& text, std::string_view name) { return getParam(text, name); }
// An extracted value that stands for an absent parameter (a value that is literally "no_match"
// counts as absent too).
bool IsNoMatch(const ai::UnicodeString& value);

// "%" as "%25", a space as "%20", other ASCII characters as they are, and every other character
// as the percent escapes (lowercase hexadecimal) of its UTF-8 bytes. A surrogate pair is one
// character; a lone surrogate is encoded as U+FFFD, so that a standard decoder reads the result.
ai::UnicodeString encodeUTF8(const ai::UnicodeString& text);

// A legacy request's plain answer, such as "true" or "false".
ai::UnicodeString LegacyAnswer(const char* text);

// The text as UTF-8 bytes, cut at its first zero byte.
std::string LegacyBytes(const ai::UnicodeString& text);
// "<payload><result>" + LegacyBytes(result) + "</result></payload>".
std::string LegacyReply(const ai::UnicodeString& result);

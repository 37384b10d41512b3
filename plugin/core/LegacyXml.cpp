/*
 * Reads parameters out of the request text and prepares text for the reply. Searching and encoding
 * work on UTF-16 units; encodeUTF8 takes whole characters from NextCharacter and hands them to
 * AppendEncoded, which leaves only ASCII in the result. LegacyReply goes through LegacyBytes, so a
 * zero character in a result cuts the answer short but not the closing tags.
 */
#include "LegacyXml.h"

#include <iterator>

#include <utf8.h>

namespace {

constexpr char16_t kReplacementCharacter = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The character that starts at `i`, which is moved past it.
char32_t NextCharacter(const std::u16string& units, size_t& i) {
  const char32_t unit = units[i++];
  if (IsHighSurrogate(unit) && i < units.size() && IsLowSurrogate(units[i])) {
    // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return 0x10000 + ((unit - 0xD800) << 10) + (units[i++] - 0xDC00);
  }
  return IsHighSurrogate(unit) || IsLowSurrogate(unit) ? kReplacementCharacter : unit;
}

// The lowercase percent escapes of the character's UTF-8 bytes.
void AppendEscapes(std::string& out, char32_t character) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string bytes;
  // The append throws on a surrogate, which is why NextCharacter replaces lone ones first. U+00E9
  // becomes the bytes C3 A9, written "%c3%a9".
  utf8::append(character, std::back_inserter(bytes));
  for (unsigned char byte : bytes) {
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
  }
}

void AppendEncoded(std::string& out, char32_t character) {
  // The percent sign must be escaped too, or decoding would change the text: "%20" goes out as
  // "%2520" and comes back as "%20".
  if (character == U'%') {
    out += "%25";
  } else if (character == U' ') {
    out += "%20";
  } else if (character < 0x80) {
    out += static_cast<char>(character);
  } else {
    AppendEscapes(out, character);
  }
}

}  // namespace

ai::UnicodeString getParam(const ai::UnicodeString& text, std::string_view name) {
  const std::u16string& units = text.as_UTF16();
  const std::u16string key = ai::UnicodeString(std::string(name)).as_UTF16();
  const std::u16string open = u"<" + key + u">";
  const std::u16string close = u"</" + key + u">";
  const size_t start = units.find(open);
  if (start == std::u16string::npos) return ai::UnicodeString(std::string(kNoMatch));
  const size_t valueStart = start + open.size();
  // The closing tag is looked for from the start of the whole text, not after the opening tag.
  size_t end = units.find(close);
  // Without this the length below would wrap around when the closing tag stands first:
  // "</a><a>5</a>" gives "5</a>" for "a".
  if (end == std::u16string::npos || end < valueStart) end = units.size();
  return ai::UnicodeString(units.substr(valueStart, end - valueStart));
}

bool IsNoMatch(const ai::UnicodeString& value) { return value == ai::UnicodeString(std::string(kNoMatch)); }

ai::UnicodeString encodeUTF8(const ai::UnicodeString& text) {
  const std::u16string& units = text.as_UTF16();
  std::string encoded;
  // The loop has no increment because NextCharacter moves the index, by two for a surrogate pair.
  for (size_t i = 0; i < units.size();) AppendEncoded(encoded, NextCharacter(units, i));
  return ai::UnicodeString(encoded);
}

std::string LegacyBytes(const ai::UnicodeString& text) {
  std::string bytes = text.as_UTF8();
  return bytes.substr(0, bytes.find('\0'));
}

ai::UnicodeString LegacyAnswer(const char* text) { return ai::UnicodeString(std::string(text)); }

std::string LegacyReply(const ai::UnicodeString& result) {
  return "<payload><result>" + LegacyBytes(result) + "</result></payload>";
}

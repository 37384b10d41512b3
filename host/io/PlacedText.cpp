// Placed text files: UTF-8 or UTF-16 by its byte-order mark, decoded strictly, of a length that
// can be laid out.
#include <utf8.h>

#include <stdexcept>

#include "PlacedFileSizes.h"

namespace host::io {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
// Laying text out costs about a hundred bytes a character: longer text is refused before it is
// decoded, so that a large file can't take gigabytes once placed.
constexpr size_t kMaxTextUnits = size_t{1} << 21;

[[noreturn]] void RefuseLength() {
  throw std::runtime_error("not a readable text file: longer than 2097152 UTF-16 units to lay out");
}

// The UTF-16 units of valid UTF-8: a unit for each character, two for one past the BMP.
size_t Utf16Length(std::string_view utf8) {
  size_t units = 0;
  for (const char byte : utf8) {
    const auto b = static_cast<unsigned char>(byte);
    if ((b & 0xC0) != 0x80) ++units;
    if (b >= 0xF0) ++units;
  }
  return units;
}

std::u16string Utf16Units(std::string_view bytes, bool bigEndian) {
  if (bytes.size() % 2 != 0) throw std::runtime_error("not a readable text file: half a UTF-16 unit at its end");
  if (bytes.size() / 2 > kMaxTextUnits) RefuseLength();
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (size_t at = 0; at < bytes.size(); at += 2) {
    const auto high = static_cast<unsigned char>(bytes[bigEndian ? at : at + 1]);
    const auto low = static_cast<unsigned char>(bytes[bigEndian ? at + 1 : at]);
    units.push_back(static_cast<char16_t>((high << 8) | low));
  }
  // Surrogates must pair up: decoding the whole text checks it.
  try {
    std::string checked;
    utf8::utf16to8(units.begin(), units.end(), std::back_inserter(checked));
  } catch (const utf8::exception&) {
    throw std::runtime_error("not a readable text file: broken UTF-16");
  }
  return units;
}

}  // namespace

std::u16string ReadPlacedText(std::string_view bytes) {
  if (bytes.starts_with(kUtf16BigMark)) return Utf16Units(bytes.substr(2), true);
  if (bytes.starts_with(kUtf16LittleMark)) return Utf16Units(bytes.substr(2), false);
  if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
  if (!utf8::is_valid(bytes.begin(), bytes.end()))
    throw std::runtime_error("not a readable text file: neither UTF-8 nor UTF-16 with a byte-order mark");
  if (Utf16Length(bytes) > kMaxTextUnits) RefuseLength();
  std::u16string units;
  utf8::utf8to16(bytes.begin(), bytes.end(), std::back_inserter(units));
  return units;
}

}  // namespace host::io

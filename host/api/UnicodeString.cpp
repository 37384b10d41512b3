#include "UnicodeString.h"

#include <algorithm>
#include <cstdint>

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <utf8.h>

namespace ai {

namespace {

// One pass over every unit without an early exit, which the compiler turns into vector code:
// most texts are short and ASCII, so a pass that stops early would save nothing.
template <typename Text>
bool IsAsciiText(const Text& text) {
  uint32_t bits = 0;
  for (auto unit : text) bits |= static_cast<uint32_t>(unit);
  return (bits & ~uint32_t{0x7f}) == 0;
}

}  // namespace

// ASCII text (UUIDs, keys, most tags) maps unit for unit, without the general conversion.
UnicodeString::UnicodeString(std::string_view utf8) {
  if (IsAsciiText(utf8)) {
    units_.resize(utf8.size());
    std::copy(utf8.begin(), utf8.end(), units_.begin());
    return;
  }
  std::string valid;
  utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(valid));
  utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units_));
}

std::string UnicodeString::as_UTF8() const {
  if (IsAsciiText(units_)) return std::string(units_.begin(), units_.end());
  std::string out;
  std::u16string valid;
  // Lone surrogates cannot be written as UTF-8; they become U+FFFD.
  for (size_t i = 0; i < units_.size(); ++i) {
    char16_t u = units_[i];
    bool high = u >= 0xD800 && u <= 0xDBFF;
    bool low = u >= 0xDC00 && u <= 0xDFFF;
    if (high && i + 1 < units_.size() && units_[i + 1] >= 0xDC00 && units_[i + 1] <= 0xDFFF) {
      valid += u;
      valid += units_[++i];
    } else {
      valid += (high || low) ? char16_t(0xFFFD) : u;
    }
  }
  utf8::utf16to8(valid.begin(), valid.end(), std::back_inserter(out));
  return out;
}

namespace {

// Runs one of ICU's case mappings over the units with the root locale.
void MapCase(std::u16string& units, icu::UnicodeString& (icu::UnicodeString::*map)(const icu::Locale&)) {
  icu::UnicodeString text(units.data(), static_cast<int32_t>(units.size()));
  (text.*map)(icu::Locale::getRoot());
  units.assign(text.getBuffer(), text.getBuffer() + text.length());
}

}  // namespace

UnicodeString& UnicodeString::tolower() {
  MapCase(units_, &icu::UnicodeString::toLower);
  return *this;
}

UnicodeString& UnicodeString::toupper() {
  MapCase(units_, &icu::UnicodeString::toUpper);
  return *this;
}

int UnicodeString::canonicalCaseCompare(const UnicodeString& other) const {
  if (IsAsciiText(units_) && IsAsciiText(other.units_)) {
    const auto fold = [](char16_t unit) { return unit >= u'A' && unit <= u'Z' ? char16_t(unit - u'A' + u'a') : unit; };
    const auto [mine, theirs] = std::mismatch(units_.begin(), units_.end(), other.units_.begin(), other.units_.end(),
                                              [&](char16_t a, char16_t b) { return fold(a) == fold(b); });
    if (mine == units_.end()) return theirs == other.units_.end() ? 0 : -1;
    if (theirs == other.units_.end()) return 1;
    return fold(*mine) < fold(*theirs) ? -1 : 1;
  }
  const icu::UnicodeString mine(units_.data(), static_cast<int32_t>(units_.size()));
  const icu::UnicodeString theirs(other.units_.data(), static_cast<int32_t>(other.units_.size()));
  return mine.caseCompare(theirs, U_FOLD_CASE_DEFAULT);
}

}  // namespace ai

// ai::UnicodeString: the host's text value, held as UTF-16 code units.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ai {

class UnicodeString {
 public:
  UnicodeString() = default;
  // From UTF-8; malformed sequences become U+FFFD.
  explicit UnicodeString(std::string_view utf8);
  explicit UnicodeString(std::u16string utf16) : units_(std::move(utf16)) {}

  static UnicodeString FromUTF8(std::string_view utf8) { return UnicodeString(utf8); }

  std::string as_UTF8() const;
  const std::u16string& as_UTF16() const { return units_; }

  // Length in UTF-16 code units.
  size_t length() const { return units_.size(); }
  bool empty() const { return units_.empty(); }

  // Lower-cases the text in place with the host's Unicode rules (root locale); returns *this.
  UnicodeString& tolower();
  // Upper-cases the text in place by the same rules; returns *this.
  UnicodeString& toupper();

  // Compares with the other text ignoring letter case (Unicode case folding): below 0, 0 or above
  // 0 as this text sorts before, with or after the other.
  int canonicalCaseCompare(const UnicodeString& other) const;

  UnicodeString& append(const UnicodeString& other) {
    units_ += other.units_;
    return *this;
  }
  UnicodeString substr(size_t offset, size_t count = std::u16string::npos) const {
    return UnicodeString(units_.substr(offset, count));
  }

  friend bool operator==(const UnicodeString&, const UnicodeString&) = default;
  friend auto operator<=>(const UnicodeString&, const UnicodeString&) = default;

 private:
  std::u16string units_;
};

}  // namespace ai

/*
 * Recognises a narrow form of JSON in one forward pass, building no values. WholeValue starts
 * Value, which picks a reader by the next character, and Container calls Value again for its
 * elements. The readers share position_, which never moves back, so the first false ends the whole
 * check. CheckRequest skips the library's parser on true and runs it on false, so a doubtful text
 * must give false.
 */
#include "PlainJson.h"

#include <cstdint>

namespace {

// A number this long may be too large for a double: the library refuses such a number.
constexpr size_t kLongestPlainNumber = 300;

class PlainJsonReader {
 public:
  PlainJsonReader(std::string_view text, int maxNesting) : text_(text), maxNesting_(maxNesting) {}

  bool WholeValue() {
    SkipSpace();
    if (!Value(0)) return false;
    SkipSpace();
    // Text left after the value, as in "1 2", gives false.
    return position_ == text_.size();
  }

 private:
  bool Value(int depth) {
    if (position_ == text_.size()) return false;
    switch (text_[position_]) {
      case '{': return Container(depth + 1, '}', /*keyed=*/true);
      case '[': return Container(depth + 1, ']', /*keyed=*/false);
      case '"': return String();
      case 't': return Word("true");
      case 'f': return Word("false");
      case 'n': return Word("null");
      default: return Number();
    }
  }

  // A list, or an object when `keyed`: its elements, each after a key and a colon for an object.
  bool Container(int depth, char close, bool keyed) {
    // The depth includes this container: with a limit of 64 the 65th level is refused, which also
    // bounds the recursion.
    if (depth > maxNesting_) return false;
    ++position_;
    SkipSpace();
    // Only an empty container closes here. After a comma the loop needs another element, so "[1,]"
    // fails when Number meets the bracket.
    if (Take(close)) return true;
    do {
      SkipSpace();
      if (keyed && !Key()) return false;
      if (!Value(depth)) return false;
      SkipSpace();
    } while (Take(','));
    return Take(close);
  }

  bool Key() {
    // Next leaves the quote in place because String steps over it itself.
    if (!Next('"') || !String()) return false;
    SkipSpace();
    if (!Take(':')) return false;
    SkipSpace();
    return true;
  }

  bool String() {
    ++position_;
    while (position_ < text_.size()) {
      const auto c = uint8_t(text_[position_++]);
      if (c == '"') return true;
      if (c < 0x20 || c > 0x7e) return false;
      if (c == '\\' && !ShortEscape()) return false;
    }
    return false;
  }

  bool ShortEscape() {
    if (position_ == text_.size() || std::string_view("\"\\/bfnrt").find(text_[position_]) == std::string_view::npos)
      return false;
    ++position_;
    return true;
  }

  bool Word(std::string_view word) {
    if (text_.substr(position_, word.size()) != word) return false;
    position_ += word.size();
    return true;
  }

  // -?(0|[1-9][0-9]*)(.[0-9]+)? ; an exponent is not of the plain form.
  bool Number() {
    const size_t start = position_;
    Take('-');
    // A leading zero stands alone: "012" stops after the 0, and the caller then fails on the "12".
    if (!Take('0') && !Digits()) return false;
    if (Take('.') && !Digits()) return false;
    return !Next('e') && !Next('E') && position_ - start <= kLongestPlainNumber;
  }

  bool Digits() {
    const size_t start = position_;
    while (Digit()) ++position_;
    return position_ > start;
  }

  bool Digit() const { return position_ < text_.size() && text_[position_] >= '0' && text_[position_] <= '9'; }
  bool Next(char c) const { return position_ < text_.size() && text_[position_] == c; }

  bool Take(char c) {
    if (!Next(c)) return false;
    ++position_;
    return true;
  }

  void SkipSpace() {
    while (position_ < text_.size() && std::string_view(" \t\n\r").find(text_[position_]) != std::string_view::npos)
      ++position_;
  }

  std::string_view text_;
  int maxNesting_;
  size_t position_ = 0;
};

}  // namespace

bool IsPlainJson(std::string_view text, int maxNesting) { return PlainJsonReader(text, maxNesting).WholeValue(); }

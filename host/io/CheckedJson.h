// Reading JSON values with checks: each reader names what it expected, and the first fault
// stops reading with a FormatError that says where it is ("layer 2, art 5: ...").
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace host::io {

using Json = nlohmann::ordered_json;  // keeps the file's key order in what is kept verbatim

struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Where a value sits ("layer 2, art 5, dictionary, \"key\""). Each place links to the one around
// it and lives on the reader's stack; its text is built only for a fault, so that deep art costs
// no text per level.
struct Place {
  std::string_view part;  // "layer", "art", a dictionary key, ...; "document" alone for the whole
  size_t number = 0;      // counted from 1; 0 for a part without a number
  const Place* outer = nullptr;
  bool quoted = false;  // a key, written in quotes

  std::string Text() const;
};
inline constexpr Place kDocumentPlace{"document"};

[[noreturn]] void Fail(const Place& where, const std::string& what);
std::string Quoted(const std::string& text);

void CheckObject(const Json& value, const Place& where);
// Refuses keys outside the allowed ones; the context ends the message (" for a path").
void CheckKeys(const Json& object, const Place& where, const std::vector<std::string>& allowed,
               std::string_view context = "");
const Json* Find(const Json& object, const char* key);

// Readers of an object's key take a fallback for an absent key.
bool ReadBool(const Json& object, const char* key, const Place& where, bool fallback);
double ReadNumber(const Json& value, const Place& where, std::string_view what);
double ReadNumber(const Json& object, const char* key, const Place& where, double fallback);
int32_t ReadInteger(const Json& value, const Place& where, std::string_view what);
std::string ReadText(const Json& value, const Place& where, std::string_view what);
// The text itself, kept by the value: what a reader only looks at needs no copy.
const std::string& TextOf(const Json& value, const Place& where, std::string_view what);
std::string ReadText(const Json& object, const char* key, const Place& where, const std::string& fallback);
// The numbers of a short list, kept in place: points, rectangles, colours and matrices are read
// by the hundred thousand and need no allocation each.
class Numbers {
 public:
  static constexpr size_t kMaxCount = 8;

  void push_back(double number) { values_.at(count_++) = number; }
  size_t size() const { return count_; }
  double operator[](size_t index) const { return values_[index]; }
  const double* begin() const { return values_.data(); }
  const double* end() const { return values_.data() + count_; }

 private:
  std::array<double, kMaxCount> values_{};
  size_t count_ = 0;
};

// A list of numbers of one of the sizes, each at most Numbers::kMaxCount.
Numbers ReadNumbers(const Json& value, const Place& where, std::string_view what, std::initializer_list<size_t> sizes);

}  // namespace host::io

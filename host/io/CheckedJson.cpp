/*
 * Checks each JSON value before converting it and turns a mismatch into a FormatError. The readers
 * that take a key look it up with Find, use the fallback when it is absent, and otherwise check
 * what they found, mostly through the reader for a bare value. They pass the Place along
 * untouched, and Fail turns it into text.
 */
#include "CheckedJson.h"

#include <algorithm>

namespace host::io {

// The links run from the inside out, so they are gathered first and written in reverse: art 5
// whose outer is layer 2 gives "layer 2, art 5".
std::string Place::Text() const {
  std::vector<const Place*> chain;
  for (const Place* place = this; place != nullptr; place = place->outer) chain.push_back(place);
  std::string text;
  for (auto place = chain.rbegin(); place != chain.rend(); ++place) {
    const std::string part((*place)->part);
    if (!text.empty()) text += ", ";
    text += (*place)->quoted ? Quoted(part) : part;
    if ((*place)->number != 0) text += " " + std::to_string((*place)->number);
  }
  return text;
}

[[noreturn]] void Fail(const Place& where, const std::string& what) { throw FormatError(where.Text() + ": " + what); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

void CheckObject(const Json& value, const Place& where) {
  if (!value.is_object()) Fail(where, "not an object");
}

void CheckKeys(const Json& object, const Place& where, const std::vector<std::string>& allowed,
               std::string_view context) {
  // Stops at the first unknown key in the file's order, which ordered_json keeps.
  for (const auto& [key, value] : object.items())
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
      Fail(where, "unknown key " + Quoted(key) + std::string(context));
}

// The pointer leads into the object and holds while that is unchanged. A key whose value is null
// is still found, so the readers refuse it instead of taking the fallback. In a value that is no
// object every key seems absent, which is why CheckObject belongs before this.
const Json* Find(const Json& object, const char* key) {
  auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

bool ReadBool(const Json& object, const char* key, const Place& where, bool fallback) {
  const Json* value = Find(object, key);
  if (value == nullptr) return fallback;
  if (!value->is_boolean()) Fail(where, Quoted(key) + " must be true or false");
  return value->get<bool>();
}

double ReadNumber(const Json& value, const Place& where, std::string_view what) {
  if (!value.is_number()) Fail(where, std::string(what) + " must be a number");
  return value.get<double>();
}

double ReadNumber(const Json& object, const char* key, const Place& where, double fallback) {
  const Json* value = Find(object, key);
  return value ? ReadNumber(*value, where, Quoted(key)) : fallback;
}

int32_t ReadInteger(const Json& value, const Place& where, std::string_view what) {
  bool fits = value.is_number_integer() && value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX;
  if (!fits) Fail(where, std::string(what) + " must be a 32-bit integer");
  return value.get<int32_t>();
}

const std::string& TextOf(const Json& value, const Place& where, std::string_view what) {
  if (!value.is_string()) Fail(where, std::string(what) + " must be a text");
  return value.get_ref<const std::string&>();
}

std::string ReadText(const Json& value, const Place& where, std::string_view what) {
  return TextOf(value, where, what);
}

std::string ReadText(const Json& object, const char* key, const Place& where, const std::string& fallback) {
  const Json* value = Find(object, key);
  return value ? ReadText(*value, where, Quoted(key)) : fallback;
}

Numbers ReadNumbers(const Json& value, const Place& where, std::string_view what, std::initializer_list<size_t> sizes) {
  bool sized = false;
  // A value that is no array fits no size, so the loop further down sees arrays only.
  for (size_t size : sizes) sized = sized || (value.is_array() && value.size() == size);
  // The message names the first size, so the sizes must not be empty.
  if (!sized) Fail(where, std::string(what) + " must be a list of " + std::to_string(*sizes.begin()) + " numbers");
  Numbers numbers;
  // The size check keeps push_back within its array, whose at() would throw something other than a
  // FormatError.
  for (const Json& item : value) numbers.push_back(ReadNumber(item, where, what));
  return numbers;
}

}  // namespace host::io

// Reading JSON values with checks: each reader names what it expected, and the first fault
// stops reading with a FormatError that says where it is ("layer 2, art 5: ...").
#pragma once

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace host::io {

using Json = nlohmann::ordered_json;  // keeps the file's key order in what is kept verbatim

struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what);
std::string Quoted(const std::string& text);
// The place of a part within a place ("layer 2" + "art 5" = "layer 2, art 5").
std::string Within(const std::string& where, const std::string& part);

void CheckObject(const Json& value, const std::string& where);
// Refuses keys outside the allowed ones; the context ends the message (" for a path").
void CheckKeys(const Json& object, const std::string& where, const std::vector<std::string>& allowed,
               const std::string& context = "");
const Json* Find(const Json& object, const char* key);

// Readers of an object's key take a fallback for an absent key.
bool ReadBool(const Json& object, const char* key, const std::string& where, bool fallback);
double ReadNumber(const Json& value, const std::string& where, const std::string& what);
double ReadNumber(const Json& object, const char* key, const std::string& where, double fallback);
int32_t ReadInteger(const Json& value, const std::string& where, const std::string& what);
std::string ReadText(const Json& value, const std::string& where, const std::string& what);
std::string ReadText(const Json& object, const char* key, const std::string& where, const std::string& fallback);
// A list of numbers of one of the sizes.
std::vector<double> ReadNumbers(const Json& value, const std::string& where, const std::string& what,
                                std::initializer_list<size_t> sizes);

}  // namespace host::io

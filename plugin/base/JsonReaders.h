// Reading requests and writing replies. Every operation parses its request, reads optional keys
// with the lenient readers below and answers with one compact JSON object (the reply envelope).
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Reply.h"

class Request;

// Reads `key` of the object `value` into `out` when the member converts to T; otherwise returns
// false and leaves `out` as preset (the caller's default). Instances: int (any number, a fraction
// cut toward zero; a boolean is not one), double (any number), bool (booleans only) and
// std::string (texts only). A member of another type never throws; a number beyond the 32-bit
// range read as int throws IntegerOutOfRange (BadInput.h), the request's read error, rather than
// wrap.
template <typename T>
bool SafeReadFromJSON(const nlohmann::json& value, const std::string& key, T& out);

// The same into a setting that may be absent: `out` is given only when the read succeeds.
template <typename T>
void SafeReadOptional(const nlohmann::json& value, const std::string& key, std::optional<T>& out) {
  T read{};
  if (SafeReadFromJSON(value, key, read)) out = read;
}

// A JSON number converted directly to a 32-bit integer: integers and reals (cut toward zero). A
// number outside the 32-bit range throws IntegerOutOfRange; anything else, a boolean included, is
// the JSON library's type error: a wrongly typed key.
int32_t ToInt32(const nlohmann::json& value);
// A JSON position counted from 1 (a number, read as ToInt32 does) as one counted from 0;
// the lowest value stays as it is rather than overflow.
int32_t FromJsonPosition(const nlohmann::json& value);

// A JSON number as a double; anything else (a boolean, a text) is the JSON library's type error.
double ToNumber(const nlohmann::json& value);

// True when `value` is an object with a member `key`, whatever the member's type.
bool ExistsInJSON(const nlohmann::json& value, const std::string& key);

// Lists and objects nest at most this deep in a request. Operations copy, print and walk requests
// one call deeper per level; a request that needs more is none of theirs.
inline constexpr int kMaxRequestNesting = 64;

// What a request text that is not valid UTF-8 throws before it is parsed: no text of it can be
// trusted, and the request fails as one that can't be completed, changing nothing.
class RequestNotUtf8 : public std::runtime_error {
 public:
  RequestNotUtf8() : std::runtime_error("a request text that is not valid UTF-8") {}
};

// Throws RequestNotUtf8 for a text that is not valid UTF-8: also for requests that read nothing of
// their text.
void RequireUtf8(std::string_view text);

// Parses a request strictly: exactly one JSON value, no comments, nested at most
// kMaxRequestNesting deep. Throws RequestNotUtf8 for a text that is not valid UTF-8, and the
// library's parse error on anything else, the empty text included.
nlohmann::json ParseRequest(const std::string& text);
// Checks a text as ParseRequest reads it, without building its tree: throws the same errors for
// the same texts.
void CheckRequest(std::string_view text);
// A request's JSON, read in place: a batch item's as the batch parsed it, a text parsed as above
// on first use and kept with the request.
const nlohmann::json& ParseRequest(const Request& request);

// The reply envelope: "eventType" set, and the request's "uid" copied when it has one.
// Throws the library's type error when "uid" is not text.
nlohmann::json StartReply(const nlohmann::json& request, const std::string& eventType);

// Compact text of a reply: keys in byte order, non-ASCII as raw UTF-8, with what it reports.
// Throws the library's type error when a string is not valid UTF-8.
Reply DumpReply(const nlohmann::json& reply);

// Whether the text can stand in a reply: true when {"inValue": text} dumps, that is, when the
// text is valid UTF-8. Never throws.
bool CheckParseable(const std::string& text);

#include "JsonReaders.h"

#include <limits>
#include <type_traits>

#include <utf8.h>
#include <nlohmann/json.hpp>

#include "PlainJson.h"
#include "Request.h"
#include "RequestKeys.h"

using nlohmann::json;

namespace {

const json* FindMember(const json& value, const std::string& key) {
  if (!value.is_object()) return nullptr;
  const auto member = value.find(key);
  return member == value.end() ? nullptr : &*member;
}

}  // namespace

template <typename T>
bool SafeReadFromJSON(const json& value, const std::string& key, T& out) {
  const json* member = FindMember(value, key);
  if (member == nullptr) return false;
  if constexpr (std::is_same_v<T, int>) {
    // A number beyond the 32-bit range is refused rather than wrapped or dropped: ToInt32 throws
    // IntegerOutOfRange.
    if (!member->is_number()) return false;
    out = ToInt32(*member);
    return true;
  } else {
    try {
      out = member->get<T>();
      return true;
    } catch (...) {
      return false;
    }
  }
}

template bool SafeReadFromJSON<int>(const json&, const std::string&, int&);
template bool SafeReadFromJSON<double>(const json&, const std::string&, double&);
template bool SafeReadFromJSON<bool>(const json&, const std::string&, bool&);
template bool SafeReadFromJSON<std::string>(const json&, const std::string&, std::string&);

int32_t FromJsonPosition(const json& value) {
  const int32_t position = ToInt32(value);
  return position == std::numeric_limits<int32_t>::min() ? position : position - 1;
}

int32_t ToInt32(const json& value) { return ToIntegerInRange<int32_t>(value); }

double ToNumber(const json& value) {
  if (value.is_number()) return value.get<double>();
  throw json::type_error::create(302, std::string("type must be number, but is ") + value.type_name(), &value);
}

bool ExistsInJSON(const json& value, const std::string& key) { return FindMember(value, key) != nullptr; }

namespace {

// Whether a container may open deeper than the limit: brackets counted outside strings. Up to the
// first fault of a malformed text it counts as the parser does, so it never misses a text the
// parser would refuse as too deep.
bool MayNestTooDeep(const std::string& text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (depth++ >= kMaxRequestNesting) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

json::parse_error TooDeepError() {
  return json::parse_error::create(101, 0, "nested deeper than " + std::to_string(kMaxRequestNesting) + " levels",
                                   nullptr);
}

// Takes the parser's events without keeping any value: what the parser refuses, and a container
// opened past the nesting limit, is thrown as the parse error ParseRequest throws.
class RequestCheck {
 public:
  bool null() { return true; }
  bool boolean(bool /*value*/) { return true; }
  bool number_integer(json::number_integer_t /*value*/) { return true; }
  bool number_unsigned(json::number_unsigned_t /*value*/) { return true; }
  bool number_float(json::number_float_t /*value*/, const std::string& /*text*/) { return true; }
  bool string(std::string& /*value*/) { return true; }
  bool binary(json::binary_t& /*value*/) { return true; }
  bool key(std::string& /*value*/) { return true; }
  bool start_object(size_t /*size*/) { return Open(); }
  bool start_array(size_t /*size*/) { return Open(); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  template <typename Error>
  bool parse_error(size_t /*position*/, const std::string& /*token*/, const Error& error) {
    throw error;
  }

 private:
  bool Open() {
    if (depth_++ >= kMaxRequestNesting) throw TooDeepError();
    return true;
  }
  bool Close() {
    --depth_;
    return true;
  }

  int depth_ = 0;
};

}  // namespace

void RequireUtf8(std::string_view text) {
  if (!utf8::is_valid(text.begin(), text.end())) throw RequestNotUtf8();
}

// The parser's callback form walks a container's items after each object it ends (quadratic in a
// long list of objects), so it only runs on texts that may be too deep, to refuse them.
json ParseRequest(const std::string& text) {
  RequireUtf8(text);
  if (!MayNestTooDeep(text)) return json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/false);
  auto limitNesting = [](int depth, json::parse_event_t event, json&) {
    const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
    if (opens && depth >= kMaxRequestNesting) throw TooDeepError();
    return true;
  };
  return json::parse(text, limitNesting, /*allow_exceptions=*/true, /*ignore_comments=*/false);
}

void CheckRequest(std::string_view text) {
  RequireUtf8(text);
  if (IsPlainJson(text, kMaxRequestNesting)) return;
  RequestCheck check;
  json::sax_parse(text, &check, json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/false);
}

const json& ParseRequest(const Request& request) {
  if (request.Parsed() != nullptr) return *request.Parsed();
  if (!request.textParsed_) request.textParsed_ = ParseRequest(*request.Text());
  return *request.textParsed_;
}

json StartReply(const json& request, const std::string& eventType) {
  json reply = json::object();
  reply["eventType"] = eventType;
  if (ExistsInJSON(request, "uid")) reply["uid"] = request.at("uid").get<std::string>();
  return reply;
}

Reply DumpReply(const json& reply) {
  const bool object = reply.is_object();
  return Reply(reply.dump(), {object && reply.contains("error"), object && reply.contains("warning")});
}

bool CheckParseable(const std::string& text) {
  try {
    DumpReply(json{{"inValue", text}});
    return true;
  } catch (const json::exception&) {
    return false;
  }
}

#include "JsonOut.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

// The bytes that stand for themselves in dump()'s text: printable ASCII but the quote and the
// backslash.
constexpr std::array<bool, 256> kPlainBytes = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[static_cast<size_t>(c)] = c != '"' && c != '\\';
  return plain;
}();

// The escapes of dump(); false, with nothing written, for text that is not all below 0x80. Runs
// that need no escape are copied whole.
bool AppendEscapedAscii(std::string& out, std::string_view text) {
  const size_t start = out.size();
  out += '"';
  size_t plain = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (kPlainBytes[c]) continue;
    if (c >= 0x80) {
      out.resize(start);
      return false;
    }
    out.append(text, plain, i - plain);
    plain = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        out += "\\u00";
        out += kHexDigits[c >> 4];
        out += kHexDigits[c & 0xF];
    }
  }
  out.append(text, plain);
  out += '"';
  return true;
}

// Other text goes through the library itself, which checks the UTF-8 and throws as dump() does.
void AppendString(std::string& out, std::string_view text) {
  if (!AppendEscapedAscii(out, text)) out += nlohmann::json(std::string(text)).dump();
}

}  // namespace

JsonDomOut JsonDomOut::IntoObject(nlohmann::json& object) {
  JsonDomOut out(object);
  out.open_.push_back(&object);
  return out;
}

nlohmann::json& JsonDomOut::Place(nlohmann::json value) {
  if (open_.empty()) return *target_ = std::move(value);
  nlohmann::json& parent = *open_.back();
  if (parent.is_array()) return parent.emplace_back(std::move(value));
  return parent[key_] = std::move(value);
}

// An object that may stay null is null until its first key: indexing a null value makes it one.
void JsonDomOut::BeginObject(bool nullWhenEmpty) {
  open_.push_back(&Place(nullWhenEmpty ? nlohmann::json() : nlohmann::json::object()));
}

void JsonDomOut::EndObject() { open_.pop_back(); }
void JsonDomOut::BeginArray() { open_.push_back(&Place(nlohmann::json::array())); }
void JsonDomOut::EndArray() { open_.pop_back(); }

JsonOut& JsonDomOut::Key(std::string_view key) {
  key_.assign(key);
  return *this;
}

void JsonTextOut::BeforeValue() {
  if (open_.empty() || open_.back().object) return;
  if (!open_.back().empty) text_ += ',';
  open_.back().empty = false;
}

void JsonTextOut::CloseMember() {
  if (!open_.empty() && open_.back().object && members_.size() > open_.back().memberStart)
    members_.back().textEnd = text_.size();
}

void JsonTextOut::BeginObject(bool nullWhenEmpty) {
  BeforeValue();
  open_.push_back({true, nullWhenEmpty, true, text_.size(), members_.size()});
  text_ += '{';
}

bool JsonTextOut::InOrder(size_t first) const {
  for (size_t i = first + 1; i < members_.size(); ++i)
    if (KeyOf(members_[i - 1]) >= KeyOf(members_[i])) return false;
  return true;
}

// The members were written with commas between them, in the order given. Unless that is already
// the order of their keys, they are sorted (the later of two equal keys wins) and written again.
void JsonTextOut::EndObject() {
  CloseMember();
  const Open object = open_.back();
  open_.pop_back();
  if (object.memberStart == members_.size()) {
    text_.resize(object.textStart);
    text_ += object.nullWhenEmpty ? "null" : "{}";
    return;
  }
  if (!InOrder(object.memberStart)) Reorder(object);
  text_ += '}';
  keys_.resize(members_[object.memberStart].keyStart);
  members_.resize(object.memberStart);
}

void JsonTextOut::Reorder(const Open& object) {
  const auto first = members_.begin() + static_cast<std::ptrdiff_t>(object.memberStart);
  // Equal keys stay in the order written: their text comes later.
  std::sort(first, members_.end(), [this](const Member& a, const Member& b) {
    const int order = KeyOf(a).compare(KeyOf(b));
    return order != 0 ? order < 0 : a.textStart < b.textStart;
  });
  scratch_.assign(1, '{');
  for (auto member = first; member != members_.end(); ++member) {
    if (member + 1 != members_.end() && KeyOf(member[1]) == KeyOf(*member)) continue;
    if (scratch_.size() > 1) scratch_ += ',';
    scratch_.append(text_, member->textStart, member->textEnd - member->textStart);
  }
  text_.replace(object.textStart, std::string::npos, scratch_);
}

void JsonTextOut::BeginArray() {
  BeforeValue();
  text_ += '[';
  open_.push_back({false, false, true, text_.size() - 1, members_.size()});
}

void JsonTextOut::EndArray() {
  open_.pop_back();
  text_ += ']';
}

JsonOut& JsonTextOut::Key(std::string_view key) {
  CloseMember();
  if (members_.size() > open_.back().memberStart) text_ += ',';
  members_.push_back({keys_.size(), key.size(), text_.size(), text_.size()});
  keys_.append(key);
  AppendString(text_, key);
  text_ += ':';
  return *this;
}

void JsonTextOut::Bool(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
}

void JsonTextOut::Int(int64_t value) {
  BeforeValue();
  std::array<char, 24> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  text_.append(digits.data(), written.ptr);
}

// Whole numbers below 1e15 are written as dump() writes them ("2.0"); others by the library
// itself (shortest form, "1e+20", null for what is not finite).
void JsonTextOut::Real(double value) {
  const bool whole = std::abs(value) < 1e15 && value == std::trunc(value) && !(value == 0 && std::signbit(value));
  if (!whole) return Json(value);
  Int(static_cast<int64_t>(value));
  text_ += ".0";
}

void JsonTextOut::String(std::string_view text) {
  BeforeValue();
  AppendString(text_, text);
}

void JsonTextOut::Json(const nlohmann::json& value) { Raw(value.dump()); }

void JsonTextOut::Raw(std::string_view text) {
  BeforeValue();
  text_ += text;
}

std::string DumpWithMember(const nlohmann::json& object, std::string_view key, std::string_view valueText) {
  JsonTextOut out;
  out.BeginObject();
  for (const auto& [name, value] : object.items()) out.Key(name).Json(value);
  out.Key(key);
  out.Raw(valueText);
  out.EndObject();
  return out.Take();
}

#include "JsonOut.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "TextHelpers.h"

namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

// What a usual record needs: bytes of text, members of the objects open at once, and depth.
constexpr size_t kUsualText = 2048;
constexpr size_t kUsualMembers = 32;
constexpr size_t kUsualDepth = 8;

// The bytes that stand for themselves in dump()'s text: printable ASCII but the quote and the
// backslash.
constexpr std::array<bool, 256> kPlainBytes = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[static_cast<size_t>(c)] = c != '"' && c != '\\';
  return plain;
}();

// Whether the text stands for itself between quotes.
bool IsPlain(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return kPlainBytes[static_cast<unsigned char>(c)]; });
}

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

// Text that needs escapes: other text than ASCII goes through the library itself, which checks
// the UTF-8 and throws as dump() does.
std::string EscapedText(std::string_view text) {
  std::string out;
  if (!AppendEscapedAscii(out, text)) out = nlohmann::json(std::string(text)).dump();
  return out;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  if (!IsPlain(text)) {
    out += EscapedText(text);
    return;
  }
  out += '"';
  out += text;
  out += '"';
}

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

JsonTextOut::JsonTextOut() : text_(kUsualText, '\0') {
  members_.reserve(kUsualMembers);
  open_.reserve(kUsualDepth);
}

void JsonTextOut::Grow(size_t bytes) { text_.resize(std::max(2 * text_.size(), used_ + bytes + 256)); }

void JsonTextOut::Put(std::string_view piece) {
  if (!piece.empty()) std::memcpy(Room(piece.size()), piece.data(), piece.size());
}

void JsonTextOut::PutQuoted(std::string_view text) {
  if (!IsPlain(text)) return Put(EscapedText(text));
  PutPlainQuoted(text);
}

void JsonTextOut::PutPlainQuoted(std::string_view text) {
  char* const at = Room(text.size() + 2);
  at[0] = '"';
  if (!text.empty()) std::memcpy(at + 1, text.data(), text.size());
  at[text.size() + 1] = '"';
}

std::string JsonTextOut::Take() {
  std::string text = std::move(text_);
  text.resize(used_);
  text_.clear();
  used_ = 0;
  return text;
}

void JsonTextOut::BeforeValue() {
  if (open_.empty() || open_.back().object) return;
  if (!open_.back().empty) Put(',');
  open_.back().empty = false;
}

void JsonTextOut::BeginObject(bool nullWhenEmpty) {
  BeforeValue();
  open_.push_back({true, nullWhenEmpty, true, used_, members_.size(), keys_.size()});
  Put('{');
}

// The members were written with commas between them, in the order given. Unless that is already
// the order of their keys, they are sorted (the later of two equal keys wins) and written again.
void JsonTextOut::EndObject() {
  const Open object = open_.back();
  open_.pop_back();
  if (object.memberStart == members_.size()) {
    used_ = object.textStart;
    Put(object.nullWhenEmpty ? "null" : "{}");
    return;
  }
  if (!object.inOrder) Reorder(object);
  Put('}');
  keys_.resize(object.keysStart);
  members_.resize(object.memberStart);
}

void JsonTextOut::Reorder(const Open& object) {
  struct Placed {
    const Member* member;
    size_t textEnd;
  };
  std::vector<Placed> placed;
  placed.reserve(members_.size() - object.memberStart);
  for (size_t i = object.memberStart; i < members_.size(); ++i)
    placed.push_back({&members_[i], i + 1 < members_.size() ? members_[i + 1].textStart - 1 : used_});
  // Equal keys stay in the order written: their text comes later.
  std::sort(placed.begin(), placed.end(), [this](const Placed& a, const Placed& b) {
    const int order = KeyOf(*a.member).compare(KeyOf(*b.member));
    return order != 0 ? order < 0 : a.member->textStart < b.member->textStart;
  });
  scratch_.assign(1, '{');
  for (auto entry = placed.begin(); entry != placed.end(); ++entry) {
    if (entry + 1 != placed.end() && KeyOf(*entry[1].member) == KeyOf(*entry->member)) continue;
    if (scratch_.size() > 1) scratch_ += ',';
    scratch_.append(text_, entry->member->textStart, entry->textEnd - entry->member->textStart);
  }
  used_ = object.textStart;
  Put(scratch_);
}

void JsonTextOut::BeginArray() {
  BeforeValue();
  open_.push_back({false, false, true, used_, members_.size(), keys_.size()});
  Put('[');
}

void JsonTextOut::EndArray() {
  open_.pop_back();
  Put(']');
}

// A key that needs no escape is its own text: it is read back from there for the order, which is
// checked against the key before as each key comes. Its comma, quotes and colon go in with it.
JsonOut& JsonTextOut::Key(std::string_view key) {
  Open& object = open_.back();
  const bool first = members_.size() == object.memberStart;
  if (!first) object.inOrder = object.inOrder && KeyBefore(KeyOf(members_.back()), key);
  if (!IsPlain(key)) return EscapedKey(key, first);
  char* at = Room(key.size() + (first ? 3 : 4));
  if (!first) *at++ = ',';
  const auto start = static_cast<size_t>(at - text_.data());
  members_.push_back({start + 1, key.size(), true, start});
  at[0] = '"';
  if (!key.empty()) std::memcpy(at + 1, key.data(), key.size());
  at[key.size() + 1] = '"';
  at[key.size() + 2] = ':';
  return *this;
}

// A key with escapes is kept apart, unescaped, for the order.
JsonOut& JsonTextOut::EscapedKey(std::string_view key, bool first) {
  if (!first) Put(',');
  members_.push_back({keys_.size(), key.size(), false, used_});
  keys_.append(key);
  Put(EscapedText(key));
  Put(':');
  return *this;
}

void JsonTextOut::Bool(bool value) {
  BeforeValue();
  Put(value ? std::string_view("true") : std::string_view("false"));
}

void JsonTextOut::Int(int64_t value) {
  BeforeValue();
  constexpr size_t kDigits = 20;  // the sign and 19 digits
  char* const at = Room(kDigits);
  const auto written = std::to_chars(at, at + kDigits, value);
  used_ -= kDigits - static_cast<size_t>(written.ptr - at);
}

// Whole numbers below 1e15 are written as dump() writes them ("2.0"); others by the library
// itself (shortest form, "1e+20", null for what is not finite).
void JsonTextOut::Real(double value) {
  if (!IsWholeBelow(value, 1e15)) return Json(value);
  Int(static_cast<int64_t>(value));
  Put(".0");
}

void JsonTextOut::String(std::string_view text) {
  BeforeValue();
  PutQuoted(text);
}

void JsonTextOut::Json(const nlohmann::json& value) { Raw(value.dump()); }

void JsonTextOut::Raw(std::string_view text) {
  BeforeValue();
  Put(text);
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

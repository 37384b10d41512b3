/*
 * Builds JSON text in out_, while levels_ holds an entry for each object or list still open. A
 * key, a value or an opening bracket starts with BeginItem, which adds the comma, line break and
 * indent it needs; a key then sets afterKey_, so that its value follows on the same line. With a
 * sink, text leaves out_ between items and the rest goes in Take, which comes last.
 */
#include "JsonWriter.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace host::io {

std::string JsonWriter::Take() {
  out_ += '\n';
  if (sink_) {
    sink_(out_);
    out_.clear();
  }
  return std::move(out_);
}

// Every item starts here, so a chunk handed on here never splits one.
void JsonWriter::BeginItem() {
  if (sink_ && out_.size() >= kChunkBytes) {
    sink_(out_);
    out_.clear();
  }
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (levels_.empty()) return;
  Level& level = levels_.back();
  if (!level.empty) out_ += ',';
  level.empty = false;
  if (level.oneLine) return;
  out_ += '\n';
  out_.append(2 * levels_.size(), ' ');
}

void JsonWriter::Open(char bracket, bool oneLine) {
  // Checked before BeginItem, so a refused bracket leaves the text and levels_ as they were. With
  // maxNesting_ 2, opening a third level throws.
  if (levels_.size() >= maxNesting_)
    throw std::runtime_error("nested deeper than " + std::to_string(maxNesting_) + " levels");
  BeginItem();
  out_ += bracket;
  // Pushed after BeginItem, so the bracket is indented as an item of its parent. A level inside a
  // one-line level is one-line too.
  levels_.push_back({true, oneLine || (!levels_.empty() && levels_.back().oneLine)});
}

// Needs an open level, since back() on an empty vector is undefined. The level is popped before
// indenting, so the bracket lines up with the line that opened it; an empty level closes at once,
// as {}.
void JsonWriter::Close(char bracket) {
  const Level closed = levels_.back();
  levels_.pop_back();
  if (!closed.empty && !closed.oneLine) {
    out_ += '\n';
    out_.append(2 * levels_.size(), ' ');
  }
  out_ += bracket;
}

void JsonWriter::BeginObject() { Open('{', false); }
void JsonWriter::BeginOneLineObject() { Open('{', true); }
void JsonWriter::EndObject() { Close('}'); }
void JsonWriter::BeginList() { Open('[', false); }
void JsonWriter::BeginOneLineList() { Open('[', true); }
void JsonWriter::EndList() { Close(']'); }

void JsonWriter::Key(std::string_view key) {
  BeginItem();
  Escaped(key);
  out_ += ": ";
  afterKey_ = true;
}

void JsonWriter::Escaped(std::string_view text) {
  out_ += '"';
  for (char c : text) {
    switch (c) {
      case '"': out_ += "\\\""; break;
      case '\\': out_ += "\\\\"; break;
      case '\n': out_ += "\\n"; break;
      case '\r': out_ += "\\r"; break;
      case '\t': out_ += "\\t"; break;
      default:
        // Bytes from 0x80 up, as in UTF-8 text, pass unchanged; without the cast a signed char
        // would compare below 0x20.
        if (static_cast<unsigned char>(c) >= 0x20) {
          out_ += c;
          break;
        }
        char escape[7];
        std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
        out_ += escape;
    }
  }
  out_ += '"';
}

// The shortest text that reads back as the same double, marked as a real when it looks like
// an integer. JSON has no infinities or NaN, and the reader refuses what could stand for them: a
// document holding one is not written at all, so that no save leaves a file that can't be opened.
void JsonWriter::Number(double value) {
  if (!std::isfinite(value)) throw std::runtime_error("a number that is not finite can't be written");
  char digits[32];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  std::string_view text(digits, end - digits);
  out_ += text;
  // 3.0 comes out as 3 and becomes 3.0, while 0.5 and 1e+30 already show as reals.
  if (text.find_first_of(".e") == std::string_view::npos) out_ += ".0";
}

void JsonWriter::Text(std::string_view text) {
  BeginItem();
  Escaped(text);
}

void JsonWriter::Real(double value) {
  BeginItem();
  Number(value);
}

void JsonWriter::Integer(int64_t value) {
  BeginItem();
  out_ += std::to_string(value);
}

void JsonWriter::Boolean(bool value) {
  BeginItem();
  out_ += value ? "true" : "false";
}

void JsonWriter::Reals(std::initializer_list<double> values) { Reals(std::vector<double>(values)); }

void JsonWriter::Reals(const std::vector<double>& values) {
  BeginItem();
  out_ += '[';
  for (double value : values) {
    if (out_.back() != '[') out_ += ',';
    Number(value);
  }
  out_ += ']';
}

void JsonWriter::Integers(std::initializer_list<int64_t> values) {
  BeginItem();
  out_ += '[';
  for (int64_t value : values) {
    if (out_.back() != '[') out_ += ',';
    out_ += std::to_string(value);
  }
  out_ += ']';
}

void JsonWriter::Texts(std::initializer_list<std::string_view> values) {
  BeginItem();
  out_ += '[';
  for (std::string_view value : values) {
    // Even the value [ ends in its closing quote, so the next text still gets its comma.
    if (out_.back() != '[') out_ += ',';
    Escaped(value);
  }
  out_ += ']';
}

void JsonWriter::Verbatim(std::string_view json) {
  BeginItem();
  out_ += json;
}

}  // namespace host::io

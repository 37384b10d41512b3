// One JSON value written piece by piece, either into a document (JsonDomOut) or straight into
// compact text (JsonTextOut). A record writes itself once through JsonOut and serves both: the
// document for code that works on it, the text for replies, where building a document only to
// dump it costs more than reading the record did.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class JsonOut {
 public:
  virtual ~JsonOut() = default;

  // An object; with `nullWhenEmpty`, one that gets no key is null. Inside an object, every value
  // follows its Key; a key given twice keeps the later value.
  virtual void BeginObject(bool nullWhenEmpty = false) = 0;
  virtual void EndObject() = 0;
  virtual void BeginArray() = 0;
  virtual void EndArray() = 0;
  virtual JsonOut& Key(std::string_view key) = 0;

  virtual void Bool(bool value) = 0;
  virtual void Int(int64_t value) = 0;
  virtual void Real(double value) = 0;
  virtual void String(std::string_view text) = 0;
  // Any value of the document type.
  virtual void Json(const nlohmann::json& value) = 0;
};

// Builds a document: one value, or keys added to an object that exists.
class JsonDomOut final : public JsonOut {
 public:
  // Writes one value into `target`.
  explicit JsonDomOut(nlohmann::json& target) : target_(&target) {}
  // Writes the keys that follow into `object` (a null one becomes an object at the first key).
  static JsonDomOut IntoObject(nlohmann::json& object);

  void BeginObject(bool nullWhenEmpty = false) override;
  void EndObject() override;
  void BeginArray() override;
  void EndArray() override;
  JsonOut& Key(std::string_view key) override;
  void Bool(bool value) override { Place(value); }
  void Int(int64_t value) override { Place(value); }
  void Real(double value) override { Place(value); }
  void String(std::string_view text) override { Place(std::string(text)); }
  void Json(const nlohmann::json& value) override { Place(value); }

 private:
  nlohmann::json& Place(nlohmann::json value);

  nlohmann::json* target_;
  std::vector<nlohmann::json*> open_;
  std::string key_;
};

// Writes the bytes that nlohmann's dump() gives for the same document (compact, keys in byte
// order, the same escapes and numbers, the same error on text that is not UTF-8) without
// building it.
class JsonTextOut final : public JsonOut {
 public:
  // Room for a record of the usual size (a graphic style's, say): writing one seldom grows a buffer.
  JsonTextOut();

  void BeginObject(bool nullWhenEmpty = false) override;
  void EndObject() override;
  void BeginArray() override;
  void EndArray() override;
  JsonOut& Key(std::string_view key) override;
  void Bool(bool value) override;
  void Int(int64_t value) override;
  void Real(double value) override;
  void String(std::string_view text) override;
  void Json(const nlohmann::json& value) override;
  // A value given as JSON text already written.
  void Raw(std::string_view text);

  // The text; whole once every object and array has ended.
  std::string Take();

 private:
  struct Open {
    bool object = false;
    bool nullWhenEmpty = false;
    bool empty = true;
    size_t textStart = 0;    // where the object's or array's text begins: its brace or bracket
    size_t memberStart = 0;  // the object's first entry in members_
    size_t keysStart = 0;    // where the object's keys begin in keys_
    bool inOrder = true;     // each key so far came after the one before it
  };
  // An object's key with its value, as `"key":value` text, until the object ends and sorts them.
  // Its text runs to the comma before the next member, the last one's to the object's end.
  struct Member {
    size_t keyStart = 0;  // the unescaped key: in the text when it needs no escape, else in keys_
    size_t keyLength = 0;
    bool keyInText = true;
    size_t textStart = 0;
  };

  void BeforeValue();
  // Key() for a key that needs escapes; `first` in its object.
  JsonOut& EscapedKey(std::string_view key, bool first);
  void Reorder(const Open& object);
  std::string_view KeyOf(const Member& member) const {
    return std::string_view(member.keyInText ? text_ : keys_).substr(member.keyStart, member.keyLength);
  }

  // `bytes` more bytes at the end of the text, for the caller to fill.
  char* Room(size_t bytes) {
    if (text_.size() - used_ < bytes) Grow(bytes);
    char* const at = text_.data() + used_;
    used_ += bytes;
    return at;
  }
  void Grow(size_t bytes);
  void Put(std::string_view piece);
  void Put(char c) { *Room(1) = c; }
  // The text as a JSON string.
  void PutQuoted(std::string_view text);
  // Text that needs no escape, between quotes.
  void PutPlainQuoted(std::string_view text);

  std::string text_;  // the text written is its first used_ bytes; the rest is room to write in
  size_t used_ = 0;
  std::string keys_;
  std::string scratch_;
  std::vector<Open> open_;
  std::vector<Member> members_;
};

// Whether key `a` comes before `b` in the order objects keep their keys (byte order). Keys mostly
// differ in their first byte, which is compared inline.
constexpr bool KeyBefore(std::string_view a, std::string_view b) {
  if (!a.empty() && !b.empty() && a[0] != b[0])
    return static_cast<unsigned char>(a[0]) < static_cast<unsigned char>(b[0]);
  return a < b;
}

// The whole record as document and as text.
template <typename Record>
nlohmann::json WriteDocument(const Record& record) {
  nlohmann::json document;
  JsonDomOut out(document);
  record.Write(out);
  return document;
}

template <typename Record>
std::string WriteText(const Record& record) {
  JsonTextOut out;
  record.Write(out);
  return out.Take();
}

// Appends the text as a JSON string, as dump() writes it. Throws the library's type error when
// the text is not valid UTF-8.
void AppendJsonString(std::string& out, std::string_view text);

// The text of an object with one more key whose value is JSON text already written: what
// dump() gives once that value is in the object.
std::string DumpWithMember(const nlohmann::json& object, std::string_view key, std::string_view valueText);

#include "BatchItems.h"

#include <algorithm>

#include "base/JsonReaders.h"

using nlohmann::json;

namespace {

constexpr std::string_view kJsonSpace = " \t\n\r";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Walks a text the parser has accepted, so every step can rely on its form: one value at a time,
// and the separators between them.
class CheckedText {
 public:
  explicit CheckedText(std::string_view text) : text_(text) {}

  char Next() const { return text_[position_]; }
  // Moves over the next character and the space after it.
  void Pass() {
    ++position_;
    SkipSpace();
  }
  void SkipSpace() { position_ = std::min(text_.find_first_not_of(kJsonSpace, position_), text_.size()); }

  // Moves over the next value and the space after it; returns the value's text.
  std::string_view Value() {
    const size_t start = position_;
    if (Next() == '"') SkipString();
    else if (Next() == '{' || Next() == '[') SkipContainer();
    else position_ = std::min(text_.find_first_of(" \t\n\r,]}", position_), text_.size());
    const std::string_view value = text_.substr(start, position_ - start);
    SkipSpace();
    return value;
  }

  // Calls `element` at each element of the list or object that starts here, then moves over its
  // end. `element` moves over the element itself.
  template <typename Element>
  void ForEachElement(Element element) {
    Pass();
    while (Next() != ']' && Next() != '}') {
      element();
      if (Next() == ',') Pass();
    }
    Pass();
  }

 private:
  void SkipString() {
    ++position_;
    while (text_[position_] != '"') position_ += text_[position_] == '\\' ? 2 : 1;
    ++position_;
  }

  void SkipContainer() {
    int depth = 0;
    do {
      const char c = text_[position_];
      if (c == '"') {
        SkipString();
        continue;
      }
      if (c == '{' || c == '[') ++depth;
      else if (c == '}' || c == ']') --depth;
      ++position_;
    } while (depth > 0);
  }

  std::string_view text_;
  size_t position_ = 0;
};

// Calls `member` with each key, its escapes read, and the text of its value, of the object that
// starts at the reader.
template <typename Member>
void ForEachMember(CheckedText& reader, Member member) {
  reader.ForEachElement([&] {
    const std::string key = JsonStringValue(reader.Value());
    reader.Pass();  // the colon
    member(key, reader.Value());
  });
}

}  // namespace

std::string JsonStringValue(std::string_view quoted) {
  if (quoted.find('\\') == std::string_view::npos) return std::string(quoted.substr(1, quoted.size() - 2));
  return json::parse(quoted).get<std::string>();
}

BatchOutline ReadBatchOutline(std::string_view text) {
  CheckRequest(text);
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  CheckedText reader(text);
  reader.SkipSpace();
  BatchOutline outline;
  if (reader.Next() != '{') return outline;
  std::optional<std::string_view> uid;
  ForEachMember(reader, [&](const std::string& key, std::string_view value) {
    if (key == "uid") uid = value;
    else if (key == "data") outline.items = value.starts_with('[') ? std::optional(value) : std::nullopt;
  });
  if (uid) outline.envelope["uid"] = json::parse(*uid);
  return outline;
}

void ForEachBatchItem(std::string_view items, const std::function<void(const BatchItemText&)>& run) {
  CheckedText reader(items);
  reader.ForEachElement([&] {
    BatchItemText item;
    if (reader.Next() != '{') {
      reader.Value();
      run(item);
      return;
    }
    ForEachMember(reader, [&](const std::string& key, std::string_view value) {
      if (key == "eventType") item.eventType = value;
      else if (key == "data") item.data = value;
    });
    run(item);
  });
}

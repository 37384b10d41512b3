#include "Dictionary.h"

#include <array>
#include <functional>
#include <string_view>
#include <unordered_set>

namespace host {
namespace {

std::unordered_set<const std::string*>& InternedKeys() {
  static std::unordered_set<const std::string*> addresses;
  return addresses;
}

// The key handed out or checked last: a plug-in mostly passes the key it has just asked for, and
// the same key to several calls in a row. Keys live as long as the process, so it stays valid.
const std::string*& LastKey() {
  static const std::string* last = nullptr;
  return last;
}

// Looks texts up without making a string of each.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace

const std::string& InternKey(std::string_view text) {
  static std::unordered_set<std::string, TextHash, std::equal_to<>> keys;
  if (const auto known = keys.find(text); known != keys.end()) {
    LastKey() = &*known;
    return *known;
  }
  const std::string& key = *keys.emplace(text).first;
  InternedKeys().insert(&key);
  LastKey() = &key;
  return key;
}

// A plug-in asks for the same few keys again and again, each from its own literal: the key last
// given for a text at an address is kept in a small table and given again while the text there
// reads the same.
const std::string& InternKey(const char* text) {
  struct Known {
    const char* text = nullptr;
    const std::string* key = nullptr;
  };
  static std::array<Known, 64> known;
  Known& slot = known[std::hash<const char*>{}(text) % known.size()];
  if (slot.text != text || !ReadsAs(*slot.key, text)) slot = {text, &InternKey(std::string_view(text))};
  LastKey() = slot.key;
  return *slot.key;
}

bool IsInternedKey(const std::string* key) {
  if (key != nullptr && key == LastKey()) return true;
  if (InternedKeys().count(key) == 0) return false;
  LastKey() = key;
  return true;
}

}  // namespace host

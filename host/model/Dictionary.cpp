#include "Dictionary.h"

#include <functional>
#include <string_view>
#include <unordered_set>

namespace host {
namespace {

std::unordered_set<const std::string*>& InternedKeys() {
  static std::unordered_set<const std::string*> addresses;
  return addresses;
}

// Looks texts up without making a string of each.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace

const std::string& InternKey(std::string_view text) {
  static std::unordered_set<std::string, TextHash, std::equal_to<>> keys;
  if (const auto known = keys.find(text); known != keys.end()) return *known;
  const std::string& key = *keys.emplace(text).first;
  InternedKeys().insert(&key);
  return key;
}

bool IsInternedKey(const std::string* key) { return InternedKeys().count(key) != 0; }

}  // namespace host

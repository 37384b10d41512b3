#include "Dictionary.h"

#include <unordered_set>

namespace host {
namespace {

std::unordered_set<const std::string*>& InternedKeys() {
  static std::unordered_set<const std::string*> addresses;
  return addresses;
}

}  // namespace

const std::string& InternKey(std::string_view text) {
  static std::unordered_set<std::string> keys;
  const std::string& key = *keys.emplace(text).first;
  InternedKeys().insert(&key);
  return key;
}

bool IsInternedKey(const std::string* key) { return InternedKeys().count(key) != 0; }

}  // namespace host

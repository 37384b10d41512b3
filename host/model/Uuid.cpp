#include "Uuid.h"

#include <cstdio>
#include <unordered_map>

#include "NodeStore.h"

namespace host {
namespace {

constexpr std::string_view kGeneratedPrefix = "00000000-0000-4000-8000-";
constexpr size_t kGeneratedDigits = 12;

// Interned texts never move or die, and telling whether an address is one of them is a lookup of
// its chunk (NodeStore.h), not of the text.
NodeStore<std::string>& InternedUUIDs() {
  static auto* texts = new NodeStore<std::string>;
  return *texts;
}

}  // namespace

const std::string* InternUUID(std::string_view text) {
  static auto* byText = new std::unordered_map<std::string_view, const std::string*>;
  auto found = byText->find(text);
  if (found != byText->end()) return found->second;
  const std::string* interned = &InternedUUIDs().Emplace(text);
  byText->emplace(*interned, interned);
  return interned;
}

bool IsInternedUUID(const std::string* text) { return NodeStore<std::string>::Find(text) != nullptr; }

std::string GeneratedUUID(uint64_t number) {
  char digits[kGeneratedDigits + 1];
  std::snprintf(digits, sizeof digits, "%012llx", static_cast<unsigned long long>(number));
  return std::string(kGeneratedPrefix) + digits;
}

uint64_t GeneratedUUIDNumber(std::string_view text) {
  if (text.size() != kGeneratedPrefix.size() + kGeneratedDigits || !text.starts_with(kGeneratedPrefix)) return 0;
  uint64_t number = 0;
  for (char c : text.substr(kGeneratedPrefix.size())) {
    int digit = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
    if (digit < 0) return 0;
    number = number * 16 + digit;
  }
  return number;
}

}  // namespace host

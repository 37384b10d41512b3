#include "Uuid.h"

#include <cstdio>
#include <unordered_set>

namespace host {
namespace {

constexpr std::string_view kGeneratedPrefix = "00000000-0000-4000-8000-";
constexpr size_t kGeneratedDigits = 12;

std::unordered_set<const std::string*>& InternedUUIDs() {
  static std::unordered_set<const std::string*> addresses;
  return addresses;
}

}  // namespace

const std::string* InternUUID(std::string_view text) {
  static std::unordered_set<std::string> texts;
  const std::string* interned = &*texts.emplace(text).first;
  InternedUUIDs().insert(interned);
  return interned;
}

bool IsInternedUUID(const std::string* text) { return InternedUUIDs().count(text) != 0; }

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

// UUIDs of art objects. Texts are interned for the process, so a UUID reference handed to a
// plug-in never dangles; generated UUIDs come from a per-document counter and are therefore
// the same from run to run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace host {

// One interned UUID text. A text of up to kInlineBytes (every UUID the host makes) is held in the
// record itself, and records lie side by side in the order they were interned, which is mostly
// document order: reading the UUIDs of a document's objects one after another reads memory in
// order, one cache line an object.
class InternedUUID {
 public:
  explicit InternedUUID(std::string_view text);

  std::string_view text() const { return {long_ ? long_.get() : inline_, size_}; }
  std::string str() const { return std::string(text()); }

 private:
  static constexpr size_t kInlineBytes = 48;

  uint32_t size_;
  char inline_[kInlineBytes];
  std::unique_ptr<char[]> long_;  // a longer text
};

const InternedUUID* InternUUID(std::string_view text);
// Whether the address is one InternUUID handed out.
bool IsInternedUUID(const void* address);

// The generated form: "00000000-0000-4000-8000-" followed by the number as 12 hex digits.
std::string GeneratedUUID(uint64_t number);
// The number of a text in the generated form, or 0 for any other text.
uint64_t GeneratedUUIDNumber(std::string_view text);

}  // namespace host

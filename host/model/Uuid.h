// UUIDs of art objects. Texts are interned for the process, so a UUID reference handed to a
// plug-in never dangles; generated UUIDs come from a per-document counter and are therefore
// the same from run to run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

const std::string* InternUUID(std::string_view text);
// Whether the address is one InternUUID handed out.
bool IsInternedUUID(const std::string* text);

// The generated form: "00000000-0000-4000-8000-" followed by the number as 12 hex digits.
std::string GeneratedUUID(uint64_t number);
// The number of a text in the generated form, or 0 for any other text.
uint64_t GeneratedUUIDNumber(std::string_view text);

}  // namespace host

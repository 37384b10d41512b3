// Base64 (RFC 4648, with padding), for the pixels of raster art in the native format.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host::io {

std::string EncodeBase64(const std::vector<uint8_t>& bytes);
// Nullopt for text that is not padded base64 of the standard alphabet.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text);

}  // namespace host::io

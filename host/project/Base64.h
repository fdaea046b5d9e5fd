#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Bytes as base64 text (RFC 4648, the standard alphabet, padded with "="), and back.
std::string EncodeBase64(const std::vector<uint8_t>& bytes);
// Nothing unless `text` is base64 exactly as EncodeBase64 writes it: no blank, no line break,
// a length that is a multiple of four, "=" only at the end and no bits left over.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text);

#pragma once
// Message authentication and text encoding primitives (on OpenSSL's libcrypto): HMAC-SHA256,
// standard Base64 and URL percent-decoding. Both the account client and the local service sign
// and check requests with these; what they sign is each side's own business.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::crypto {

using Digest256 = std::array<std::uint8_t, 32>;

// HMAC-SHA256 of `value` under `key`; both are raw bytes.
Digest256 HmacSha256(std::string_view key, std::string_view value);

// Standard Base64 (alphabet "+/", '=' padding).
std::string Base64Encode(std::string_view bytes);
// Empty when `text` is not standard padded Base64.
std::optional<std::string> Base64Decode(std::string_view text);

// Percent-decodes text from a URL; a "%" not followed by two hexadecimal digits stays as it is.
std::string PercentDecode(std::string_view text);
// The value of one hexadecimal digit; -1 for any other character.
int HexDigitValue(char c);

// Compares two byte strings in time that depends only on their lengths.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

inline std::string_view AsBytes(const Digest256& digest) {
    return {reinterpret_cast<const char*>(digest.data()), digest.size()};
}

}  // namespace engine::crypto

#pragma once
// Account input checks and the UTF-16 little-endian byte form of texts.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

struct StringUtils {
    // Something without "@" or blanks, "@", and a domain with at least one dot part.
    static bool IsValidEmail(std::string_view email);
    // At least 6 characters and no blank (" "); other white space is allowed.
    static bool IsValidPassword(std::string_view password);
    // Two bytes per 16-bit character, low byte first, no byte-order mark.
    static std::vector<uint8_t> GetBytes(std::string_view str);
    // The reverse of GetBytes. A trailing odd byte is ignored.
    static std::string GetString(std::span<const uint8_t> bytes);
};

}  // namespace vg

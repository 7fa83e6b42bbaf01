#include "ui/extensions/StringUtils.h"

#include "ui/extensions/Utf16.h"

namespace vg {

// The pattern ^[^@\s]+@[^@\s]+(\.[^@\s]+)+$ checked by hand, in one pass over any input: one "@"
// with something before it, no white space, and a domain with a dot that is neither its first
// nor its last character.
bool StringUtils::IsValidEmail(std::string_view email) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    if (email.find_first_of(kWhiteSpace) != std::string_view::npos) return false;
    size_t at = email.find('@');
    if (at == std::string_view::npos || at == 0 || email.find('@', at + 1) != std::string_view::npos)
        return false;
    std::string_view domain = email.substr(at + 1);
    if (domain.size() < 3) return false;
    return domain.substr(1, domain.size() - 2).find('.') != std::string_view::npos;
}

bool StringUtils::IsValidPassword(std::string_view password) {
    return Utf16::Length(password) >= 6 && password.find(' ') == std::string_view::npos;
}

std::vector<uint8_t> StringUtils::GetBytes(std::string_view str) {
    std::u16string units = Utf16::FromUtf8(str);
    std::vector<uint8_t> out;
    out.reserve(units.size() * 2);
    for (char16_t u : units) {
        out.push_back(static_cast<uint8_t>(u & 0xFF));
        out.push_back(static_cast<uint8_t>(u >> 8));
    }
    return out;
}

std::string StringUtils::GetString(std::span<const uint8_t> bytes) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        units += static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    return Utf16::ToUtf8(units);
}

}  // namespace vg

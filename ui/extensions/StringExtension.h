#pragma once
// Text helpers. Lengths count characters (code points) of UTF-8 text, not bytes.

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "ui/extensions/EnumNames.h"

namespace vg {

struct StringExtension {
    // The last tail_length characters, or the whole text when it is not longer.
    static std::string GetEndingCharacters(std::string_view source, size_t tail_length);
    // The first length characters, or the whole text when it is not longer.
    static std::string GetStartingCharacters(std::string_view source, size_t length);
    // Upper-cases the first letter (a one-letter text whole); the rest stays as it is.
    static std::string FirstLetterToUpper(std::string_view str);
    // "dir/name.ext" -> "name" + local time "yyyyMMddHHmmssfff" + ".ext".
    static std::string AppendTimeStamp(std::string_view fileName);
    // XORs every 16-bit character with the low 16 bits of x; applying it twice gives the text back.
    static std::u16string Cypher(std::u16string_view s, int32_t x);

    // The member whose name equals the text exactly (case-sensitive), else the default.
    template <class TEnum>
    static TEnum ToEnum(std::string_view strEnumValue, TEnum defaultValue) {
        try {
            for (const auto& [name, value] : EnumNames<TEnum>::entries)
                if (name == strEnumValue) return value;
        } catch (...) {
        }
        return defaultValue;
    }
};

}  // namespace vg

#pragma once
// Conversions between the UTF-8 text the game keeps and UTF-16 code units. Malformed input
// becomes U+FFFD instead of failing.

#include <cstddef>
#include <string>
#include <string_view>

namespace vg {

struct Utf16 {
    static std::u16string FromUtf8(std::string_view text);
    static std::string ToUtf8(std::u16string_view text);
    // Characters (code points) of UTF-8 text.
    static size_t Length(std::string_view text);
    // The byte offset where the character with this index starts (text size when past the end).
    static size_t ByteOffset(std::string_view text, size_t characterIndex);
};

}  // namespace vg

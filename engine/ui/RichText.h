#pragma once
// Splits a UTF-8 text with markup into characters carrying their style. The tags understood are
// <color=#rrggbb>, <color=#rrggbbaa>, <color=name>, <size=N>, <size=N%>, <b> and their closing
// forms; anything else is shown as written.

#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct StyledChar {
    char32_t codepoint = 0;
    Color32 color;
    int size = 14;
    bool bold = false;
};

class RichText {
public:
    static std::vector<StyledChar> Parse(std::string_view utf8, Color32 baseColor, int baseSize,
                                         bool baseBold, bool richText);
    static std::u32string DecodeUtf8(std::string_view utf8);
    static bool ParseColor(std::string_view value, Color32& out);
    // The text without the tags Parse understands.
    static std::string StripTags(std::string_view utf8);
};

}  // namespace engine

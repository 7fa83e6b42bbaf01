/*
 * Turns marked-up UTF-8 into a flat list of code points, each carrying its own color, size and
 * boldness. Parse cuts the input at each '<', applies the tags it understands to its running style
 * and sends the rest through DecodeUtf8. A tag it can't read stays in the text as typed. StripTags
 * runs the same parser and encodes the characters again, so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace engine {
namespace {
struct NamedColor {
    std::string_view name;
    Color32 color;
};
constexpr NamedColor kNamed[] = {
    {"black", {0, 0, 0, 255}},       {"blue", {0, 0, 255, 255}},          {"brown", {165, 42, 42, 255}},
    {"cyan", {0, 255, 255, 255}},    {"aqua", {0, 255, 255, 255}},        {"darkblue", {0, 0, 160, 255}},
    {"fuchsia", {255, 0, 255, 255}}, {"green", {0, 128, 0, 255}},         {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},  {"lightblue", {173, 216, 230, 255}}, {"lime", {0, 255, 0, 255}},
    {"magenta", {255, 0, 255, 255}}, {"maroon", {128, 0, 0, 255}},        {"navy", {0, 0, 128, 255}},
    {"olive", {128, 128, 0, 255}},   {"orange", {255, 165, 0, 255}},      {"purple", {128, 0, 128, 255}},
    {"red", {255, 0, 0, 255}},       {"silver", {192, 192, 192, 255}},    {"teal", {0, 128, 128, 255}},
    {"white", {255, 255, 255, 255}}, {"yellow", {255, 255, 0, 255}},
};

// The -1 for a character that is no hex digit lets ParseColor reject the whole value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view Unquote(std::string_view v) {
    // Strips one pair of matching quotes; a lone quote or a mismatched pair stays, and the value
    // then fails to parse.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}
}  // namespace

bool RichText::ParseColor(std::string_view value, Color32& out) {
    value = Unquote(value);
    if (!value.empty() && value[0] == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        // Alpha starts opaque, so six digits are enough: #FF8000 gives 255, 128, 0, 255, and eight
        // digits replace the alpha.
        uint8_t ch[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < hex.size(); i += 2) {
            int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) return false;
            ch[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    // Names match in any letter case, as hex digits do.
    std::string name = Lower(value);
    for (auto& n : kNamed)
        if (n.name == name) {
            out = n.color;
            return true;
        }
    return false;
}

std::u32string RichText::DecodeUtf8(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // A bad lead byte, or a sequence cut off by the end of the input, becomes one U+FFFD and
        // uses up one byte, so the loop always advances.
        char32_t cp = 0xFFFD;
        size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6 && i + 1 < s.size()) {
            // For example 0xC3 0xA9 gives (3 << 6) | 0x29 = 0xE9, which is é.
            cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
            len = 2;
        } else if ((c >> 4) == 0xE && i + 2 < s.size()) {
            cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
            len = 3;
        } else if ((c >> 3) == 0x1E && i + 3 < s.size()) {
            cp = ((c & 0x07u) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12) |
                 ((static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
            len = 4;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

std::vector<StyledChar> RichText::Parse(std::string_view utf8, Color32 baseColor, int baseSize, bool baseBold,
                                        bool richText) {
    std::vector<StyledChar> out;
    // The base style stays at the bottom of each stack and end tags never pop it, so back() is
    // valid throughout.
    std::vector<Color32> colors{baseColor};
    std::vector<int> sizes{baseSize};
    // A depth rather than a flag, so in "<b><b>x</b>y" the y is still bold.
    int boldDepth = 0;
    size_t i = 0;
    auto emitText = [&](std::string_view piece) {
        for (char32_t cp : DecodeUtf8(piece))
            out.push_back({cp, colors.back(), sizes.back(), baseBold || boldDepth > 0});
    };
    while (i < utf8.size()) {
        if (richText && utf8[i] == '<') {
            size_t close = utf8.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = utf8.substr(i + 1, close - i - 1);
                bool handled = true;
                if (tag == "b") {
                    ++boldDepth;
                } else if (tag == "/b") {
                    // A stray end tag changes nothing, yet it counts as handled and disappears
                    // from the text.
                    if (boldDepth > 0) --boldDepth;
                } else if (tag == "/color") {
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag == "/size") {
                    if (sizes.size() > 1) sizes.pop_back();
                } else if (tag.starts_with("color=")) {
                    Color32 c;
                    handled = ParseColor(tag.substr(6), c);
                    if (handled) colors.push_back(c);
                } else if (tag.starts_with("size=")) {
                    std::string_view v = Unquote(tag.substr(5));
                    bool percent = !v.empty() && v.back() == '%';
                    // A percentage is taken of the enclosing size, not the base: 50% inside size
                    // 20 gives 10.
                    if (percent) v.remove_suffix(1);
                    float n = 0;
                    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
                    // The number must fill the whole value and be above zero, so "12px" leaves the
                    // tag visible as text.
                    handled = ec == std::errc() && p == v.data() + v.size() && n > 0;
                    if (handled) {
                        float base = static_cast<float>(sizes.back());
                        sizes.push_back(
                            std::max(1, static_cast<int>(std::lround(percent ? base * n / 100.0f : n))));
                    }
                } else {
                    handled = false;
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Searches from i + 1 because the current character may itself be an unhandled '<';
        // starting at i would yield an empty piece and loop forever. In "a<x>b" the pieces are "a"
        // and "<x>b".
        size_t next = richText ? utf8.find('<', i + 1) : std::string_view::npos;
        if (next == std::string_view::npos) next = utf8.size();
        // Cutting at '<' can't split a valid UTF-8 character, as bytes below 0x80 never occur
        // inside a longer sequence.
        emitText(utf8.substr(i, next - i));
        i = next;
    }
    return out;
}

std::string RichText::StripTags(std::string_view utf8) {
    std::string out;
    // The color, size and weight passed here don't affect the result, since only the code points
    // are read.
    for (auto& c : Parse(utf8, {}, 14, false, true)) {
        char32_t cp = c.codepoint;
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            // The reverse of the decoding: 0xE9 becomes 0xC3 0xA9. Bytes that could not be decoded
            // come out as the three bytes of U+FFFD, so broken input isn't returned unchanged.
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace engine

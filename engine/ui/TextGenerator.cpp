/*
 * Lays text out as positioned glyphs. Generate parses the markup into styled characters and picks
 * the font size; Layout then has BreakLines split them into index ranges, measures the lines and
 * places the glyphs. The total height must be known before the first line can be aligned, so
 * measuring and placing are separate passes. Vertical positions grow upwards, and lines are
 * stacked down from the top.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

struct LineRange {
    size_t begin, end;  // characters [begin, end) shown on the line
};

float Advance(Font& font, const StyledChar& c) {
    return font.GetGlyph(c.codepoint, c.size, c.bold).advance;
}

// Walks the characters once, with x as the width since lineStart and lastSpace as the latest place
// to break. With advances of 10 and a width of 35, "ab cd" overflows at c: the line becomes [0, 2)
// and the next one starts at 3. Empty text gives one empty line, and a final newline adds one.
std::vector<LineRange> BreakLines(Font& font, const std::vector<StyledChar>& chars, float maxWidth,
                                  bool wrap) {
    std::vector<LineRange> lines;
    size_t lineStart = 0;
    size_t lastSpace = SIZE_MAX;
    float x = 0;
    size_t i = 0;
    while (i < chars.size()) {
        char32_t cp = chars[i].codepoint;
        if (cp == U'\n') {
            lines.push_back({lineStart, i});
            // The newline itself belongs to neither line.
            lineStart = ++i;
            lastSpace = SIZE_MAX;
            x = 0;
            continue;
        }
        float adv = Advance(font, chars[i]);
        bool isSpace = cp == U' ' || cp == U'\t';
        // Spaces do not cause a break but may hang over the edge. The last condition leaves at
        // least one character on a line; without it, a character wider than the line would be
        // retried forever.
        if (wrap && !isSpace && x + adv > maxWidth + 0.01f && i > lineStart) {
            if (lastSpace != SIZE_MAX && lastSpace >= lineStart) {
                // Break at the last space: it and the spaces around it are not shown.
                size_t end = lastSpace;
                while (end > lineStart &&
                       (chars[end - 1].codepoint == U' ' || chars[end - 1].codepoint == U'\t'))
                    --end;
                lines.push_back({lineStart, end});
                lineStart = lastSpace + 1;
            } else {
                lines.push_back({lineStart, i});  // a word longer than the line is cut
                lineStart = i;
            }
            lastSpace = SIZE_MAX;
            x = 0;
            // The part of the word already passed moves to the new line, so its width is counted
            // again. Character i is then tested afresh, as i has not advanced.
            for (size_t k = lineStart; k < i; ++k) x += Advance(font, chars[k]);
            continue;
        }
        if (isSpace) lastSpace = i;
        x += adv;
        ++i;
    }
    lines.push_back({lineStart, chars.size()});
    return lines;
}

TextLayout Layout(const std::vector<StyledChar>& chars, const TextSettings& s, const UiRect& rect, int size) {
    TextLayout out;
    out.fontSizeUsed = size;
    Font& font = *s.font;
    auto ranges = BreakLines(font, chars, rect.width, s.wrap);
    float y = 0;  // from the top, downwards
    struct Measured {
        LineRange range;
        float width, height, ascent;
    };
    std::vector<Measured> measured;
    for (auto& r : ranges) {
        int maxSize = size;
        float w = 0;
        for (size_t k = r.begin; k < r.end; ++k) {
            maxSize = std::max(maxSize, chars[k].size);
            w += Advance(font, chars[k]);
        }
        // A line with characters takes its own largest size, even one below the base: with base 14
        // and a line wholly at 10, the height is that of 10. An empty line keeps the base size.
        if (r.begin < r.end) {
            maxSize = chars[r.begin].size;
            for (size_t k = r.begin; k < r.end; ++k) maxSize = std::max(maxSize, chars[k].size);
        }
        float h = font.LineHeight(maxSize) * s.lineSpacing;
        // The first line is kept even if it is too tall, so truncation does not leave the result
        // empty. The line that does not fit and those after it are dropped, and the reported size
        // covers the kept lines.
        if (s.truncateVertically && !measured.empty() && y + h > rect.height + 0.01f) break;
        measured.push_back({r, w, h, font.Ascender(maxSize)});
        y += h;
        out.width = std::max(out.width, w);
    }
    out.height = y;
    // Shares out the free height: in a rectangle of 100, text of 40 set to the middle starts 30
    // below the top edge. Text of 140 makes the difference negative and starts 20 above it.
    float top = rect.YMax() - (rect.height - out.height) * AnchorYFromTop(s.alignment);
    float ax = AnchorX(s.alignment);
    float lineTop = top;
    for (size_t li = 0; li < measured.size(); ++li) {
        auto& m = measured[li];
        TextLine line;
        line.width = m.width;
        line.height = m.height;
        line.baseline = lineTop - m.ascent;
        float x = rect.x + (rect.width - m.width) * ax;
        for (size_t k = m.range.begin; k < m.range.end; ++k) {
            const StyledChar& c = chars[k];
            line.text.push_back(c.codepoint);
            const Font::Glyph& g = font.GetGlyph(c.codepoint, c.size, c.bold);
            // Invisible glyphs such as spaces just advance x. When the font has no faces, other
            // characters still get a box on the baseline, as wide as the advance and 0.7 of the
            // size high.
            if (g.visible || (c.codepoint != U' ' && c.codepoint != U'\t' && !font.HasFaces())) {
                TextGlyph tg;
                tg.codepoint = c.codepoint;
                float gw = g.visible ? static_cast<float>(g.width) : g.advance;
                float gh = g.visible ? static_cast<float>(g.height) : static_cast<float>(c.size) * 0.7f;
                float gx = g.visible ? x + static_cast<float>(g.bearingX) : x;
                // The bearing reaches from the baseline up to the glyph's top, and the rectangle
                // needs its bottom: baseline 50, bearing 10 and height 12 give 48, so the glyph
                // hangs 2 below the baseline.
                float gy = g.visible ? line.baseline + static_cast<float>(g.bearingY) - gh : line.baseline;
                tg.rect = {gx, gy, gw, gh};
                tg.uvMin = g.uvMin;
                tg.uvMax = g.uvMax;
                tg.color = c.color;
                tg.size = c.size;
                tg.bold = c.bold;
                tg.line = static_cast<int>(li);
                out.glyphs.push_back(tg);
            }
            x += g.advance;
        }
        out.lines.push_back(std::move(line));
        lineTop -= m.height;
    }
    return out;
}

}  // namespace

TextLayout TextGenerator::Generate(const std::string& text, const TextSettings& settings,
                                   const UiRect& rect) {
    TextSettings s = settings;
    if (!s.font) s.font = Font::Default();
    if (!s.bestFit) {
        auto chars = RichText::Parse(text, s.color, std::max(1, s.fontSize), s.bold, s.richText);
        return Layout(chars, s, rect, std::max(1, s.fontSize));
    }
    // The minimum is limited to the maximum, so the loop below runs at least once: a minimum of 20
    // with a maximum of 12 tries 12.
    int hi = std::max(1, s.bestFitMaxSize), lo = std::clamp(s.bestFitMinSize, 1, hi);
    TextLayout best;
    // Goes down from the largest size and stops at the first that fits; the smallest is taken even
    // if it does not. The text is parsed again for each size, because the characters carry their
    // own sizes.
    for (int size = hi; size >= lo; --size) {
        auto chars = RichText::Parse(text, s.color, size, s.bold, s.richText);
        TextSettings probe = s;
        // Truncation would drop the lines that overflow and make a size that is too large seem to
        // fit.
        probe.truncateVertically = false;
        best = Layout(chars, probe, rect, size);
        bool fits = best.height <= rect.height + 0.01f && best.width <= rect.width + 0.01f;
        if (fits || size == lo) {
            // The probe kept the overflowing lines, so the chosen size is laid out once more with
            // truncation on.
            if (s.truncateVertically) best = Layout(chars, s, rect, size);
            break;
        }
    }
    return best;
}

}  // namespace engine

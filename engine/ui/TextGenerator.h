#pragma once
// Lays a styled text out in a rectangle: lines from hard breaks and word wrap, alignment, and
// optionally the largest size between a minimum and a maximum that fits.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Font;

struct TextSettings {
    std::shared_ptr<Font> font;
    int fontSize = 14;
    bool bold = false;
    Color32 color{0, 0, 0, 255};
    float lineSpacing = 1;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;                 // horizontal overflow: wrap at the rectangle's width
    bool truncateVertically = false;  // drop lines that do not fit the height
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;
};

struct TextGlyph {
    char32_t codepoint = 0;
    UiRect rect;  // in the layout rectangle's space
    Vector2 uvMin{0}, uvMax{0};
    Color32 color;
    int size = 0;
    bool bold = false;
    int line = 0;
};

struct TextLine {
    std::u32string text;
    float width = 0;
    float height = 0;
    float baseline = 0;  // y of the baseline
};

struct TextLayout {
    std::vector<TextGlyph> glyphs;  // visible glyphs only
    std::vector<TextLine> lines;
    int fontSizeUsed = 0;
    float width = 0, height = 0;  // of the laid out block
};

class TextGenerator {
public:
    static TextLayout Generate(const std::string& text, const TextSettings& settings, const UiRect& rect);
};

}  // namespace engine

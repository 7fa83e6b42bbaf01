/*
 * Gathers the component's fields into TextSettings, lets TextGenerator lay the text out, and turns
 * the resulting glyphs into quads. Layout and texture both go through UsedFont, so the glyph
 * coordinates refer to the atlas that is drawn.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::shared_ptr<Font> Text::UsedFont() const {
    return font ? font : Font::Default();
}

TextSettings Text::Settings() const {
    TextSettings s;
    s.font = UsedFont();
    s.fontSize = fontSize;
    s.bold = fontStyle == FontStyle::Bold;
    s.color = color;
    s.lineSpacing = lineSpacing;
    s.richText = supportRichText;
    s.alignment = alignment;
    s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    s.truncateVertically = verticalOverflow == VerticalWrapMode::Truncate;
    s.bestFit = resizeTextForBestFit;
    s.bestFitMinSize = resizeTextMinSize;
    s.bestFitMaxSize = resizeTextMaxSize;
    return s;
}

TextLayout Text::GenerateLayout() const {
    return TextGenerator::Generate(text, Settings(), Rect().GetRect());
}

std::shared_ptr<Texture2D> Text::MainTexture() const {
    return UsedFont()->Atlas();
}

void Text::PopulateMesh(UiMesh& mesh) const {
    TextLayout layout = GenerateLayout();
    for (auto& g : layout.glyphs) {
        // The glyph stores two uv corners, while the quad is given a corner and a size.
        AddRectQuad(mesh, {g.rect.x, g.rect.y, g.rect.width, g.rect.height},
                    {g.uvMin.x, g.uvMin.y, g.uvMax.x - g.uvMin.x, g.uvMax.y - g.uvMin.y}, g.color);
    }
}

float Text::PreferredWidth() const {
    TextSettings s = Settings();
    s.wrap = false;
    // In so large a rectangle best fit would settle on its maximum size and ignore fontSize.
    s.bestFit = false;
    return TextGenerator::Generate(text, s, {0, 0, 1e6f, 1e6f}).width;
}

float Text::PreferredHeight() const {
    TextSettings s = Settings();
    s.bestFit = false;
    // Counts the lines that the current rectangle would cut off. The width stays the current one,
    // as wrapping depends on it.
    s.truncateVertically = false;
    UiRect r = Rect().GetRect();
    r.height = 1e6f;
    return TextGenerator::Generate(text, s, r).height;
}

}  // namespace engine

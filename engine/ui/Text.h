#pragma once
// A text drawn from the font's glyph atlas, with optional markup for colour, size and bold.

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

class Font;

class Text : public Graphic, public ILayoutElement {
public:
    enum class FontStyle { Normal, Bold };
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    Text() { color = Color32{50, 50, 50, 255}; }

    std::string text;
    std::shared_ptr<Font> font;  // none: the default font
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // The layout in the current rectangle.
    TextLayout GenerateLayout() const;

    std::shared_ptr<Texture2D> MainTexture() const override;
    void PopulateMesh(UiMesh& mesh) const override;

    float MinWidth() const override { return 0; }
    float MinHeight() const override { return 0; }
    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    TextSettings Settings() const;
    std::shared_ptr<Font> UsedFont() const;
};

}  // namespace engine

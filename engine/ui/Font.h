#pragma once
// A font family (regular and bold faces) rasterised on demand by FreeType into one shared glyph
// atlas texture, so a whole text draws with one texture. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/math/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Font {
public:
    struct Glyph {
        bool visible = false;  // has pixels in the atlas
        int width = 0, height = 0;
        int bearingX = 0, bearingY = 0;  // from the pen position to the bitmap's top-left
        float advance = 0;
        Vector2 uvMin{0}, uvMax{0};
    };

    // A family from its two files; a missing file leaves the face without glyphs (texts still lay
    // out, with estimated advances) and logs one warning.
    static std::shared_ptr<Font> Load(const std::string& regularPath, const std::string& boldPath);
    // DejaVu Sans from the system's font folder.
    static std::shared_ptr<Font> Default();

    Font(const std::string& regularPath, const std::string& boldPath);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const Glyph& GetGlyph(char32_t codepoint, int pixelSize, bool bold);
    float Ascender(int pixelSize);
    float Descender(int pixelSize);  // negative
    float LineHeight(int pixelSize);
    float Kerning(char32_t left, char32_t right, int pixelSize, bool bold);
    bool HasFaces() const;

    const std::shared_ptr<Texture2D>& Atlas() const { return _atlas; }

private:
    struct Face;
    bool Place(int w, int h, int& x, int& y);

    std::unique_ptr<Face> _regular, _bold;
    std::shared_ptr<Texture2D> _atlas;
    std::map<std::tuple<char32_t, int, bool>, Glyph> _glyphs;
    int _shelfX = 1, _shelfY = 1, _shelfHeight = 0;
};

}  // namespace engine

/*
 * Turns character codes into atlas rectangles and metrics through FreeType. GetGlyph looks in a
 * cache keyed by code, pixel size and weight; on a miss it sizes a face, renders the bitmap, has
 * Place reserve room and copies the coverage into the atlas. A face holds one current size, shared
 * by glyph, metric and kerning calls, so each of them sets the size before reading. Without a
 * usable face, advances and line metrics are estimated from the pixel size.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kAtlasSize = 1024;

// One FreeType library for the process, made on first use.
FT_Library Library() {
    struct Holder {
        FT_Library lib = nullptr;
        Holder() {
            if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
        }
        ~Holder() {
            if (lib) FT_Done_FreeType(lib);
        }
    };
    // Font's constructor reaches this before the static in Default() is complete, so the library
    // is destroyed after that font; its faces must be released while the library still exists.
    static Holder holder;
    return holder.lib;
}
}  // namespace

struct Font::Face {
    FT_Face face = nullptr;
    int size = 0;
    explicit Face(const std::string& path) {
        FT_Library lib = Library();
        if (!lib || FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
            face = nullptr;
            Log::Warning(fmt::format("[Font] Cannot load font file {}", path));
        }
    }
    ~Face() {
        if (face) FT_Done_Face(face);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    // The size is remembered only after FreeType accepts it, so repeated calls for one size cost
    // nothing. Callers clamp to at least 1, so the initial 0 never matches and the first call does
    // set the size.
    bool SetSize(int px) {
        if (!face) return false;
        if (px != size && FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px)) != 0) return false;
        size = px;
        return true;
    }
};

std::shared_ptr<Font> Font::Load(const std::string& regularPath, const std::string& boldPath) {
    // Weak pointers let a family die with its last user; a later Load finds the expired entry and
    // builds the font again.
    static std::map<std::pair<std::string, std::string>, std::weak_ptr<Font>> cache;
    auto key = std::make_pair(regularPath, boldPath);
    if (auto f = cache[key].lock()) return f;
    auto f = std::make_shared<Font>(regularPath, boldPath);
    cache[key] = f;
    return f;
}

std::shared_ptr<Font> Font::Default() {
    // Kept alive for the process: every text without a font of its own shares it.
    static std::shared_ptr<Font> font = Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                             "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    return font;
}

Font::Font(const std::string& regularPath, const std::string& boldPath)
    : _regular(std::make_unique<Face>(regularPath)),
      _bold(std::make_unique<Face>(boldPath)),
      _atlas(std::make_shared<Texture2D>(kAtlasSize, kAtlasSize)) {
    _atlas->name = "FontAtlas";
    // A white texel in the corner, for untextured parts of a text mesh.
    _atlas->SetPixel(0, 0, Color32{255, 255, 255, 255});
}

// Defined here because the header only declares Face, and unique_ptr needs the complete type to
// delete it.
Font::~Font() = default;

bool Font::HasFaces() const {
    return _regular->face != nullptr;
}

// Packs rectangles left to right on shelves, one texel apart. With the shelf at x = 1000, a 30
// wide glyph needs 1031 > 1024, so a new shelf starts above the tallest glyph of the old one.
// Starting at 1 keeps the white corner texel free.
bool Font::Place(int w, int h, int& x, int& y) {
    if (w + 2 > kAtlasSize || h + 2 > kAtlasSize) return false;
    if (_shelfX + w + 1 > kAtlasSize) {
        _shelfX = 1;
        _shelfY += _shelfHeight + 1;
        _shelfHeight = 0;
    }
    if (_shelfY + h + 1 > kAtlasSize) return false;
    x = _shelfX;
    y = _shelfY;
    _shelfX += w + 1;
    _shelfHeight = std::max(_shelfHeight, h);
    return true;
}

const Font::Glyph& Font::GetGlyph(char32_t codepoint, int pixelSize, bool bold) {
    pixelSize = std::max(1, pixelSize);
    auto key = std::make_tuple(codepoint, pixelSize, bold);
    // References handed out stay valid as the cache grows, since std::map does not move its
    // entries. Failed glyphs are cached too, so they are not rendered again.
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    Glyph g;
    g.advance = static_cast<float>(pixelSize) * 0.5f;
    Face& face = bold && _bold->face ? *_bold : *_regular;
    if (face.SetSize(pixelSize) && FT_Load_Char(face.face, codepoint, FT_LOAD_RENDER) == 0) {
        FT_GlyphSlot slot = face.face->glyph;
        // FreeType gives advances in 1/64 pixel: 640 means 10 pixels.
        g.advance = static_cast<float>(slot->advance.x) / 64.0f;
        g.width = static_cast<int>(slot->bitmap.width);
        g.height = static_cast<int>(slot->bitmap.rows);
        g.bearingX = slot->bitmap_left;
        g.bearingY = slot->bitmap_top;
        int ax = 0, ay = 0;
        // A space has no bitmap: it keeps its advance but stays invisible and takes no atlas room.
        if (g.width > 0 && g.height > 0) {
            if (Place(g.width, g.height, ax, ay)) {
                // The atlas keeps row 0 at the bottom; FreeType's row 0 is the top.
                for (int row = 0; row < g.height; ++row)
                    for (int col = 0; col < g.width; ++col) {
                        uint8_t a = slot->bitmap.buffer[row * slot->bitmap.pitch + col];
                        _atlas->SetPixel(ax + col, ay + g.height - 1 - row, Color32{255, 255, 255, a});
                    }
                _atlas->MarkChanged();
                g.visible = true;
                g.uvMin = {static_cast<float>(ax) / kAtlasSize, static_cast<float>(ay) / kAtlasSize};
                g.uvMax = {static_cast<float>(ax + g.width) / kAtlasSize,
                           static_cast<float>(ay + g.height) / kAtlasSize};
            } else {
                Log::Warning("[Font] The glyph atlas is full");
            }
        }
    }
    return _glyphs.emplace(key, g).first->second;
}

float Font::Ascender(int pixelSize) {
    if (_regular->SetSize(std::max(1, pixelSize)))
        return static_cast<float>(_regular->face->size->metrics.ascender) / 64.0f;
    return static_cast<float>(pixelSize) * 0.8f;
}

float Font::Descender(int pixelSize) {
    if (_regular->SetSize(std::max(1, pixelSize)))
        return static_cast<float>(_regular->face->size->metrics.descender) / 64.0f;
    return static_cast<float>(pixelSize) * -0.2f;
}

float Font::LineHeight(int pixelSize) {
    if (_regular->SetSize(std::max(1, pixelSize)))
        return static_cast<float>(_regular->face->size->metrics.height) / 64.0f;
    return static_cast<float>(pixelSize) * 1.15f;
}

// Picks the face by the same rule as GetGlyph, so the pair distance belongs to the glyphs drawn. A
// face without kerning data gives 0.
float Font::Kerning(char32_t left, char32_t right, int pixelSize, bool bold) {
    Face& face = bold && _bold->face ? *_bold : *_regular;
    if (!face.SetSize(std::max(1, pixelSize)) || !FT_HAS_KERNING(face.face)) return 0;
    FT_Vector k{};
    FT_Get_Kerning(face.face, FT_Get_Char_Index(face.face, left), FT_Get_Char_Index(face.face, right),
                   FT_KERNING_DEFAULT, &k);
    return static_cast<float>(k.x) / 64.0f;
}

}  // namespace engine

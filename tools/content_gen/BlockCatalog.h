#pragma once
// Every block kind a theme offers: draws the theme's 16x16-tile atlas and icons, and writes
// the block list record whose face tiles point into that atlas.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/content_gen/Canvas.h"
#include "tools/content_gen/ThemePalette.h"

namespace content {

class BlockCatalog {
public:
    static constexpr int TilesPerRow = 16;

    explicit BlockCatalog(const ThemePalette& palette);

    // Writes "<title>Atlas.png", "<title>Blocks.json" and "Icons/<title>_Icon_<kind>.png".
    bool Write(const std::string& folder, std::string& error) const;
    // The same under another title, with only the kinds `keep` takes in the list.
    bool WriteAs(const std::string& folder, const std::string& title, const std::function<bool(uint8_t)>& keep,
                 std::string& error) const;
    const Canvas& Atlas() const { return _atlas; }
    // The tiles a kind's faces wear (top, bottom, front, back, left, right); nulls for a kind
    // the theme does not have.
    std::array<const Canvas*, 6> FaceTiles(uint8_t type) const;

private:
    struct Kind {
        uint8_t type;
        std::string name;
        // top, bottom, front, back, left, right
        std::array<int, 6> tiles{};
        int iconTile = -1;  // -1: not offered to the player
        std::array<float, 4> emissive{0, 0, 0, 0};
        std::string model;
        std::vector<std::array<int, 3>> modelFill;
        bool indestructible = false;
    };

    int AddTile(const std::string& name, const Canvas& tile);
    int Tile(const std::string& name) const { return _tileIndex.at(name); }
    void AddKind(uint8_t type, const std::string& name, const std::string& top, const std::string& bottom,
                 const std::string& side, bool offered = true);
    void PaintTiles();
    void AddKinds();

    ThemePalette _palette;
    Canvas _atlas;
    std::map<std::string, int> _tileIndex;
    std::vector<Canvas> _tiles;
    std::vector<Kind> _kinds;
};

}  // namespace content

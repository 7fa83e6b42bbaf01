/*
 * Builds a theme's block kinds in memory and writes them out on request. Construction paints named
 * tiles, adds the kinds that refer to them by name, then copies the tiles into the atlas. A tile's
 * index is its position in `_tiles`, and that one number also gives its atlas cell, its UV and its
 * particle frame. Writing only reads this state, so one catalogue can be written several times
 * under different titles and with different selections of kinds.
 */
#include "tools/content_gen/BlockCatalog.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tools/content_gen/TileArt.h"
#include "vocabulary/BlockType.h"
#include "world/BlockTypes.h"
#include "world/data/BlockTypeNames.h"

namespace content {

namespace {

// Gives the enumeration name for a raw id. It ends up in "_type", in icon file names and in the
// "_name" of premium kinds, so those change if the enumeration's names do.
std::string KindName(uint8_t type) {
    return std::string(vg::BlockTypeNames::Name(vg::BlockType(type)));
}

// A run of `count` consecutive ids starting at `first`: {111, 4, ...} covers 111 to 114 and the
// next family starts at 115. The runs must not overlap, since FaceTiles stops at the first kind
// with a matching id. `model` also serves as the kind's readable name and as the end of its icon
// tile's name.
struct Family {
    uint8_t first;
    int count;
    int art;  // TileArt::FurnitureIcon family
    const char* model;
    bool tall;  // fills the cell above
};

// The furniture kinds come in families of orientations; only the first one is offered, the
// placement turns it to face the player.
constexpr Family kFurniture[] = {
    {111, 4, 0, "Door", true},       {115, 4, 0, "MedievalDoor", true},    {119, 4, 1, "Window", false},
    {123, 4, 2, "Table", false},     {127, 4, 3, "Chair", false},          {131, 4, 4, "Bed", false},
    {135, 2, 5, "Vase1", false},     {137, 2, 15, "Vase2", false},         {139, 2, 25, "Vase3", false},
    {141, 4, 10, "MetalDoor", true}, {145, 4, 1, "MedievalWindow", false}, {149, 2, 2, "SmallTable", false},
    {151, 4, 6, "TV", false},        {155, 4, 7, "Radio", false},          {159, 4, 4, "BunkBed", true},
    {163, 4, 8, "Manhole", false},   {167, 4, 14, "BedB", false},          {171, 4, 24, "BunkBedB", true},
    {175, 1, 9, "Star", false},
};

}  // namespace

// Tiles come before kinds because Tile() throws std::out_of_range for a name that has not been
// painted yet.
BlockCatalog::BlockCatalog(const ThemePalette& palette)
    : _palette(palette), _atlas(TilesPerRow * TileArt::Size, TilesPerRow * TileArt::Size) {
    PaintTiles();
    AddKinds();
    // Cells fill row by row from the top left: tile 17 lands in column 1, row 1. WriteAs derives
    // its UVs from the same layout, so the two must change together.
    for (size_t i = 0; i < _tiles.size(); ++i)
        _atlas.Paste(_tiles[i], int(i % TilesPerRow) * TileArt::Size, int(i / TilesPerRow) * TileArt::Size);
}

// Returns the new tile's index. A repeated name would take another cell and point the name at the
// newer tile, while kinds added earlier keep the old index. The atlas holds 16 * 16 = 256 tiles;
// PaintTiles uses 34 + 53 + 19 + 19 = 125 of them.
int BlockCatalog::AddTile(const std::string& name, const Canvas& tile) {
    if (_tiles.size() >= size_t(TilesPerRow * TilesPerRow)) throw std::runtime_error("the atlas is full");
    // Taken before the push, so the size is exactly the position the new tile will get.
    _tileIndex[name] = int(_tiles.size());
    _tiles.push_back(tile);
    return int(_tiles.size()) - 1;
}

// The order of the calls fixes the indices. The first tile, "grass_top", gets index 0, which
// AddKind also uses for faces without a tile name. Tiles that take a seed add their own offset to
// the theme's, so two tiles painted by the same function get different seeds.
void BlockCatalog::PaintTiles() {
    const auto& p = _palette;
    const uint64_t s = p.seed;
    Rgba mortar{200, 195, 185, 255};
    AddTile("grass_top", TileArt::GrassTop(p));
    AddTile("grass_side", TileArt::GrassSide(p));
    AddTile("dirt", TileArt::Dirt(p));
    AddTile("stone", TileArt::Stone(p.stone, s + 10));
    AddTile("lava", TileArt::Lava(s + 11));
    AddTile("sand", TileArt::Noise(p.sand, 0.06f, s + 12));
    AddTile("log_top", TileArt::LogTop(p));
    AddTile("log_side", TileArt::LogSide(p));
    AddTile("brick_a", TileArt::Bricks(p.brickA, mortar, s + 13));
    AddTile("brick_b", TileArt::Bricks(p.brickB, Shade(p.brickB, 0.6f), s + 14));
    // The two mixed bricks are made from finished tiles, so "brick_a" and "brick_b" must already
    // be in `_tiles`.
    AddTile("brick_ab", TileArt::Halves(_tiles[size_t(Tile("brick_a"))], _tiles[size_t(Tile("brick_b"))]));
    AddTile("brick_ba", TileArt::Halves(_tiles[size_t(Tile("brick_b"))], _tiles[size_t(Tile("brick_a"))]));
    // Snowy themes use a fixed pale green for the plants instead of the palette's grass colour.
    AddTile("tall_grass", TileArt::TallGrass(p.snowy ? Rgba{150, 170, 150, 255} : p.grass, s + 15));
    AddTile("flowers", TileArt::Flowers(p.snowy ? Rgba{150, 170, 150, 255} : p.grass, p.flower, s + 16));
    AddTile("bush", TileArt::Bush(p.leaves, s + 17));
    AddTile("mushroom", TileArt::Mushroom({200, 40, 40, 255}));
    AddTile("hard_stone", TileArt::Stone({70, 72, 84, 255}, s + 18));
    AddTile("planks", TileArt::Planks(p.wood, s + 19));
    AddTile("cobble", TileArt::Cobble(p.stone, s + 20));
    AddTile("glass", TileArt::Glass());
    AddTile("leaves", TileArt::Leaves(p.leaves, s + 21, 0.22f));
    AddTile("grate", TileArt::Grate({120, 120, 130, 255}));
    AddTile("pine", TileArt::Leaves(Shade(p.leaves, 0.7f), s + 22, 0.15f));
    AddTile("snow", TileArt::Noise({240, 245, 252, 255}, 0.03f, s + 23));
    AddTile("ice", TileArt::Noise({160, 200, 240, 255}, 0.05f, s + 24));
    AddTile("gravel", TileArt::Cobble({135, 125, 120, 255}, s + 25));
    AddTile("clay", TileArt::Noise({160, 165, 180, 255}, 0.04f, s + 26));
    AddTile("sandstone", TileArt::Bricks(Shade(p.sand, 0.95f), Shade(p.sand, 0.8f), s + 27));
    AddTile("bookshelf", TileArt::Bookshelf(p.wood, s + 28));
    AddTile("marble", TileArt::Noise({235, 232, 228, 255}, 0.03f, s + 29));
    AddTile("obsidian", TileArt::Noise({40, 30, 60, 255}, 0.1f, s + 30));
    AddTile("water", TileArt::Water(p.water, s + 31));
    AddTile("lamp", TileArt::Lamp({255, 200, 90, 255}));
    AddTile("light", TileArt::Noise({255, 250, 220, 255}, 0.02f, s + 32));
    // Multiplying by 100 leaves room for the 53 numbers of a theme: seed 2 uses 200 to 252 and
    // seed 3 uses 300 to 352, with no overlap.
    for (int i = 0; i < 53; ++i)
        AddTile("premium_" + std::to_string(i), TileArt::Premium(s * 100 + uint64_t(i), i == 52));
    for (int i = 0; i < 19; ++i) {
        // Wool colours walk round the colour wheel.
        float h = i / 19.0f;
        // Each channel is a sine wave shifted by about a third of a turn. The values stay within
        // 127 ± 120, that is 7 to 247, so the casts cannot overflow. For i = 0 the colour is (127,
        // 232, 25). Dividing by 19, not 18, keeps the last wool from repeating the first.
        Rgba c = Shade(Rgba{uint8_t(127 + 120 * std::sin(6.283f * h)),
                            uint8_t(127 + 120 * std::sin(6.283f * (h + 0.33f))),
                            uint8_t(127 + 120 * std::sin(6.283f * (h + 0.66f))), 255},
                       1.0f);
        AddTile("wool_" + std::to_string(i), TileArt::Wool(c, s + 40 + uint64_t(i)));
    }
    // One icon tile per family; all its orientations share it.
    for (const auto& f : kFurniture)
        AddTile(std::string("icon_") + f.model, TileArt::FurnitureIcon(f.art, s + f.first));
}

// The four upright faces share `side`, which is also the icon of an offered kind. Grass, with top
// 0, bottom 2 and side 1, gets tiles {0, 2, 1, 1, 1, 1}. Anything else, such as glow or model, is
// set by the caller on `_kinds.back()` straight afterwards, before another kind is added.
void BlockCatalog::AddKind(uint8_t type, const std::string& name, const std::string& top,
                           const std::string& bottom, const std::string& side, bool offered) {
    Kind k;
    k.type = type;
    k.name = name;
    // An empty name falls back to tile 0, so even Air has valid indices for the UVs.
    int t = top.empty() ? 0 : Tile(top), b = bottom.empty() ? 0 : Tile(bottom),
        sd = side.empty() ? 0 : Tile(side);
    k.tiles = {t, b, sd, sd, sd, sd};
    if (offered) k.iconTile = sd;
    _kinds.push_back(std::move(k));
}

// The order here is the order of the written list. Ids are given by hand or as a base plus a loop
// index, and nothing checks for repeats, so a longer loop must not run into the next range.
void BlockCatalog::AddKinds() {
    const bool snowy = _palette.snowy;
    AddKind(252, "Air", "", "", "", false);
    AddKind(253, "Height", "", "", "", false);
    AddKind(0, snowy ? "Snowy Grass" : "Grass", "grass_top", "dirt", "grass_side");
    AddKind(1, "Stone", "stone", "stone", "stone");
    AddKind(2, "Dirt", "dirt", "dirt", "dirt");
    AddKind(3, "Lava", "lava", "lava", "lava");
    _kinds.back().emissive = {0.9f, 0.45f, 0.1f, 1};
    AddKind(4, "Sand", "sand", "sand", "sand");
    AddKind(5, "Wood Log", "log_top", "log_top", "log_side");
    AddKind(6, "Red Bricks", "brick_a", "brick_a", "brick_a");
    AddKind(7, "Tall Grass", "tall_grass", "tall_grass", "tall_grass");
    AddKind(8, "Flowers", "flowers", "flowers", "flowers");
    AddKind(9, "Bush", "bush", "bush", "bush");
    AddKind(10, "Mushroom", "mushroom", "mushroom", "mushroom");
    AddKind(11, "Hard Stone", "hard_stone", "hard_stone", "hard_stone");
    AddKind(12, "Stone Bricks", "brick_b", "brick_b", "brick_b");
    AddKind(13, "Planks", "planks", "planks", "planks");
    AddKind(14, "Cobblestone", "cobble", "cobble", "cobble");
    AddKind(15, "Glass", "glass", "glass", "glass");
    AddKind(16, "Leaves", "leaves", "leaves", "leaves");
    AddKind(17, "Grate", "grate", "grate", "grate");
    AddKind(18, "Pine Needles", "pine", "pine", "pine");
    const char* extra[] = {"snow", "ice", "gravel", "clay", "sandstone", "bookshelf", "marble", "obsidian"};
    const char* extraNames[] = {"Snow",      "Ice",       "Gravel", "Clay",
                                "Sandstone", "Bookshelf", "Marble", "Obsidian"};
    // Ids 19 to 26, just below the premium range. The count must match both arrays above.
    for (int i = 0; i < 8; ++i) {
        // Bookshelves have plank tops.
        std::string top = std::string(extra[i]) == "bookshelf" ? "planks" : extra[i];
        AddKind(uint8_t(19 + i), extraNames[i], top, top, extra[i]);
    }
    // Ids 27 to 79. The count must match the tiles painted in PaintTiles, or the lookup throws.
    // Names count from 1 while tiles count from 0.
    for (int i = 0; i < 53; ++i) {
        std::string tile = "premium_" + std::to_string(i);
        AddKind(uint8_t(27 + i), "Premium Block " + std::to_string(i + 1), tile, tile, tile);
    }
    AddKind(80, "Red Bricks Top Half", "brick_a", "brick_a", "brick_a");
    AddKind(81, "Red Bricks Bottom Half", "brick_a", "brick_a", "brick_a");
    AddKind(82, "Stone Bricks Top Half", "brick_b", "brick_b", "brick_b");
    AddKind(83, "Stone Bricks Bottom Half", "brick_b", "brick_b", "brick_b");
    // The two combined halves: bottom half of one brick, top half of the other.
    AddKind(84, "Red And Stone Bricks", "brick_b", "brick_a", "brick_ab", false);
    AddKind(85, "Stone And Red Bricks", "brick_a", "brick_b", "brick_ba", false);
    // Ids 91 to 109, ending just below Model Fill at 110.
    for (int i = 0; i < 19; ++i) {
        std::string tile = "wool_" + std::to_string(i);
        AddKind(uint8_t(91 + i), "Wool " + std::to_string(i + 1), tile, tile, tile);
    }
    AddKind(110, "Model Fill", "", "", "", false);
    for (const auto& f : kFurniture)
        for (int i = 0; i < f.count; ++i) {
            std::string icon = std::string("icon_") + f.model;
            // Each orientation is a kind of its own with the same name, tile and model. For Door,
            // 111 gets an icon and 112 to 114 do not.
            AddKind(uint8_t(f.first + i), f.model, icon, icon, icon, i == 0);
            _kinds.back().model = f.model;
            if (f.tall) _kinds.back().modelFill = {{0, 1, 0}};
        }
    // Ids 245 to 248. Unlike the furniture, it is the last one that is offered.
    for (int i = 0; i < 4; ++i)
        AddKind(uint8_t(245 + i), "Water Fountain", "water", "water", "water", i == 3);
    AddKind(249, "Lamp", "lamp", "lamp", "lamp");
    _kinds.back().emissive = {1.0f, 0.85f, 0.55f, 1};
    _kinds.back().model = "LampGlow";  // the warm shell that glows round it
    AddKind(250, "Water", "water", "water", "water");
    AddKind(251, "Light", "light", "light", "light", false);
    _kinds.back().emissive = {1.0f, 0.95f, 0.8f, 1};
}

// The pointers lead into `_tiles`, which does not grow after construction, so they hold as long as
// the catalogue does. Kinds without tile names, such as Air, return tile 0 six times rather than
// nulls.
std::array<const Canvas*, 6> BlockCatalog::FaceTiles(uint8_t type) const {
    std::array<const Canvas*, 6> faces{};
    for (const auto& k : _kinds)
        if (k.type == type) {
            for (size_t f = 0; f < 6; ++f) faces[f] = &_tiles[size_t(k.tiles[f])];
            break;
        }
    return faces;
}

bool BlockCatalog::Write(const std::string& folder, std::string& error) const {
    return WriteAs(folder, _palette.title, [](uint8_t) { return true; }, error);
}

// Writes the atlas, then the icons, then the list, and stops at the first failure, leaving files
// already written in place. The atlas is written whole whatever `keep` drops, so the tile indices
// and UVs stay valid.
bool BlockCatalog::WriteAs(const std::string& folder, const std::string& title,
                           const std::function<bool(uint8_t)>& keep, std::string& error) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Creates `folder` itself too when it is missing.
    fs::create_directories(fs::path(folder) / "Icons", ec);
    if (ec) {
        error = "cannot create " + folder + ": " + ec.message();
        return false;
    }
    if (!_atlas.WritePng(folder + "/" + title + "Atlas.png")) {
        error = "cannot write the atlas";
        return false;
    }
    // Tile 17 is column 1, row 1 from the top, which gives (1/16, 14/16) = (0.0625, 0.875); tile 0
    // gives (0, 0.9375). The divisor 16.0 must equal TilesPerRow.
    auto uv = [](int tile) {
        const int col = tile % TilesPerRow, rowFromTop = tile / TilesPerRow;
        // Tiles are named by their lower-left corner; textures count rows from the bottom.
        return nlohmann::json::array({col / 16.0, (TilesPerRow - 1 - rowFromTop) / 16.0});
    };
    // Made an array explicitly so that a `keep` that takes nothing writes [] and not null.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& k : _kinds) {
        if (!keep(k.type)) continue;
        // A premium kind is named by its id in the backend inventory (its enumeration name); the
        // others by their readable name, which the daily quests name in lower case ("stone").
        const bool premium = vg::BlockTypes::IsPremiumBlock(vg::BlockType(k.type));
        // The UVs follow the face order of Kind::tiles. The particle frame is the front face's
        // plain tile index, not a UV.
        nlohmann::json base = {{"_name", premium ? KindName(k.type) : k.name},
                               {"_textureTopUV", uv(k.tiles[0])},
                               {"_textureBottomUV", uv(k.tiles[1])},
                               {"_textureFrontUV", uv(k.tiles[2])},
                               {"_textureBackUV", uv(k.tiles[3])},
                               {"_textureLeftUV", uv(k.tiles[4])},
                               {"_textureRightUV", uv(k.tiles[5])},
                               {"_destroyParticleFrame", k.tiles[2]},
                               {"_emissiveColor", k.emissive},
                               {"_indestructible", k.indestructible}};
        // The two model keys are left out altogether for kinds without a model or extra cells.
        if (!k.model.empty()) base["_model"] = k.model;
        if (!k.modelFill.empty()) base["_modelFill"] = k.modelFill;
        nlohmann::json item = {{"EditorOnlyName", k.name}, {"_type", KindName(k.type)}, {"_blockBase", base}};
        if (k.iconTile >= 0) {
            // Named after the theme too: lookups by name alone take the first bundle that has it.
            const std::string icon = title + "_Icon_" + KindName(k.type) + ".png";
            item["_icon"] = icon;
            // Only kept and offered kinds reach this, so a dropped kind writes no icon.
            if (!_tiles[size_t(k.iconTile)].Scaled(2).WritePng(folder + "/Icons/" + icon)) {
                error = "cannot write " + icon;
                return false;
            }
        }
        list.push_back(std::move(item));
    }
    nlohmann::json record = {{"$type", "BlockBaseList"}, {"_list", list}};
    std::ofstream out(folder + "/" + title + "Blocks.json");
    out << record.dump(1) << '\n';
    // A failed stream stays failed, so this one test also covers a file that did not open.
    if (!out) {
        error = "cannot write the block list";
        return false;
    }
    return true;
}

}  // namespace content

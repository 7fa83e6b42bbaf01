/*
 * Builds a theme from JSON in three layers: the theme record loads its block list and materials by
 * reference, the list reader makes one item per entry, and each item's configuration is either
 * read inline by the BlockBase reader or loaded as a referenced asset. Bad values throw, and the
 * list reader adds the entry's index to the message.
 */
#include "world/data/ThemeDataJson.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "assets/media/JsonValues.h"
#include "assets/media/ReferencedAsset.h"
#include "world/data/BlockTypeNames.h"

namespace vg {

namespace {

// A missing member gives an empty list. Each entry must hold exactly three JSON integers, so [1,
// 0, 2] is read but [1.0, 0, 2] is refused, because 1.0 parses as a floating-point number.
std::vector<Vector3i> Offsets(const nlohmann::json& j, const char* member) {
    std::vector<Vector3i> out;
    auto it = j.find(member);
    if (it == j.end()) return out;
    if (!it->is_array()) throw std::runtime_error(std::string("\"") + member + "\" must be an array");
    for (const auto& v : *it) {
        if (!v.is_array() || v.size() != 3 || !v[0].is_number_integer() || !v[1].is_number_integer() ||
            !v[2].is_number_integer())
            throw std::runtime_error(std::string("\"") + member +
                                     "\" holds an offset that is not three integers");
        const std::string what = std::string("an offset of \"") + member + "\"";
        auto at = [&](size_t i) { return int32_t(IntegerFromJson(v[i], INT32_MIN, INT32_MAX, what)); };
        out.emplace_back(at(0), at(1), at(2));
    }
    return out;
}

// Tiles are lower-left corners of a 16x16 grid: anything else would sample across tiles.
engine::Vector2 Tile(const nlohmann::json& j, const char* member) {
    // A missing member yields (0, 0), which is also the corner of a real tile, so callers cannot
    // tell the two apart.
    auto it = j.find(member);
    if (it == j.end()) return engine::Vector2(0);
    auto uv = Vector2FromJson(*it);
    // One tile spans 1/16 = 0.0625, so the largest corner is 0.9375; beyond it the tile would
    // reach past the atlas edge. The 1e-5 lets a corner through that float rounding has pushed
    // slightly above that.
    if (uv.x < 0 || uv.y < 0 || uv.x > 1 - 0.0625f + 1e-5f || uv.y > 1 - 0.0625f + 1e-5f)
        throw std::runtime_error(std::string("\"") + member + "\" lies outside the atlas");
    return uv;
}

// A name must be known to BlockTypeNames, but a number is only held to 0..255 and may therefore
// give a BlockType that has no name.
BlockType TypeOf(const nlohmann::json& value) {
    if (value.is_string()) {
        auto type = BlockTypeNames::Parse(value.get<std::string>());
        if (!type) throw std::runtime_error("unknown block kind \"" + value.get<std::string>() + "\"");
        return *type;
    }
    if (value.is_number_integer()) return BlockType(uint8_t(IntegerFromJson(value, 0, 255, "block kind")));
    throw std::runtime_error("\"_type\" must be a kind name or a number");
}

}  // namespace

// Apart from the emissive colour, a member left out resets its field instead of keeping it, so
// reading into a filled BlockBase does not merge the two.
void from_json(const nlohmann::json& j, BlockBase& base) {
    base.name = j.value("_name", std::string());
    base.textureBottomUV = Tile(j, "_textureBottomUV");
    base.textureTopUV = Tile(j, "_textureTopUV");
    base.textureLeftUV = Tile(j, "_textureLeftUV");
    base.textureRightUV = Tile(j, "_textureRightUV");
    base.textureFrontUV = Tile(j, "_textureFrontUV");
    base.textureBackUV = Tile(j, "_textureBackUV");
    base.createParticle = j.value("_createParticle", std::string());
    base.destroyParticle = j.value("_destroyParticle", std::string());
    base.destroyParticleFrame = j.value("_destroyParticleFrame", 0.0f);
    base.model = j.value("_model", std::string());
    base.modelFill = Offsets(j, "_modelFill");
    base.modelPlacements = Offsets(j, "_modelPlacements");
    base.cannotAttachBlocks = j.value("_cannotAttachBlocks", false);
    base.indestructible = j.value("_indestructible", false);
    if (auto it = j.find("_emissiveColor"); it != j.end()) base.emissiveColor = ColorFromJson(*it);
}

// Entries are appended in record order to whatever the list already holds, and a kind that appears
// twice is kept twice.
void from_json(const nlohmann::json& j, BlockBaseList& list) {
    const auto& items = j.at("_list");
    if (!items.is_array()) throw std::runtime_error("\"_list\" must be an array");
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        BlockBaseListItem out;
        // The index tells which entry failed: an unknown kind in the third one is reported as
        // "_list[2]: unknown block kind ...".
        try {
            out.EditorOnlyName = item.value("EditorOnlyName", std::string());
            out.type = TypeOf(item.at("_type"));
            const auto& base = item.at("_blockBase");
            // The loader finds the member by name, so it gets the whole item and not the reference
            // object.
            if (base.is_object() && base.contains("$ref")) {
                out.blockBase = LoadReferencedAsset<BlockBase>(item, "_blockBase", true);
            } else {
                if (!base.is_object()) throw std::runtime_error("\"_blockBase\" must be an object");
                out.blockBase = std::make_shared<BlockBase>();
                from_json(base, *out.blockBase);
            }
            out.icon = item.value("_icon", std::string());
        } catch (const std::exception& e) {
            throw std::runtime_error("_list[" + std::to_string(i) + "]: " + e.what());
        }
        // Reached only once the item is complete, so a throw leaves the earlier entries in the
        // list but never a half-read one.
        list.list.push_back(std::move(out));
    }
}

// Each pointer is replaced as soon as its load returns; a throw partway leaves the theme with new
// assets beside its previous ones.
void from_json(const nlohmann::json& j, ThemeData& theme) {
    theme.blockBaseListAsset = LoadReferencedAsset<BlockBaseList>(j, "_blockBaseListAsset", true);
    theme.opaqueMaterialAsset = LoadReferencedAsset<engine::Material>(j, "_opaqueMaterialAsset", true);
    theme.transparentMaterialAsset =
        LoadReferencedAsset<engine::Material>(j, "_transparentMaterialAsset", true);
    theme.cutoutMaterialAsset = LoadReferencedAsset<engine::Material>(j, "_cutoutMaterialAsset", true);
    theme.particlesMaterialAsset = LoadReferencedAsset<engine::Material>(j, "_particlesMaterialAsset");
}

}  // namespace vg

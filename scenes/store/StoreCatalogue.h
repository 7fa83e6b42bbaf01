#pragma once
// What the store sells and how it reaches the player data and the backend: the configured
// products (characters, tools, block packs with their looks) joined with the item board's prices
// and offers, installed as the store's services.

#include <memory>
#include <string>
#include <vector>

#include "economy/store/StoreServices.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace vg {

struct StoreCatalogue {
    // Fills the store's services from the backend manager, the player data and the products.
    static void Install();
    static void Uninstall();

    // The configured products, before the board is applied.
    static std::vector<StoreCharacterProduct> ConfiguredCharacters();
    static std::vector<StoreToolProduct> ConfiguredTools();
    static std::vector<StoreBlocksPackProduct> ConfiguredBlocksPacks();

    // A card picture drawn from code: a rounded tile of `color` with a lighter centre.
    static std::shared_ptr<engine::Sprite> Card(engine::Color32 color);
    // A premium block by name ("PremiumBlock_<n>"): its icon and its tile on the atlas.
    static StoreBlockItem PremiumBlock(const std::string& blockName);
    // The atlas of the premium blocks (16 by 16 tiles, tile i the i-th premium block).
    static std::shared_ptr<engine::Texture2D> PremiumAtlas();
};

}  // namespace vg

#pragma once
// How the store reaches the rest of the game, installed as its services: the goods of the
// products database (with the looks the store draws for them: card pictures, the premium
// blocks' atlas, the tools' models and demo clips), the player data and the backend manager.

#include <memory>
#include <string>
#include <vector>

#include "economy/store/StoreServices.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace vg {

class CharacterSoftCurrencyProduct;

struct StoreCatalogue {
    // Fills the store's services from the backend manager, the player data and the products.
    static void Install();
    static void Uninstall();

    // A card picture drawn from code: a rounded tile of `color` with a lighter centre.
    static std::shared_ptr<engine::Sprite> Card(engine::Color32 color);
    // A character's picture on its store card: the one the content generator drew of its model,
    // or, logged, a plain card when the bundle has none.
    static std::shared_ptr<engine::Sprite> CharacterThumb(const CharacterSoftCurrencyProduct& product);
    // A premium block by name ("PremiumBlock_<n>"): its icon and its tiles on the atlas, as the
    // content generator drew them into the windows bundle; plain coloured tiles, logged, when the
    // bundle has none.
    static StoreBlockItem PremiumBlock(const std::string& blockName);
    // The plain stand-in atlas (16 by 16 tiles, tile i the i-th premium block).
    static std::shared_ptr<engine::Texture2D> PremiumAtlas();
};

}  // namespace vg

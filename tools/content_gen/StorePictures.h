#pragma once
// The pictures on the store's cards: every character and every tool drawn from its own model, and
// every block pack the backend's catalogue sells as a cube of its blocks wearing the theme's
// tiles. Square, transparent round the subject, written as "StoreThumb_<character id>.png",
// "StoreThumb_<tool id>.png" and "StoreThumb_<pack offer id>.png". Beside them the premium blocks
// the packs' pages show on their spinning cube: "StoreAtlas.png", the theme's atlas, and
// "StoreBlocks.json", the premium kinds' records with their tiles and icons
// ("Icons/Store_Icon_<kind>.png").

#include <string>

#include "tools/content_gen/BlockCatalog.h"
#include "tools/content_gen/GameModels.h"

namespace content {

class StorePictures {
public:
    static constexpr int Size = 128;

    static std::string PictureName(const std::string& productId) { return "StoreThumb_" + productId + ".png"; }
    // `catalogue` is the backend's catalogue file (its board lists the packs, its offers their blocks).
    static bool Write(const std::string& folder, const std::string& catalogue, GameModels& models,
                      const BlockCatalog& blocks, std::string& error);
};

}  // namespace content

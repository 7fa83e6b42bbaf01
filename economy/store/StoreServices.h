#pragma once
// What the store windows ask of the rest of the game: the products to list with their prices and
// offers, what the player owns and wears, and the backend calls. The store's builder fills these
// from the products database, the player data and the backend manager; tests fill them with
// their own answers. An unset hook answers "nothing" (no product, not owned, no call made).

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/Sprite.h"
#include "vocabulary/ToolKind.h"
#include "vocabulary/WorldSelectionConfig.h"

namespace vg {

// One character on sale, as the products database describes it.
struct StoreCharacterProduct {
    std::string Id;  // the character id, also its item id on the board
    std::string OfferId;
    std::string NameKey, DescriptionKey;
    std::shared_ptr<engine::Sprite> Thumb;  // none: no image
    std::string ModelTemplate;  // the model the preview shows
    bool IsNew = false;
    bool CanFly = false;
    int FlyValue = 0, RunValue = 0, JumpValue = 0;
    std::string PriceText;
    int Price = 0;
};

// One tool on sale. Its backend id is both its item id and its offer id.
struct StoreToolProduct {
    std::string RemoteOfferId;
    ToolKind ToolType = ToolKind::None;
    std::string NameKey, DescriptionKey;
    std::shared_ptr<engine::Sprite> Thumb;
    std::string ModelTemplate;  // the rotatable model of the preview
    std::string VideoDemo;      // the looping demo clip; empty: none
    std::string PriceText;
    int Price = 0;
};

// One block of a pack: its icon, and the atlas and tiles its faces show on the spinning cube.
struct StoreBlockItem {
    std::string Id;
    std::shared_ptr<engine::Sprite> Icon;
    std::shared_ptr<engine::Texture2D> Texture;  // the block atlas (16 by 16 tiles)
    // The tile offsets of its faces: front, top, back, bottom, left, right.
    std::array<engine::Vector2, 6> FaceUVs{};
};

struct StoreBlocksPackProduct {
    std::string OfferId;
    std::string NameKey, DescriptionKey;
    std::shared_ptr<engine::Sprite> Thumb, ThumbBackground;
    std::vector<StoreBlockItem> BlockItems;
    std::vector<std::string> OfferItemIds;  // the ids the offer grants, in offer order
    std::string PriceText;
    int Price = 0;
};

struct StoreServices {
    // Products, in the order the store shows them.
    // Asks for a fresh item board and answers at once with the characters to show now.
    std::function<std::vector<StoreCharacterProduct>()> FilteredCharacterProducts;
    // The characters to show now (no refetch).
    std::function<std::vector<StoreCharacterProduct>()> FilteredCharactersList;
    std::function<std::vector<StoreToolProduct>()> FilteredTools;
    std::function<std::vector<StoreBlocksPackProduct>()> FilteredBlocksPacks;
    std::function<bool(const std::string& offerId)> IsBlocksPackOwned;

    // The player's data.
    std::function<bool(const std::string& characterId)> IsCharacterOwned;
    std::function<bool(const std::string& toolId)> IsToolOwned;
    std::function<std::vector<std::string>()> OwnedToolIds;
    std::function<std::string()> EquippedCharacter;
    std::function<void(const std::string&)> UpdateEquippedCharacter;
    std::function<void(const std::string&)> ForceEquipAfterSuccessBuy;
    std::function<void(const std::string&)> UpdateTrialEquippedCharacter;
    std::function<void(const std::vector<std::string>&)> RegisterBlocksPurchased;

    // The backend. `Purchase` calls `onSuccess` only when the offer was bought, and `onFailed`
    // when it ended without buying (refused before anything was sent, refused by the backend or
    // its answer lost); the player is told of a refusal by the backend manager.
    std::function<void(const std::string& offerId, std::function<void()> onSuccess,
                       std::function<void()> onFailed)>
        Purchase;
    std::function<void()> FetchRemoteInventory;
    std::function<void()> FetchItemBoard;

    // Reads the try world's record into its selection entry (the detail windows ask for it when
    // they open, so it is ready by the time the player taps "try").
    std::function<void(std::shared_ptr<WorldSelectionConfig>)> PrepareTryWorld;

    // Whether the store was ever opened (the missions keep it).
    std::function<bool()> HasOpenedStoreOnceEver;
    std::function<void(bool)> SetHasOpenedStoreOnceEver;

    // The banner ad of the store window.
    std::function<void()> ShowBanner;
    std::function<void()> HideBanner;

    static StoreServices& Installed() {
        static StoreServices services;
        return services;
    }
};

}  // namespace vg

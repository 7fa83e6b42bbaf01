#include "scenes/store/StoreCatalogue.h"

#include <algorithm>
#include <string>

#include "backend/manager/BrimbleCloudsManager.h"
#include "backend/model/BrimbleCloudsEnums.h"
#include "economy/PlayerDataManager.h"
#include "gameplay/character/CharacterCatalogue.h"
#include "gameplay/character/CharacterContent.h"
#include "gameplay/tools/ToolContent.h"
#include "services/ads/AdManager.h"
#include "engine/storage/Settings.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/EquippedCharacterChangedMessage.h"

namespace vg {

namespace {

using engine::Color32;

BrimbleCloudsManager* Backend() {
    auto* manager = BrimbleCloudsManager::Instance();
    return manager && manager->IsSetUp() ? manager : nullptr;
}

GetItemBoardResponse Board() {
    auto* backend = Backend();
    return backend ? backend->GetLastUpdatedItemBoard() : GetItemBoardResponse{};
}

bool Owns(const std::optional<std::vector<std::string>>& list, const std::string& id) {
    return list && std::find(list->begin(), list->end(), id) != list->end();
}

// The characters of the board, in board order, that the game has a product for; with no
// characters on the board, the owned ones in product order.
std::vector<StoreCharacterProduct> FilteredCharacters() {
    const GetItemBoardResponse board = Board();
    const std::vector<StoreCharacterProduct> configured = StoreCatalogue::ConfiguredCharacters();
    std::vector<StoreCharacterProduct> shown;
    for (const auto& entry : board.characters) {
        auto found = std::find_if(configured.begin(), configured.end(),
                                  [&entry](const StoreCharacterProduct& p) { return p.Id == entry.itemId; });
        if (found == configured.end()) continue;
        StoreCharacterProduct product = *found;
        product.OfferId = entry.offerId;
        product.Price = entry.offerDetails.priceInCoins;
        product.PriceText = std::to_string(product.Price);
        shown.push_back(product);
    }
    if (!board.characters.empty()) return shown;
    auto* backend = Backend();
    for (const StoreCharacterProduct& product : configured)
        if (backend && Owns(backend->GetLastUpdatedInventory().Characters, product.Id)) shown.push_back(product);
    return shown;
}

std::vector<StoreToolProduct> FilteredTools() {
    const std::vector<StoreToolProduct> configured = StoreCatalogue::ConfiguredTools();
    std::vector<StoreToolProduct> shown;
    for (const auto& entry : Board().tools) {
        auto found = std::find_if(configured.begin(), configured.end(),
                                  [&entry](const StoreToolProduct& p) { return p.RemoteOfferId == entry.itemId; });
        if (found == configured.end()) continue;
        StoreToolProduct product = *found;
        product.Price = entry.offerDetails.priceInCoins;
        product.PriceText = std::to_string(product.Price);
        shown.push_back(product);
    }
    return shown;
}

std::vector<StoreBlocksPackProduct> FilteredPacks() {
    const std::vector<StoreBlocksPackProduct> configured = StoreCatalogue::ConfiguredBlocksPacks();
    std::vector<StoreBlocksPackProduct> shown;
    for (const auto& entry : Board().blockPacks) {
        auto found = std::find_if(configured.begin(), configured.end(),
                                  [&entry](const StoreBlocksPackProduct& p) { return p.OfferId == entry.offerId; });
        if (found == configured.end()) continue;
        StoreBlocksPackProduct product = *found;
        product.Price = entry.offerDetails.priceInCoins;
        product.PriceText = std::to_string(product.Price);
        product.OfferItemIds.clear();
        for (const auto& item : entry.offerDetails.items) product.OfferItemIds.push_back(item.id);
        shown.push_back(product);
    }
    return shown;
}

bool PackOwned(const std::string& offerId) {
    for (const auto& entry : Board().blockPacks)
        if (entry.offerId == offerId) return BrimbleCloudsEnums::ParseItemStatus(entry.offerStatus) == ItemStatus::Owned;
    return false;
}

StoreCharacterProduct Character(const std::string& id, bool isNew) {
    StoreCharacterProduct product;
    product.Id = id;
    product.NameKey = "StoreCharacterName_" + id;
    product.DescriptionKey = "StoreCharacterDescription_" + id;
    product.IsNew = isNew;
    if (auto config = CharacterCatalogue::RetrieveConfigById(id)) {
        product.ModelTemplate = config->ModelTemplate();
        product.CanFly = config->CanFly();
        product.FlyValue = config->FlyValue();
        product.RunValue = config->RunValue();
        product.JumpValue = config->JumpValue();
    }
    return product;
}

StoreToolProduct Tool(const std::string& id, ToolKind kind, const std::string& model, Color32 color) {
    StoreToolProduct product;
    product.RemoteOfferId = id;
    product.ToolType = kind;
    product.NameKey = "StoreToolName_" + id;
    product.DescriptionKey = "StoreToolDescription_" + id;
    product.ModelTemplate = model;
    product.VideoDemo = "ToolDemo_" + id;
    product.Thumb = StoreCatalogue::Card(color);
    return product;
}

// The colours of the premium blocks, tile by tile.
const Color32 kPremiumColors[] = {{230, 90, 80, 255},  {250, 170, 60, 255}, {250, 225, 80, 255},
                                  {120, 200, 90, 255}, {70, 180, 200, 255}, {80, 120, 220, 255},
                                  {160, 100, 220, 255}, {230, 120, 180, 255}};

StoreBlocksPackProduct Pack(const std::string& offerId, int firstBlock, Color32 background) {
    StoreBlocksPackProduct pack;
    pack.OfferId = offerId;
    pack.NameKey = "StoreBlocksPackName_" + offerId;
    pack.DescriptionKey = "StoreBlocksPackDescription_" + offerId;
    pack.ThumbBackground = StoreCatalogue::Card(background);
    pack.Thumb = StoreCatalogue::Card(kPremiumColors[firstBlock]);
    for (int i = firstBlock; i < firstBlock + 4; ++i) {
        StoreBlockItem block;
        block.Id = "PremiumBlock_" + std::to_string(i);
        block.Icon = StoreCatalogue::Card(kPremiumColors[i]);
        block.Texture = StoreCatalogue::PremiumAtlas();
        const engine::Vector2 tile{static_cast<float>(i % 16) / 16.f, static_cast<float>(i / 16) / 16.f};
        block.FaceUVs.fill(tile);
        pack.BlockItems.push_back(block);
    }
    return pack;
}

constexpr const char* kHasOpenedStoreKey = "com.orvane.tavimo.voxel_mission_control_has_opened_store_tools_3";

// The worn and the tried-out character.
void InstallPlayerData(StoreServices& s) {
    static std::string worn, trial;
    worn = PlayerDataManager::GetEquippedCharacter();
    trial = worn;
    s.EquippedCharacter = [] { return worn; };
    auto announce = [](const std::string& id) {
        MessageBroadcaster::Instance().BroadcastMessage(EquippedCharacterChangedMessage(id));
    };
    s.UpdateEquippedCharacter = [&s, announce](const std::string& id) {
        if (!s.IsCharacterOwned || !s.IsCharacterOwned(id)) return;
        worn = id;
        announce(id);
    };
    s.ForceEquipAfterSuccessBuy = [announce](const std::string& id) {
        worn = id;
        announce(id);
    };
    s.UpdateTrialEquippedCharacter = [announce](const std::string& id) {
        trial = id;
        announce(id);
    };
    PlayerDataManager::EquippedSource() = [] { return worn; };
    s.HasOpenedStoreOnceEver = [] { return engine::Settings::GetInt(kHasOpenedStoreKey, 0) == 1; };
    s.SetHasOpenedStoreOnceEver = [](bool opened) {
        engine::Settings::SetInt(kHasOpenedStoreKey, opened ? 1 : 0);
        engine::Settings::Save();
    };
}

}  // namespace

std::vector<StoreCharacterProduct> StoreCatalogue::ConfiguredCharacters() {
    std::vector<StoreCharacterProduct> list = {Character(CharacterContent::WalkerId, false),
                                               Character(CharacterContent::FlyerId, false),
                                               Character(CharacterContent::LimitedFlyerId, true)};
    const Color32 colors[] = {{90, 150, 230, 255}, {240, 200, 80, 255}, {220, 110, 90, 255}};
    for (size_t i = 0; i < list.size(); ++i) list[i].Thumb = Card(colors[i]);
    return list;
}

std::vector<StoreToolProduct> StoreCatalogue::ConfiguredTools() {
    return {Tool("tool_pickaxe", ToolKind::Pickaxe, ToolContent::PickaxeThirdPerson, {170, 140, 110, 255}),
            Tool("tool_tnt", ToolKind::TNT, ToolContent::TntThirdPerson, {220, 70, 60, 255}),
            Tool("tool_drill", ToolKind::Drill, ToolContent::DrillThirdPerson, {150, 160, 180, 255}),
            Tool("tool_multiblock", ToolKind::MultiBlock, ToolContent::MultiBlockThirdPerson, {90, 190, 120, 255}),
            Tool("tool_tnt_futuristic", ToolKind::TNTFuturistic, ToolContent::TntThirdPerson, {120, 90, 230, 255}),
            Tool("tool_robot_hand", ToolKind::RobotHand, ToolContent::MultiBlockThirdPerson, {60, 170, 220, 255})};
}

std::vector<StoreBlocksPackProduct> StoreCatalogue::ConfiguredBlocksPacks() {
    return {Pack("block_pack_01", 0, {250, 235, 200, 255}), Pack("block_pack_02", 4, {210, 230, 250, 255})};
}

std::shared_ptr<engine::Sprite> StoreCatalogue::Card(Color32 color) {
    constexpr int size = 32;
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    const Color32 light{static_cast<uint8_t>((color.r + 255) / 2), static_cast<uint8_t>((color.g + 255) / 2),
                        static_cast<uint8_t>((color.b + 255) / 2), 255};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool corner = (x < 2 || x >= size - 2) && (y < 2 || y >= size - 2);
            const bool centre = x >= 8 && x < size - 8 && y >= 8 && y < size - 8;
            texture->SetPixel(x, y, corner ? Color32{0, 0, 0, 0} : centre ? light : color);
        }
    texture->MarkChanged();
    return engine::Sprite::Create(texture);
}

std::shared_ptr<engine::Texture2D> StoreCatalogue::PremiumAtlas() {
    static std::shared_ptr<engine::Texture2D> atlas = [] {
        constexpr int tile = 8, size = tile * 16;
        auto texture = std::make_shared<engine::Texture2D>(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const int index = (y / tile) * 16 + x / tile;
                Color32 c = index < 8 ? kPremiumColors[index] : Color32{128, 128, 128, 255};
                // A darker rim on every tile, the way block faces read.
                const int tx = x % tile, ty = y % tile;
                if (tx == 0 || ty == 0 || tx == tile - 1 || ty == tile - 1)
                    c = {static_cast<uint8_t>(c.r * 3 / 4), static_cast<uint8_t>(c.g * 3 / 4),
                         static_cast<uint8_t>(c.b * 3 / 4), 255};
                texture->SetPixel(x, y, c);
            }
        texture->MarkChanged();
        return texture;
    }();
    return atlas;
}

void StoreCatalogue::Install() {
    StoreServices& s = StoreServices::Installed();
    s.FilteredCharacterProducts = [] {
        if (auto* backend = Backend()) backend->FetchItemBoard();
        return FilteredCharacters();
    };
    s.FilteredCharactersList = FilteredCharacters;
    s.FilteredTools = FilteredTools;
    s.FilteredBlocksPacks = FilteredPacks;
    s.IsBlocksPackOwned = PackOwned;
    s.IsCharacterOwned = [](const std::string& id) {
        auto* backend = Backend();
        return backend && Owns(backend->GetLastUpdatedInventory().Characters, id);
    };
    s.IsToolOwned = [](const std::string& id) {
        auto* backend = Backend();
        return backend && Owns(backend->GetLastUpdatedInventory().Tools, id);
    };
    s.OwnedToolIds = [] {
        auto* backend = Backend();
        auto tools = backend ? backend->GetLastUpdatedInventory().Tools : std::nullopt;
        return tools ? *tools : std::vector<std::string>{};
    };
    s.Purchase = [](const std::string& offerId, std::function<void()> onSuccess) {
        if (auto* backend = Backend())
            backend->PurchaseSoftCurrencyOffer(offerId, [onSuccess](const BrimbleItemPurchaseWithSoftCurrencyResult&) {
                if (onSuccess) onSuccess();
            });
    };
    s.FetchRemoteInventory = [] {
        if (auto* backend = Backend()) backend->FetchRemoteInventory();
    };
    s.FetchItemBoard = [] {
        if (auto* backend = Backend()) backend->FetchItemBoard();
    };
    InstallPlayerData(s);
}

void StoreCatalogue::Uninstall() {
    StoreServices::Installed() = StoreServices{};
}

}  // namespace vg

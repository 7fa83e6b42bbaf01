/*
 * Fills the shared StoreServices hooks that store windows call, and builds the plain pictures used
 * when a good has none. Database products pass through the FromProduct overloads into the store's
 * own structs, while ownership, equipment, purchases and ads are forwarded to their managers.
 * Those managers are looked up inside the hooks on each call, and an absent one gives an empty
 * result or no action. Premium blocks take their look from the windows bundle first and from a
 * generated atlas otherwise. Install sets the hooks and Uninstall clears them.
 */
#include "scenes/store/StoreCatalogue.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "assets/loading/Resources.h"
#include "backend/manager/BrimbleCloudsManager.h"
#include "backend/model/BrimbleCloudsEnums.h"
#include "economy/missions/MissionControl.h"
#include "economy/player/PlayerDataManager.h"
#include "economy/products/BrimbleProductsDatabase.h"
#include "economy/purchase/SoftCurrencyPurchases.h"
#include "engine/core/Log.h"
#include "gameplay/character/CharacterCatalogue.h"
#include "gameplay/character/CharacterContent.h"
#include "gameplay/tools/ToolContent.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdPlacementConfig.h"
#include "world/BlockBaseList.h"

namespace vg {

namespace {

using engine::Color32;

// Gives null until the manager has been set up as well as created, so callers need a single null
// check.
BrimbleCloudsManager* Backend() {
    auto* manager = BrimbleCloudsManager::Instance();
    return manager && manager->IsSetUp() ? manager : nullptr;
}

BrimbleProductsDatabase* Products() {
    return BrimbleProductsDatabase::Instance();
}

// The good's own picture; a plain card, logged, when it has none.
std::shared_ptr<engine::Sprite> ThumbOf(const BrimbleProduct& product, const std::string& id, Color32 fallback) {
    if (auto thumb = product.GetProductThumb()) return thumb;
    engine::Log::Warning("[StoreCatalogue] No picture for " + id + ", a plain card stands in");
    return StoreCatalogue::Card(fallback);
}

// The demo clip of a tool kind, in the windows bundle.
std::string ToolClip(ToolKind kind) {
    // Kinds that share a case share a clip; a kind without one gives an empty name.
    switch (kind) {
        case ToolKind::Pickaxe:
            return "StoreVideo_Pickaxe.bytes";
        case ToolKind::TNT:
        case ToolKind::TNTFuturistic:
            return "StoreVideo_Tnt.bytes";
        case ToolKind::Drill:
            return "StoreVideo_Drill.bytes";
        case ToolKind::MultiBlock:
        case ToolKind::RobotHand:
            return "StoreVideo_Blocks.bytes";
        default:
            return {};
    }
}

// The database's goods as the store windows show them.
StoreCharacterProduct FromProduct(const CharacterSoftCurrencyProduct& p) {
    StoreCharacterProduct product;
    product.Id = p.Id();
    product.OfferId = p.GetOfferId();
    product.NameKey = p._nameLocalizationKey;
    product.DescriptionKey = p._descriptionLocalizationKey;
    product.IsNew = p.IsNew();
    product.Price = p.GetPrice();
    product.PriceText = p.GetPriceAsString();
    product.Thumb = StoreCatalogue::CharacterThumb(p);
    // The product's own config wins and the catalogue is asked by id only when it is missing. With
    // neither, the model and ability fields keep their defaults, and the product is still listed.
    auto config = p.GetCharacterConfigData();
    if (!config) config = CharacterCatalogue::RetrieveConfigById(product.Id);
    if (config) {
        product.ModelTemplate = config->ModelTemplate();
        product.CanFly = config->CanFly();
        product.FlyValue = config->FlyValue();
        product.RunValue = config->RunValue();
        product.JumpValue = config->JumpValue();
    }
    return product;
}

StoreToolProduct FromProduct(const ToolsSoftCurrencyProduct& p) {
    StoreToolProduct product;
    product.RemoteOfferId = p.RemoteOfferId();
    product.ToolType = p.ToolType();
    product.NameKey = p._nameLocalizationKey;
    product.DescriptionKey = p._descriptionLocalizationKey;
    product.Thumb = ThumbOf(p, p.RemoteOfferId(), {170, 140, 110, 255});
    // The product's own template comes first, then the third-person model of its tool kind.
    product.ModelTemplate = p.GetProductTemplateThumb().empty() ? ToolContent::ThirdPersonModel(product.ToolType) : p.GetProductTemplateThumb();
    const auto& clip = p.VideoDemoAsset().Info();
    // A clip record may exist with an empty asset name; that counts as no clip and falls back to
    // the one for the tool kind.
    product.VideoDemo = clip && !clip->AssetName().empty() ? clip->AssetName() : ToolClip(product.ToolType);
    product.Price = p.GetPrice();
    product.PriceText = p.GetPriceAsString();
    return product;
}

StoreBlocksPackProduct FromProduct(const BlocksPackSoftCurrencyProduct& p) {
    StoreBlocksPackProduct pack;
    pack.OfferId = p.OfferId();
    pack.NameKey = p._nameLocalizationKey;
    pack.DescriptionKey = p._descriptionLocalizationKey;
    pack.Thumb = ThumbOf(p, p.OfferId(), {250, 235, 200, 255});
    pack.ThumbBackground = StoreCatalogue::Card({250, 235, 200, 255});
    for (const auto& item : p.BlockItems()) pack.BlockItems.push_back(StoreCatalogue::PremiumBlock(item._blockName));
    if (auto offer = p.GetOfferDetails())
        for (const auto& granted : offer->items) pack.OfferItemIds.push_back(granted.id);
    pack.Price = p.GetPrice();
    pack.PriceText = p.GetPriceAsString();
    return pack;
}

template <class Product>
auto FromProducts(const std::vector<const Product*>& products) {
    // The element type is whatever the matching FromProduct overload returns. The front() call
    // sits inside decltype and is never evaluated, so an empty list is fine here.
    std::vector<decltype(FromProduct(*products.front()))> shown;
    // Null entries are skipped, so the result can be shorter than the input.
    for (const Product* product : products)
        if (product) shown.push_back(FromProduct(*product));
    return shown;
}

// The database's lists; none without a database.
std::vector<StoreCharacterProduct> FilteredCharacters() {
    auto* products = Products();
    return products ? FromProducts(products->GetFilteredCharactersList()) : std::vector<StoreCharacterProduct>{};
}

std::vector<StoreToolProduct> FilteredTools() {
    auto* products = Products();
    return products ? FromProducts(products->GetFilteredToolsInAppProducts()) : std::vector<StoreToolProduct>{};
}

std::vector<StoreBlocksPackProduct> FilteredPacks() {
    auto* products = Products();
    return products ? FromProducts(products->GetFilteredBlocksPackInAppProducts()) : std::vector<StoreBlocksPackProduct>{};
}

// Without a database no pack counts as owned.
bool PackOwned(const std::string& offerId) {
    auto* products = Products();
    return products && products->GetIfBlocksPackIsOwned(offerId);
}

// The colours of the premium blocks, tile by tile.
const Color32 kPremiumColors[] = {{230, 90, 80, 255},  {250, 170, 60, 255}, {250, 225, 80, 255},
                                  {120, 200, 90, 255}, {70, 180, 200, 255}, {80, 120, 220, 255},
                                  {160, 100, 220, 255}, {230, 120, 180, 255}};

using ItemType = InventoryController::InventoryItemType;

PlayerDataManager* Player() {
    return PlayerDataManager::Instance();
}

// The worn and tried-out character, ownership and the premium blocks: the player data's.
void InstallPlayerData(StoreServices& s) {
    s.IsCharacterOwned = [](const std::string& id) {
        return Player() && Player()->GetInventory().IsItemOwned(id, ItemType::Character);
    };
    s.IsToolOwned = [](const std::string& id) { return Player() && Player()->GetInventory().IsItemOwned(id, ItemType::Tool); };
    s.OwnedToolIds = [] { return Player() ? Player()->GetInventory().GetOwnedToolsId() : std::vector<std::string>{}; };
    s.EquippedCharacter = [] { return Player() ? Player()->GetEquippedCharacter() : std::string{}; };
    s.UpdateEquippedCharacter = [](const std::string& id) {
        if (Player()) Player()->UpdateEquippedCharacter(id);
    };
    s.ForceEquipAfterSuccessBuy = [](const std::string& id) {
        if (Player()) Player()->ForceUpdateEquippedCharacterAfterSuccessBuy(id);
    };
    s.UpdateTrialEquippedCharacter = [](const std::string& id) {
        if (Player()) Player()->UpdateTrialEquippedCharacter(id);
    };
    // A pack's blocks are registered once, also when the purchase's own follow-up already did.
    s.RegisterBlocksPurchased = [](const std::vector<std::string>& blocks) {
        if (!Player()) return;
        PremiumBlocksController& premium = Player()->PremiumBlocksListController();
        // A copy of the list as it stood before this call. With A held and A, B, B passed in, A is
        // filtered out by `held` and the second B by `fresh`, so only one B is registered.
        const std::vector<std::string> held = premium.PremiumBlocksList();
        std::vector<std::string> fresh;
        for (const std::string& id : blocks)
            if (std::find(held.begin(), held.end(), id) == held.end() &&
                std::find(fresh.begin(), fresh.end(), id) == fresh.end())
                fresh.push_back(id);
        // When the blocks are all held already, the controller is not called at all.
        if (!fresh.empty()) premium.RegisterBlocksPurchased(fresh);
    };
    // Mission control keeps the flag, so a reset of the missions forgets it too.
    s.HasOpenedStoreOnceEver = &MissionControl::HasOpenedStoreOnceEver;
    s.SetHasOpenedStoreOnceEver = &MissionControl::SetHasOpenedStoreOnceEver;
}

// The store window's banner, at the bottom of the screen.
AdConfig StoreBanner() {
    // Built on the first call and reused, so repeated banner requests carry the same placement.
    static AdConfig config = [] {
        auto banner = std::make_shared<AdPlacementConfig>();
        banner->_id = "store_banner";
        banner->_placementIdAndroid = "vgads-unit/banner-store";
        banner->_placementIdIos = "vgads-unit/banner-store";
        banner->_placementType = AdPlacementType::Banner;
        banner->_bannerAdPosition = BannerAdPosition::Bottom;
        return AdConfig(banner);
    }();
    return config;
}

}  // namespace

// Draws a 32 by 32 card in the given colour, with a lighter square in the middle and see-through
// corners. A new texture is made on each call.
std::shared_ptr<engine::Sprite> StoreCatalogue::Card(Color32 color) {
    constexpr int size = 32;
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    // Halfway to white per channel, rounded down: {170, 140, 110} gives {212, 197, 182}. The sum
    // is computed as int, so it does not overflow a byte before the division.
    const Color32 light{static_cast<uint8_t>((color.r + 255) / 2), static_cast<uint8_t>((color.g + 255) / 2),
                        static_cast<uint8_t>((color.b + 255) / 2), 255};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Both coordinates must lie within two pixels of an edge, which clears a 2 by 2 block
            // at each corner and leaves the edges between them coloured.
            const bool corner = (x < 2 || x >= size - 2) && (y < 2 || y >= size - 2);
            // Covers pixels 8 to 23 on both axes, a 16 by 16 square.
            const bool centre = x >= 8 && x < size - 8 && y >= 8 && y < size - 8;
            texture->SetPixel(x, y, corner ? Color32{0, 0, 0, 0} : centre ? light : color);
        }
    texture->MarkChanged();
    return engine::Sprite::Create(texture);
}

std::shared_ptr<engine::Sprite> StoreCatalogue::CharacterThumb(const CharacterSoftCurrencyProduct& product) {
    return ThumbOf(product, product.Id(), {90, 150, 230, 255});
}

namespace {

// The generated premium block's record, atlas and icon in the windows bundle; false, logged,
// when the bundle lacks any of them.
bool GeneratedPremiumBlock(const std::string& blockName, StoreBlockItem& block) {
    // Loading may throw, and the catch below turns that into the same false result as a missing
    // record, so callers have a single failure path.
    try {
        const auto list = Resources::Load<BlockBaseList>("StoreBlocks.json", "windows");
        const auto atlas = Resources::Load<engine::Texture2D>("StoreAtlas.png", "windows");
        // The loop has no break, so if several records carry the same name the last one is used.
        const BlockBaseListItem* item = nullptr;
        if (list)
            for (const auto& candidate : list->ListOfItems())
                if (candidate.BlockName() == blockName) item = &candidate;
        // The block is written only after the record, atlas and icon have all been found; a
        // missing asset leaves it untouched for the caller's fallback.
        if (item && atlas && !item->Icon().empty()) {
            if (auto icon = Resources::Load<engine::Texture2D>(item->Icon(), "windows")) {
                const BlockBase& base = *item->BlockBasePtr();
                block.Icon = engine::Sprite::Create(icon);
                // Blocks read as crisp pixel tiles, as in the world.
                atlas->filter = engine::FilterMode::Point;
                block.Texture = atlas;
                // Faces are stored by position: front, top, back, bottom, left, right. Readers of
                // FaceUVs depend on this order.
                block.FaceUVs = {base.TextureFrontUV(), base.TextureTopUV(),  base.TextureBackUV(),
                                 base.TextureBottomUV(), base.TextureLeftUV(), base.TextureRightUV()};
                return true;
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[StoreCatalogue] ") + e.what());
    }
    engine::Log::Warning("[StoreCatalogue] No generated look for " + blockName + ", plain tiles stand in");
    return false;
}

}  // namespace

StoreBlockItem StoreCatalogue::PremiumBlock(const std::string& blockName) {
    StoreBlockItem block;
    block.Id = blockName;
    // The generated look is complete by itself; the code below runs only when it is unavailable
    // and replaces icon, texture and face coordinates together.
    if (GeneratedPremiumBlock(blockName, block)) return block;
    const std::string prefix = "PremiumBlock_";
    int index = 0;
    // rfind with position 0 matches only at the start of the name. atoi gives 0 when no digits
    // follow the prefix, so such names take the first colour, as do names without the prefix.
    if (blockName.rfind(prefix, 0) == 0) index = std::atoi(blockName.c_str() + prefix.size());
    // Keeps the index inside the eight colours: "PremiumBlock_3" stays 3, while "PremiumBlock_12"
    // becomes 7.
    index = std::clamp(index, 0, 7);
    block.Icon = Card(kPremiumColors[index]);
    block.Texture = PremiumAtlas();
    // All faces share one tile corner, given as a fraction of the 16 by 16 tile atlas: index 3
    // gives {0.1875, 0}. After the clamp the row is always 0.
    block.FaceUVs.fill({static_cast<float>(index % 16) / 16.f, static_cast<float>(index / 16) / 16.f});
    return block;
}

// The atlas is drawn once and shared by the blocks that fall back to it, so a change to its pixels
// would show on all of them.
std::shared_ptr<engine::Texture2D> StoreCatalogue::PremiumAtlas() {
    static std::shared_ptr<engine::Texture2D> atlas = [] {
        constexpr int tile = 8, size = tile * 16;
        auto texture = std::make_shared<engine::Texture2D>(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Tiles are numbered along x first, 16 to a row. Pixel (25, 3) lies in tile 3 and
                // pixel (0, 9) in tile 16. This numbering has to match the face coordinates
                // computed in PremiumBlock.
                const int index = (y / tile) * 16 + x / tile;
                // Only the first eight tiles have a premium colour; the others are grey, which
                // also keeps the index within the colour table.
                Color32 c = index < 8 ? kPremiumColors[index] : Color32{128, 128, 128, 255};
                // A darker rim on every tile, the way block faces read.
                const int tx = x % tile, ty = y % tile;
                // The outermost pixel on each side of a tile is cut to three quarters, rounded
                // down: {230, 90, 80} becomes {172, 67, 60}.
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

// Overwrites hooks in the one shared StoreServices object, so windows that read it afterwards see
// these. The product database, player data, backend and ads manager need not exist yet, since the
// hooks fetch them when called.
void StoreCatalogue::Install() {
    StoreServices& s = StoreServices::Installed();
    s.FilteredCharacterProducts = [] {
        if (auto* products = Products()) {
            std::vector<StoreCharacterProduct> shown;
            // The callback writes to the local `shown` by reference, and the list is returned
            // straight after, so this relies on the callback running before the call returns.
            products->GetFilteredCharacterProducts(
                [&shown](const std::vector<const CharacterSoftCurrencyProduct*>& list) { shown = FromProducts(list); });
            return shown;
        }
        return std::vector<StoreCharacterProduct>{};
    };
    s.FilteredCharactersList = FilteredCharacters;
    s.FilteredTools = FilteredTools;
    s.FilteredBlocksPacks = FilteredPacks;
    s.IsBlocksPackOwned = PackOwned;
    // Through the checks that refuse a good the board cannot sell before any coins move.
    s.Purchase = [](const std::string& offerId, std::function<void()> onSuccess,
                    std::function<void()> onFailed) {
        // The purchase result and the failure status are dropped here, so the store learns only
        // success or failure. Either callback may be empty. Both are captured by value, so they
        // remain valid if the answer arrives later.
        SoftCurrencyPurchases::BuyOffer(
            offerId,
            [onSuccess](const BrimbleItemPurchaseWithSoftCurrencyResult&) {
                if (onSuccess) onSuccess();
            },
            [onFailed](BrimbleCloudsStatus) {
                if (onFailed) onFailed();
            });
    };
    s.FetchRemoteInventory = [] {
        // Does nothing before the backend is set up; the request is not kept for later.
        if (auto* backend = Backend()) backend->FetchRemoteInventory();
    };
    s.FetchItemBoard = [] {
        if (auto* backend = Backend()) backend->FetchItemBoard();
    };
    InstallPlayerData(s);
    s.ShowBanner = [] {
        if (auto* ads = AdManager::Instance()) ads->ShowAd(StoreBanner());
    };
    s.HideBanner = [] {
        // Names no placement, so the call is not limited to the store's own banner.
        if (auto* ads = AdManager::Instance()) ads->HideBannerAds();
    };
}

// Replaces the whole object with a default one, which also drops hooks set elsewhere. The cached
// banner placement and atlas survive and are reused after another Install.
void StoreCatalogue::Uninstall() {
    StoreServices::Installed() = StoreServices{};
}

}  // namespace vg

/*
 * Builds the lists that pair a name or id with a picture for a quest's objective. Tools,
 * Characters and Maps make a new list on every call, while Blocks hands out one it made earlier if
 * somebody still holds it. Missing content gives a shorter or empty list, never a null pointer.
 */
#include "scenes/missions/QuestIcons.h"

#include "assets/AssetBundleCache.h"
#include "assets/loading/Resources.h"
#include "economy/products/BrimbleProductsDatabase.h"
#include "scenes/missions/MissionWindows.h"
#include "scenes/player/InGameInterface.h"
#include "scenes/start/WorldIcons.h"
#include "scenes/store/StoreCatalogue.h"
#include "world/BlockBaseList.h"

namespace vg {

std::shared_ptr<const DailyObjectsListConfig> QuestIcons::Tools() {
    auto tools = std::make_shared<DailyObjectsListConfig>();
    for (auto [action, picture] : {std::pair{"interact", "PanelToolRobotHand.png"},
                                   {"build", "PanelToolMultiBlock.png"},
                                   {"destroy", "PanelToolPickaxe.png"}})
        tools->_objectsList.push_back({action, InGameInterface::BundleSprite(picture, InGameInterface::PanelBundle)});
    return tools;
}

std::shared_ptr<const DailyObjectsListConfig> QuestIcons::Blocks() {
    // The cards of one board share one list while any of them is alive.
    static std::weak_ptr<const DailyObjectsListConfig> shared;
    // The weak pointer doesn't keep the list alive: once the last holder lets go, the next call
    // loads it again.
    if (auto cached = shared.lock()) return cached;
    auto blocks = std::make_shared<DailyObjectsListConfig>();
    // This return comes before the list is stored, so a later call looks for the asset again.
    if (!AssetBundleCache::AssetBundleHasAsset(BlocksBundle, BlocksList)) return blocks;
    shared = blocks;
    auto list = Resources::LoadFromAssetBundle<BlockBaseList>(BlocksList, BlocksBundle);
    if (!list) return blocks;
    for (const BlockBaseListItem& item : list->ListOfItems()) {
        // Quests find a picture by block name, so a nameless item could never be matched.
        if (!item.IsSelectable() || item.BlockName().empty()) continue;
        const std::string bundle = AssetBundleCache::GetAssetBundleNameByAssetName(item.Icon());
        // A block without a sprite is left out, whereas Tools adds its entries unchecked.
        if (auto sprite = InGameInterface::BundleSprite(item.Icon(), bundle))
            blocks->_objectsList.push_back({item.BlockName(), std::move(sprite)});
    }
    return blocks;
}

std::shared_ptr<const DailyObjectsListConfig> QuestIcons::Characters() {
    auto characters = std::make_shared<DailyObjectsListConfig>();
    // Without a product database the list stays empty.
    if (auto* products = BrimbleProductsDatabase::Instance())
        for (const CharacterSoftCurrencyProduct& product : products->CharacterInAppProducts()._unmappedList)
            characters->_objectsList.push_back({product._id, StoreCatalogue::CharacterThumb(product)});
    return characters;
}

std::shared_ptr<const DailyObjectsListConfig> QuestIcons::Maps() {
    auto maps = std::make_shared<DailyObjectsListConfig>();
    for (const auto& world : MissionWindows::QuestWorlds())
        maps->_objectsList.push_back({world->WorldData.WorldId, WorldIcons::Icon(world->IconTexture)});
    return maps;
}

}  // namespace vg

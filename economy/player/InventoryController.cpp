/*
 * Keeps the player's owned ids in memory and answers ownership questions about them. The
 * collections start as copies of the cached inventory, and the OnMessageReceived overloads replace
 * one collection whole, with no merging. Characters become a set for direct lookup, while the
 * other kinds stay vectors that are searched from the front. An absent collection and an empty one
 * give the same answer in IsItemOwned, but GetCharacters and GetBlocks let a caller tell them
 * apart.
 */
#include "economy/player/InventoryController.h"

#include <algorithm>
#include <stdexcept>

#include "economy/products/BrimbleProductsDatabase.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/StoreNeedsUpdateMessage.h"

namespace vg {

namespace {

bool Holds(const std::optional<std::vector<std::string>>& list, const std::string& id) {
    return list && std::find(list->begin(), list->end(), id) != list->end();
}

}  // namespace

InventoryController::InventoryController(const BrimbleCloudsUserInventory& cached)
    : _characterSkins(cached.CharacterSkins), _tools(cached.Tools), _maps(cached.Maps), _blocks(cached.Blocks) {
    // Converted from vector to set, so it cannot be copied in the initializer list; an absent list
    // leaves _characters unset.
    if (cached.Characters) SetCharacters(*cached.Characters);
    auto& bus = MessageBroadcaster::Instance();
    bus.Subscribe<BrimbleCloudsInventoryCharactersUpdated>(this);
}

InventoryController::~InventoryController() {
    MessageBroadcaster::Instance().Unsubscribe<BrimbleCloudsInventoryCharactersUpdated>(this);
}

void InventoryController::SetCharacters(const std::vector<std::string>& ids) {
    _characters.emplace(ids.begin(), ids.end());
}

bool InventoryController::IsItemOwned(const std::string& id, InventoryItemType type) const {
    switch (type) {
        case InventoryItemType::Character:
            return _characters && _characters->count(id) > 0;
        case InventoryItemType::CharacterSkin:
            return Holds(_characterSkins, id);
        case InventoryItemType::Tool:
            return Holds(_tools, id);
        case InventoryItemType::Map:
            return Holds(_maps, id);
        case InventoryItemType::Block:
            return Holds(_blocks, id);
        case InventoryItemType::All:
            // The character part goes back through this method because _characters is a set, which
            // Holds does not accept.
            return IsItemOwned(id, InventoryItemType::Character) || Holds(_characterSkins, id) || Holds(_maps, id) ||
                   Holds(_tools, id);
    }
    throw std::out_of_range("type");
}

std::vector<ToolKind> InventoryController::GetOwnedTools() const {
    std::vector<ToolKind> kinds;
    auto* products = BrimbleProductsDatabase::Instance();
    if (!_tools || !products) return kinds;
    // Ids without a product are skipped, so positions do not match GetOwnedToolsId: three ids with
    // the middle one unknown give two kinds.
    for (const auto& id : *_tools)
        if (const auto* product = products->RetrieveToolsProductById(id)) kinds.push_back(product->ToolType());
    return kinds;
}

InventoryController::InventoryItemType InventoryController::RemoteToLocalItemType(ItemType itemType) {
    switch (itemType) {
        case ItemType::Character:
            return InventoryItemType::Character;
        case ItemType::CharacterSkin:
            return InventoryItemType::CharacterSkin;
        case ItemType::Map:
            return InventoryItemType::Map;
        case ItemType::Tool:
            return InventoryItemType::Tool;
        // An unknown kind widens the search: IsItemOwned then finds the id in whichever of the
        // `All` collections holds it.
        case ItemType::Unknown:
            return InventoryItemType::All;
        case ItemType::Block:
            return InventoryItemType::Block;
        // Leaves the switch for the throw below, so a caller that may meet a map pass must handle
        // it first, as LootBoxesController::ChoosePrizeOption does.
        case ItemType::MapPass:
            break;
    }
    throw std::out_of_range("itemType");
}

void InventoryController::OnMessageReceived(const BrimbleCloudsInventoryCharactersUpdated& message) {
    // Replaced before the broadcast, so a listener that checks ownership on the message sees the
    // new ids.
    SetCharacters(message.Ids);
    MessageBroadcaster::Instance().BroadcastMessage(StoreNeedsUpdateMessage());
}

void InventoryController::OnMessageReceived(const BrimbleCloudsInventoryMapsUpdated& message) { _maps = message.Ids; }

void InventoryController::OnMessageReceived(const BrimbleCloudsInventoryToolsUpdated& message) { _tools = message.Ids; }

void InventoryController::OnMessageReceived(const BrimbleCloudsInventoryCharacterSkinsUpdated& message) {
    _characterSkins = message.Ids;
}

void InventoryController::OnMessageReceived(const BrimbleCloudsInventoryBlocksUpdated& message) {
    _blocks = message.Ids;
    // Empty until PlayerDataManager::Setup assigns it, hence the test.
    if (_onBlocksOwned) _onBlocksOwned(message.Ids);
}

}  // namespace vg

/*
 * Joins the goods configured in the game with the backend's item board, which supplies prices,
 * offers and the order of sale. A new board passes through OnFetchItemBoardFinished, which
 * rebuilds the character list and tells the store to refresh. Character lists and the price
 * methods use the accepted board in _storeItems, whereas the tool and block pack lists map the
 * manager's current board on each call. Lookups return pointers to configured products that the
 * caller does not own.
 */
#include "economy/products/BrimbleProductsDatabase.h"

#include <algorithm>
#include <set>

#include "backend/manager/BrimbleCloudsManager.h"
#include "economy/player/PlayerDataManager.h"
#include "engine/core/Log.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/StoreNeedsUpdateMessage.h"

namespace vg {

namespace {

// The pointer leads into `list`, so it is good only until that board is replaced.
const StoreItem* First(const std::vector<StoreItem>& list, const std::string& id) {
    auto it = std::find_if(list.begin(), list.end(), [&](const StoreItem& item) { return item.Id() == id; });
    return it == list.end() ? nullptr : &*it;
}

// The products `find` gives for the board's entries, in board order, each once.
template <class Find>
auto InBoardOrder(const std::vector<StoreItem>& entries, Find find) {
    // The element type is whatever pointer `find` returns, so one template serves tools and block
    // packs.
    std::vector<decltype(find(std::string()))> list;
    // Entries b, x, a, b with x not configured give b, a.
    for (const StoreItem& entry : entries)
        if (const auto* product = find(entry.Id()); product && std::find(list.begin(), list.end(), product) == list.end())
            list.push_back(product);
    return list;
}

}  // namespace

void BrimbleProductsDatabase::OnCreate() {
    SceneSingleton::OnCreate();
    // A duplicate instance does not listen, so a board message is not handled twice.
    if (!IsDuplicate()) MessageBroadcaster::Instance().Subscribe<BrimbleCloudsItemBoardUpdated>(this);
}

void BrimbleProductsDatabase::OnStart() {
    if (!IsDuplicate() && !_accepted) AcceptLastBoard();
}

void BrimbleProductsDatabase::OnDestroy() {
    SceneSingleton::OnDestroy();
    MessageBroadcaster::Instance().Unsubscribe<BrimbleCloudsItemBoardUpdated>(this);
}

// Maps the board afresh and returns it by value, so the caller's copy is unaffected by later
// updates. Nothing is returned until the manager is set up.
std::optional<StoreItemBoard> BrimbleProductsDatabase::ManagerBoard() {
    auto* manager = BrimbleCloudsManager::Instance();
    if (!manager || !manager->IsSetUp()) return std::nullopt;
    return StoreItemBoardMapper().MapTo(manager->GetLastUpdatedItemBoard());
}

// May leave _storeItems empty when the manager has no board; the character list then falls back to
// the owned characters.
void BrimbleProductsDatabase::AcceptLastBoard() {
    _accepted = true;
    _storeItems = ManagerBoard();
    OnFetchItemBoardFinished();
}

void BrimbleProductsDatabase::OnMessageReceived(const BrimbleCloudsItemBoardUpdated& message) {
    StoreItemBoard board = StoreItemBoardMapper().MapTo(message.ItemBoard);
    // A board without characters is no store board: the previous one keeps serving prices.
    if (board.Characters.empty()) return;
    _storeItems = std::move(board);
    OnFetchItemBoardFinished();
}

// Fills a local list and swaps it in before the broadcast, so a listener that asks for the
// characters gets the finished list.
void BrimbleProductsDatabase::OnFetchItemBoardFinished() {
    std::vector<const CharacterSoftCurrencyProduct*> list;
    // A character the game has no configuration for cannot be drawn: it is not offered.
    auto listed = [&list](const CharacterSoftCurrencyProduct* product) {
        // True means "do not add": the product is in the list already, or it has no configuration
        // and has just been logged.
        if (std::find(list.begin(), list.end(), product) != list.end()) return true;
        if (product && !product->GetCharacterConfigData()) {
            engine::Log::Warning("[BrimbleProductsDatabase] The character " + product->Id() +
                                 " has no configuration; it is not offered");
            return true;
        }
        return false;
    };
    if (_storeItems && !_storeItems->Characters.empty()) {
        // Keeps the board's order and skips ids the game does not know.
        for (const StoreItem& entry : _storeItems->Characters)
            if (const auto* product = RetrieveCharacterProductByCharacterId(entry.Id()); product && !listed(product))
                list.push_back(product);
    } else if (auto* player = PlayerDataManager::Instance()) {
        // Without a board that lists characters, the store shows the owned ones in configuration
        // order. If the inventory has no character list yet, the result is empty.
        const auto& owned = player->GetInventory().GetCharacters();
        if (owned)
            for (const auto& configured : _characterInAppProducts._unmappedList) {
                // The index's record of the id: a second record with the same id is not shown.
                const auto* product = RetrieveCharacterProductByCharacterId(configured.Id());
                // Two records with one id resolve to the same pointer, so the second is found in
                // the list and skipped.
                if (owned->count(configured.Id()) && !listed(product)) list.push_back(product);
            }
    }
    _filteredList = std::move(list);
    MessageBroadcaster::Instance().BroadcastMessage(StoreNeedsUpdateMessage());
}

void BrimbleProductsDatabase::GetFilteredCharacterProducts(
    const std::function<void(const std::vector<const CharacterSoftCurrencyProduct*>&)>& characters) {
    // Asks for a fresh board but does not wait: the callback runs within this call with the list
    // as it stands. A board that arrives later is announced by StoreNeedsUpdateMessage.
    if (auto* manager = BrimbleCloudsManager::Instance()) manager->FetchItemBoard();
    if (characters) characters(_filteredList);
}

const CharacterSoftCurrencyProduct* BrimbleProductsDatabase::RetrieveCharacterProductByCharacterId(
    const std::string& id) {
    const auto& index = _characterInAppProducts.MappedDictionary();
    auto it = index.find(id);
    return it == index.end() ? nullptr : it->second;
}

// Matches on the remote offer id, which must therefore equal both the board entry's id and the
// tool id in the inventory. The first match wins, and an unknown id gives null.
const ToolsSoftCurrencyProduct* BrimbleProductsDatabase::RetrieveToolsProductById(const std::string& id) const {
    for (const auto& product : _toolsInAppProducts)
        if (product.RemoteOfferId() == id) return &product;
    return nullptr;
}

// Compares the configured offer id with `id`; GetFilteredBlocksPackInAppProducts passes the board
// entry's Id here, not its OfferId.
const BlocksPackSoftCurrencyProduct* BrimbleProductsDatabase::RetrieveBlocksPackProductById(
    const std::string& id) const {
    for (const auto& product : _blocksPackProducts)
        if (product.OfferId() == id) return &product;
    return nullptr;
}

// With no board the list is empty, so configured tools are not shown until the backend offers
// them.
std::vector<const ToolsSoftCurrencyProduct*> BrimbleProductsDatabase::GetFilteredToolsInAppProducts() const {
    const auto board = ManagerBoard();
    return InBoardOrder(board ? board->Tools : std::vector<StoreItem>(),
                        [this](const std::string& id) { return RetrieveToolsProductById(id); });
}

std::vector<const BlocksPackSoftCurrencyProduct*> BrimbleProductsDatabase::GetFilteredBlocksPackInAppProducts() const {
    const auto board = ManagerBoard();
    return InBoardOrder(board ? board->BlocksPacks : std::vector<StoreItem>(),
                        [this](const std::string& id) { return RetrieveBlocksPackProductById(id); });
}

// Ownership comes from the status on the board, not from the inventory. The first entry with the
// offer id decides, and no board or no such entry means not owned.
bool BrimbleProductsDatabase::GetIfBlocksPackIsOwned(const std::string& offerId) const {
    const auto board = ManagerBoard();
    if (!board) return false;
    for (const StoreItem& entry : board->BlocksPacks)
        if (entry.OfferId() == offerId) return entry.GetItemStatus() == ItemStatus::Owned;
    return false;
}

// Tells a free character from a missing one: a price of 0 gives "0", while an unlisted character
// or an absent board gives "".
std::string BrimbleProductsDatabase::GetCharacterPriceAsString(const std::string& characterId) const {
    if (!_storeItems) return "";
    const StoreItem* item = First(_storeItems->Characters, characterId);
    return item ? std::to_string(item->PriceInCoins()) : "";
}

// Gives 0 for a missing character as well as a free one, so a caller that must know the difference
// needs the string form or GetOfferId.
int32_t BrimbleProductsDatabase::GetCharacterPrice(const std::string& characterId) const {
    const StoreItem* item = _storeItems ? First(_storeItems->Characters, characterId) : nullptr;
    return item ? item->PriceInCoins() : 0;
}

std::string BrimbleProductsDatabase::GetOfferId(const std::string& characterId) const {
    const StoreItem* item = _storeItems ? First(_storeItems->Characters, characterId) : nullptr;
    return item ? item->OfferId() : "";
}

// Unlike the character version, it separates the two gaps: "" while there is no board, "-" when
// the board does not list the tool.
std::string BrimbleProductsDatabase::GetToolPriceAsString(const std::string& toolId) const {
    if (!_storeItems) return "";
    const StoreItem* item = First(_storeItems->Tools, toolId);
    return item ? std::to_string(item->PriceInCoins()) : "-";
}

// A result of 0 does not prove that the tool is on sale; an unlisted tool gives it too.
int32_t BrimbleProductsDatabase::GetToolPrice(const std::string& toolId) const {
    const StoreItem* item = _storeItems ? First(_storeItems->Tools, toolId) : nullptr;
    return item ? item->PriceInCoins() : 0;
}

// Looks the pack up by the board entry's Id, while GetIfBlocksPackIsOwned expects the offer id.
int32_t BrimbleProductsDatabase::GetBlocksPackPrice(const std::string& id) const {
    const StoreItem* item = _storeItems ? First(_storeItems->BlocksPacks, id) : nullptr;
    return item ? item->PriceInCoins() : 0;
}

// Empty in three cases: no board, no such pack, or a pack whose entry carries no offer details.
std::optional<BrimbleCloudsOffer> BrimbleProductsDatabase::GetBlocksPackOfferDetails(const std::string& id) const {
    const StoreItem* item = _storeItems ? First(_storeItems->BlocksPacks, id) : nullptr;
    return item ? item->OfferDetails() : std::nullopt;
}

}  // namespace vg

#pragma once
// The coin store's goods: the configured characters, tools and block packs, joined with the
// backend's item board that prices them, orders them and says which block packs are owned.
// Tells the store windows to rebuild with StoreNeedsUpdateMessage. Main thread only.
//
// Where a configured list or the board names one id twice, the first one counts.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/manager/BrimbleCloudsMessages.h"
#include "economy/products/SoftCurrencyProducts.h"
#include "economy/products/StoreItem.h"
#include "engine/core/SceneSingleton.h"
#include "ui/collections/MappedList.h"
#include "vocabulary/bus/IMessageSubscriber.h"

namespace vg {

class CharacterBrimbleProductList : public MappedList<std::string, CharacterSoftCurrencyProduct> {
public:
    std::vector<CharacterSoftCurrencyProduct> _unmappedList;

protected:
    std::vector<CharacterSoftCurrencyProduct>& UnmappedList() override { return _unmappedList; }
};

class BrimbleProductsDatabase : public SceneSingleton<BrimbleProductsDatabase>,
                                public IMessageSubscriber<BrimbleCloudsItemBoardUpdated> {
public:
    static constexpr std::string_view kTypeName = "Brimvale.Domain.Products.BrimbleProductsDatabase";

    // Configuration.
    CharacterBrimbleProductList _characterInAppProducts;
    std::vector<ToolsSoftCurrencyProduct> _toolsInAppProducts;
    std::vector<BlocksPackSoftCurrencyProduct> _blocksPackProducts;

    CharacterBrimbleProductList& CharacterInAppProducts() { return _characterInAppProducts; }
    // Asks the backend for a fresh board and at once hands over the current list.
    void GetFilteredCharacterProducts(
        const std::function<void(const std::vector<const CharacterSoftCurrencyProduct*>&)>& characters);
    const std::vector<const CharacterSoftCurrencyProduct*>& GetFilteredCharactersList() const { return _filteredList; }

    const CharacterSoftCurrencyProduct* RetrieveCharacterProductByCharacterId(const std::string& id);
    const ToolsSoftCurrencyProduct* RetrieveToolsProductById(const std::string& id) const;
    const BlocksPackSoftCurrencyProduct* RetrieveBlocksPackProductById(const std::string& id) const;
    std::vector<ToolsSoftCurrencyProduct> GetAllToolsInAppProducts() const { return _toolsInAppProducts; }
    // In the order of the backend manager's last board; entries without a product are left out.
    std::vector<const ToolsSoftCurrencyProduct*> GetFilteredToolsInAppProducts() const;
    std::vector<const BlocksPackSoftCurrencyProduct*> GetFilteredBlocksPackInAppProducts() const;
    bool GetIfBlocksPackIsOwned(const std::string& offerId) const;

    // Prices and offers of the accepted board.
    std::string GetCharacterPriceAsString(const std::string& characterId) const;
    int32_t GetCharacterPrice(const std::string& characterId) const;
    std::string GetOfferId(const std::string& characterId) const;
    std::string GetToolPriceAsString(const std::string& toolId) const;
    int32_t GetToolPrice(const std::string& toolId) const;
    int32_t GetBlocksPackPrice(const std::string& id) const;
    std::optional<BrimbleCloudsOffer> GetBlocksPackOfferDetails(const std::string& id) const;
    const std::optional<StoreItemBoard>& StoreItems() const { return _storeItems; }

    // Takes the backend manager's last board and builds the character list (done when the
    // database starts; a builder may call it earlier).
    void AcceptLastBoard();

    void OnMessageReceived(const BrimbleCloudsItemBoardUpdated& message) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnFetchItemBoardFinished();
    static std::optional<StoreItemBoard> ManagerBoard();

    std::vector<const CharacterSoftCurrencyProduct*> _filteredList;
    std::optional<StoreItemBoard> _storeItems;
    bool _accepted = false;
};

}  // namespace vg

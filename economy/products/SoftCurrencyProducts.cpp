/*
 * Forwards the products' price, offer and ownership questions to the scene's product database,
 * keyed by the id each product holds. The products store no price themselves, so an answer
 * reflects what the database holds at the moment of the call. Without a database the getters fall
 * back to an empty, zero or false answer.
 */
#include "economy/products/SoftCurrencyProducts.h"

#include "economy/products/BrimbleProductsDatabase.h"
#include "economy/products/CharacterDatabase.h"

namespace vg {

namespace {

BrimbleProductsDatabase* Database() { return BrimbleProductsDatabase::Instance(); }

}  // namespace

std::shared_ptr<const CharacterConfigData> CharacterSoftCurrencyProduct::GetCharacterConfigData() const {
    return CharacterDatabase::Find(_id);
}

std::string CharacterSoftCurrencyProduct::GetPriceAsString() const {
    return Database() ? Database()->GetCharacterPriceAsString(_id) : "";
}

int32_t CharacterSoftCurrencyProduct::GetPrice() const { return Database() ? Database()->GetCharacterPrice(_id) : 0; }

std::string CharacterSoftCurrencyProduct::GetOfferId() const { return Database() ? Database()->GetOfferId(_id) : ""; }

std::string ToolsSoftCurrencyProduct::GetPriceAsString() const {
    return Database() ? Database()->GetToolPriceAsString(_remoteOfferId) : "";
}

int32_t ToolsSoftCurrencyProduct::GetPrice() const { return Database() ? Database()->GetToolPrice(_remoteOfferId) : 0; }

// Built from the number, so without a database this reads "0", where the character and tool
// versions give an empty string.
std::string BlocksPackSoftCurrencyProduct::GetPriceAsString() const { return std::to_string(GetPrice()); }

int32_t BlocksPackSoftCurrencyProduct::GetPrice() const {
    return Database() ? Database()->GetBlocksPackPrice(_offerId) : 0;
}

std::optional<BrimbleCloudsOffer> BlocksPackSoftCurrencyProduct::GetOfferDetails() const {
    return Database() ? Database()->GetBlocksPackOfferDetails(_offerId) : std::nullopt;
}

bool BlocksPackSoftCurrencyProduct::IsOfferOwned() const {
    return Database() && Database()->GetIfBlocksPackIsOwned(_offerId);
}

}  // namespace vg

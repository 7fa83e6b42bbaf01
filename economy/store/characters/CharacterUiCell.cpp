/*
 * Draws one character's card and passes its tap on to the owner of the card. Setup stores the
 * callback and draws; SetupUi only redraws, so a card can be refreshed without losing its
 * callback.
 */
#include "economy/store/characters/CharacterUiCell.h"

namespace vg {

void CharacterUiCell::Setup(const StoreCharacterProduct& product, bool isNew, Selected onCharacterSelected) {
    _characterSoftCurrencyProduct = product;
    _onCharacterSelected = std::move(onCharacterSelected);
    SetupUi(product, isNew);
}

void CharacterUiCell::SetupUi(const StoreCharacterProduct& product, bool isNew) {
    _characterSoftCurrencyProduct = product;
    // Reads the id from the stored product, so the product must be assigned first.
    HandleOwnedStatus();
    if (auto* image = _characterImage.Get()) image->sprite = product.Thumb;
    if (auto* tag = _newTag.Get()) tag->GetEntity().SetActive(isNew);
    if (auto* price = _characterPrice.Get()) price->text = product.PriceText;
}

void CharacterUiCell::HandleOwnedStatus() {
    for (auto& tag : _bottomTagsList)
        if (tag) tag->SetActive(false);
    const StoreServices& services = StoreServices::Installed();
    const std::string& id = _characterSoftCurrencyProduct.Id;
    const bool owned = services.IsCharacterOwned && services.IsCharacterOwned(id);
    const bool worn = owned && services.EquippedCharacter && services.EquippedCharacter() == id;
    // Worn counts only for an owned character: owned and equipped gives Equipped, which lights tag
    // 2, while a missing ownership service gives Price, tag 0.
    _status = !owned ? CardCharacterStatus::Price : worn ? CardCharacterStatus::Equipped : CardCharacterStatus::Owned;
    const auto index = static_cast<size_t>(_status);
    if (index < _bottomTagsList.size() && _bottomTagsList[index]) _bottomTagsList[index]->SetActive(true);
}

engine::Routine CharacterUiCell::ExecuteAfterButtonAnimation() {
    // Runs before the one-frame wait that ends the routine.
    if (_onCharacterSelected) _onCharacterSelected(_characterSoftCurrencyProduct, *this);
    co_await engine::NextFrame{};
}

}  // namespace vg

#pragma once
// Opens a character's detail window, with the characters of the tab to page through.

#include <vector>

#include "app/navigation/WindowNavigationIntent.h"
#include "economy/store/StoreServices.h"

namespace vg {

class CharacterDetailWindowIntent : public WindowNavigationIntent {
public:
    CharacterDetailWindowIntent(StoreCharacterProduct characterSoftCurrencyProduct,
                                std::vector<StoreCharacterProduct> allCharacters)
        : SelectedCharacterSoftCurrencyProduct(std::move(characterSoftCurrencyProduct)),
          AllCharacters(std::move(allCharacters)) {}

    WindowId Id() const override { return WindowId::CharacterDetail; }
    WindowType Type() const override { return WindowType::FullScreen; }

    StoreCharacterProduct SelectedCharacterSoftCurrencyProduct;
    std::vector<StoreCharacterProduct> AllCharacters;
};

}  // namespace vg

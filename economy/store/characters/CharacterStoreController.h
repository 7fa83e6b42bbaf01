#pragma once
// The characters tab: the characters the products database lists, in its order; a tap opens the
// character's detail window. The first visit of the store ever shows a welcome pop-up.

#include <memory>
#include <vector>

#include "economy/store/StoreServices.h"
#include "economy/store/characters/StoreWindowCharacterListController.h"
#include "engine/core/Component.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Sprite.h"

namespace vg {

class CharacterStoreController : public engine::Component {
public:
    static constexpr const char* PopupTitleKey = "FirstTimeOpeningStorePopupTitle";
    static constexpr const char* PopupMessageKey = "FirstTimeOpeningStorePopupMessage";
    static constexpr const char* PopupButtonKey = "FirstTimeOpeningStorePopupButton";
    static constexpr const char* FemaleNameKey = "LimitedflyFemaleName01Key";
    static constexpr const char* MaleNameKey = "LimitedflyMaleName01Key";

    engine::Ref<StoreWindowCharacterListController> _storeWindowCharacterListController;
    engine::Ref<engine::RectMask2D> _gridMask;
    std::shared_ptr<engine::Sprite> _firstTimeOpenningStoreImage;

    void OnStart() override { ShouldActivateGridMask(); }
    void Setup();
    void ReceivedUpdatedStore(const std::vector<StoreCharacterProduct>& characters);
    void Reset();
    void ResetStore(const std::vector<StoreCharacterProduct>& characters);
    void OnCharacterSelected(const StoreCharacterProduct& product);
    void ShouldActivateGridMask();

    const std::vector<StoreCharacterProduct>& Characters() const { return _characterListData; }

private:
    void CheckForFirstAccessToCharacterStore();

    std::vector<StoreCharacterProduct> _characterListData;
    bool _hasUpdatedOnce = false;
    // The loading window this tab showed itself (the only one it may hide).
    bool _showsLoading = false;
};

}  // namespace vg

#pragma once
// A character's card in the store: thumbnail, price, a "new" tag, and one bottom tag for its
// state (for sale with its price, owned, worn).

#include <functional>
#include <vector>

#include "app/windows/ButtonWithAnimatedTap.h"
#include "economy/store/StoreServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vg {

class CharacterUiCell : public ButtonWithAnimatedTap {
public:
    enum class CardCharacterStatus { Price = 0, Owned = 1, Equipped = 2 };
    using Selected = std::function<void(const StoreCharacterProduct&, CharacterUiCell&)>;

    engine::Ref<engine::Text> _characterPrice;
    engine::Ref<engine::Image> _characterImage;
    engine::Ref<engine::Image> _newTag;
    std::vector<engine::Ref<engine::Entity>> _bottomTagsList;  // by CardCharacterStatus

    void Setup(const StoreCharacterProduct& product, bool isNew, Selected onCharacterSelected);
    void SetupUi(const StoreCharacterProduct& product, bool isNew);
    void HandleOwnedStatus();

    const StoreCharacterProduct& Product() const { return _characterSoftCurrencyProduct; }
    CardCharacterStatus Status() const { return _status; }
    bool NewTagShown() const { return _newTag && _newTag->GetEntity().ActiveSelf(); }

protected:
    engine::Routine ExecuteAfterButtonAnimation() override;

private:
    StoreCharacterProduct _characterSoftCurrencyProduct;
    Selected _onCharacterSelected;
    CardCharacterStatus _status = CardCharacterStatus::Price;
};

}  // namespace vg

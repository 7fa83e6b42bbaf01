#pragma once
// A character's page in the store: a rotatable preview, name, description, price, the fly, run
// and jump ratings, arrows through the tab's characters, and one action (buy, equip, or the
// disabled "equipped"), with a try button for characters not owned.

#include <memory>
#include <vector>

#include "app/navigation/WindowController.h"
#include "economy/store/ShaderLevelOfDetail.h"
#include "economy/store/StoreServices.h"
#include "economy/store/characters/CharacterDetailWindowIntent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "vocabulary/WorldSelectionConfig.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/StoreNeedsUpdateMessage.h"

namespace vg {

class CharacterPreviewController;

class CharacterDetailWindowController : public TypedWindowController<CharacterDetailWindowIntent>,
                                        public IMessageSubscriber<StoreNeedsUpdateMessage> {
public:
    enum class CharacterStoreButtonType { Buy = 0, Equip = 1, Equipped = 2 };
    static constexpr const char* CharacterOfferTransactionSource = "character_offer";

    engine::Ref<engine::Button> _backButton;
    std::shared_ptr<WorldSelectionConfig> _tryWorldSelectionConfig;
    engine::Ref<CharacterPreviewController> _characterPreviewController;
    std::vector<engine::Ref<engine::Button>> _buttons;  // by CharacterStoreButtonType
    engine::Ref<engine::Button> _goLeftButton;
    engine::Ref<engine::Button> _goRightButton;
    engine::Ref<engine::Button> _tryButton;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _descriptionText;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::Slider> _flySlider;
    engine::Ref<engine::Slider> _runSlider;
    engine::Ref<engine::Slider> _jumpSlider;

    WindowId Id() const override { return WindowId::CharacterDetail; }
    void Setup(std::shared_ptr<WindowNavigationIntent> intent) override;
    void OnTransitionInFinished() override { _lod.Lower(); }
    void OnDestroy() override;
    void OnMessageReceived(const StoreNeedsUpdateMessage&) override;

    void ChangeCharacter(int index);
    void GoLeft();
    void GoRight();
    void ActionButtonClicked(CharacterStoreButtonType type);
    void OpenTryMode();

    int CurrentIndex() const { return _currentCharacterIndex; }
    const StoreCharacterProduct* Current() const;
    // The action button shown; none before a character is shown.
    int ShownActionButton() const;

private:
    void UpdateInfos();
    void UpdateActionButton(const StoreCharacterProduct& product);
    void ShowActionButton(CharacterStoreButtonType type);
    void EquipSelectedCharacter();
    void TryToBuyCharacter();

    std::vector<StoreCharacterProduct> _characters;
    int _currentCharacterIndex = -1;
    DetailWindowLod _lod;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vg

/*
 * Builds a navigation intent for each celebration and sends it through Open to the navigation
 * manager. The OnMessageReceived overloads only unpack a message and pass it to the matching
 * static Show method, which needs no handler instance and can be called directly. Tools and block
 * packs share Popup, while a character gets a window of its own. In both cases the callback
 * travels with the view and is handed to Back when its button is pressed.
 */
#include "economy/purchase/PurchaseSuccessHandler.h"

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/GenericModalIntent.h"
#include "economy/products/LocalizedText.h"
#include "economy/purchase/CharacterPresentationWindow.h"
#include "engine/core/Log.h"
#include "gameplay/character/CharacterConfigData.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

namespace {

// Without a navigation manager the intent is dropped, and the callback inside it never runs.
void Open(std::shared_ptr<NavigationIntent> intent) {
    if (auto* navigation = NavigationManager::Instance()) navigation->NavigateToNextView(std::move(intent), false, false);
}

// A pop-up with one continue button that closes it and then runs `callback`.
void Popup(const std::string& title, const std::string& text, std::shared_ptr<engine::Sprite> icon,
           std::function<void()> callback) {
    // Holds its own copy of the callback, since the button is pressed long after Popup has
    // returned. Back receives the callback, so closing and the follow-up step stay in one call.
    auto close = [callback] {
        if (auto* navigation = NavigationManager::Instance()) navigation->Back(callback);
    };
    std::optional<AlertIcon::AlertType> iconType;
    // Set only when there is a picture, so a product without a thumbnail passes an empty icon
    // type. The test has to precede the std::move of the icon below, which leaves the pointer
    // null.
    if (icon) iconType = AlertIcon::AlertType::CUSTOM;
    Open(std::make_shared<GenericModalIntent>(title, text, LocalizedText("ContinueButtonKey"), close, iconType,
                                              GenericModalIntent::Action{}, std::string(), GenericModalIntent::Action{},
                                              std::move(icon), MappedUiSounds::NoSound));
}

}  // namespace

void PurchaseSuccessHandler::OnCreate() {
    SceneSingleton::OnCreate();
    // A duplicate handler does not subscribe, otherwise one equip message would open the
    // presentation window twice.
    if (!IsDuplicate()) MessageBroadcaster::Instance().Subscribe<CharacterEquipSuccessMessage>(this);
}

void PurchaseSuccessHandler::OnDestroy() {
    SceneSingleton::OnDestroy();
    MessageBroadcaster::Instance().Unsubscribe<CharacterEquipSuccessMessage>(this);
}

void PurchaseSuccessHandler::OnMessageReceived(const CharacterEquipSuccessMessage& message) {
    ShowCharacterPresentationWindow(message.CharacterSoftCurrency, message.CallbackAction);
}

void PurchaseSuccessHandler::OnMessageReceived(const ToolPurchasedSuccessMessage& message) {
    ShowToolPurchasedPopup(message.ToolsSoftCurrency, message.CallbackAction);
}

void PurchaseSuccessHandler::OnMessageReceived(const BlocksPackPurchasedSuccessMessage& message) {
    ShowBlockPackPurchasedPopup(message.BlocksPackCurrencyProduct, message.CallbackAction);
}

// True means that the intent was passed to Open, not that the window is showing. On false the
// callback is dropped without being run, so a caller that depends on that step has to check the
// result.
bool PurchaseSuccessHandler::ShowCharacterPresentationWindow(const CharacterSoftCurrencyProduct& character,
                                                             std::function<void()> callback) {
    const auto config = character.GetCharacterConfigData();
    if (!config) {
        engine::Log::Warning("[PurchaseSuccessHandler] The character " + character.Id() +
                             " has no configuration to present");
        return false;
    }
    // The template and the flight flag are read from the configuration now, so the intent does not
    // need the product or its configuration later.
    Open(std::make_shared<CharacterPresentationWindowIntent>(config->GetModelTemplate(), config->CanFly(),
                                                             LocalizedText("ShopEquipButtonKey"), std::move(callback)));
    return true;
}

void PurchaseSuccessHandler::ShowToolPurchasedPopup(const ToolsSoftCurrencyProduct& tool, std::function<void()> callback) {
    Popup(LocalizedText("BuyToolSuccesPopupTitleKey"), LocalizedText("BuyToolSuccesPopupDescriptionKey"), tool.GetProductThumb(),
          std::move(callback));
}

void PurchaseSuccessHandler::ShowBlockPackPurchasedPopup(const BlocksPackSoftCurrencyProduct& pack,
                                                         std::function<void()> callback) {
    // The pack's name fills the "{0}" of the translation: "You got {0}!" with the name "Forest"
    // reads "You got Forest!".
    const std::string text = LocalizedText("BuyBlocksPackSuccessPopupDescriptionKey", pack.LocalizedName());
    Popup(LocalizedText("BuyBlocksPackSuccessPopupTitleKey"), text, pack.GetProductThumb(), std::move(callback));
}

}  // namespace vg

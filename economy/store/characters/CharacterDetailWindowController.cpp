/*
 * Shows one character at a time with its model, texts and ability sliders, and lets the player
 * buy, equip or try it. ChangeCharacter is the way to a new page, while OnMessageReceived swaps in
 * a fresh list and tries to keep the same character shown. The action button follows the services'
 * answers about ownership and the equipped character, not a state stored here. Buying ends in
 * callbacks that may come after the window has closed, and a weak reference to _alive guards its
 * members there.
 */
#include "economy/store/characters/CharacterDetailWindowController.h"

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/BrimvalePlayerSceneIntent.h"
#include "app/windows/ShellTexts.h"
#include "economy/store/StorePaging.h"
#include "economy/store/StorePurchaseEvents.h"
#include "economy/store/StoreTryMode.h"
#include "economy/store/StoreWindowController.h"
#include "engine/core/Log.h"
#include "gameplay/character/CharacterPreviewController.h"
#include "services/events/GameEvents.h"
#include "ui/animation/UiSound.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

namespace {

// Finds a character by Id, since positions differ between lists; the first match wins and -1 means
// that it is absent.
int IndexOf(const std::vector<StoreCharacterProduct>& list, const std::string& id) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].Id == id) return static_cast<int>(i);
    return -1;
}

}  // namespace

void CharacterDetailWindowController::Setup(std::shared_ptr<WindowNavigationIntent> intent) {
    WindowController::Setup(std::move(intent));
    auto request = Intent();
    StorePaging::BindBackAndArrows(_backButton.Get(), _goLeftButton.Get(), _goRightButton.Get(), [this] { GoLeft(); },
                                   [this] { GoRight(); });
    if (auto* tryButton = _tryButton.Get()) tryButton->onClick.AddListener([this] { OpenTryMode(); });
    for (size_t i = 0; i < _buttons.size(); ++i) {
        auto* button = _buttons[i].Get();
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        // The position in _buttons is taken as the type's value, so the list must be filled in the
        // order of CharacterStoreButtonType; ShowActionButton relies on the same rule.
        const auto type = static_cast<CharacterStoreButtonType>(i);
        // The type is captured by value, because the loop variable is gone by the time of a click.
        button->onClick.AddListener([this, type] { ActionButtonClicked(type); });
        button->GetEntity().SetActive(false);
    }
    MessageBroadcaster::Instance().Subscribe<StoreNeedsUpdateMessage>(this);
    auto& prepare = StoreServices::Installed().PrepareTryWorld;
    // The try world is prepared ahead of a tap on the try button, and skipped when its config
    // already holds data.
    if (prepare && _tryWorldSelectionConfig && !_tryWorldSelectionConfig->Data) prepare(_tryWorldSelectionConfig);
    _characters = request->AllCharacters;
    const int index = IndexOf(_characters, request->SelectedCharacterSoftCurrencyProduct.Id);
    if (index < 0) {
        // Not among the pages (the list changed under it): the chosen one is shown on its own page.
        _characters.insert(_characters.begin(), request->SelectedCharacterSoftCurrencyProduct);
        // The inserted character sits at position 0, so that page is opened.
        ChangeCharacter(0);
    } else {
        ChangeCharacter(index);
    }
}

const StoreCharacterProduct* CharacterDetailWindowController::Current() const {
    return StorePaging::At(_characters, _currentCharacterIndex);
}

void CharacterDetailWindowController::ChangeCharacter(int index) {
    const StoreCharacterProduct* shown = StorePaging::At(_characters, index);
    if (!shown) {
        engine::Log::Warning("[CharacterDetailWindowController] no character at " + std::to_string(index));
        // Nothing has been changed yet, so a bad index leaves the page as it was.
        return;
    }
    // Must be set before UpdateInfos, which reads the product through Current.
    _currentCharacterIndex = index;
    const StoreCharacterProduct& product = *shown;
    auto* preview = _characterPreviewController.Get();
    // A product without a model template still gets its texts and button, but the preview is not
    // updated for it.
    if (preview && !product.ModelTemplate.empty())
        preview->UpdateCharacter(CharacterPreviewController::CharacterPreviewViewModel(product.ModelTemplate,
                                                                                       product.CanFly));
    UpdateInfos();
    UpdateActionButton(product);
}

void CharacterDetailWindowController::UpdateInfos() {
    const StoreCharacterProduct* product = Current();
    if (!product) return;
    if (auto* name = _nameText.Get()) name->text = ShellTexts::Get(product->NameKey);
    if (auto* description = _descriptionText.Get()) description->text = ShellTexts::Get(product->DescriptionKey);
    if (auto* price = _priceText.Get()) price->text = product->PriceText;
    if (auto* fly = _flySlider.Get()) fly->SetValue(static_cast<float>(product->FlyValue), false);
    if (auto* run = _runSlider.Get()) run->SetValue(static_cast<float>(product->RunValue), false);
    if (auto* jump = _jumpSlider.Get()) jump->SetValue(static_cast<float>(product->JumpValue), false);
}

// Three outcomes: not owned gives Buy, owned gives Equip, and owned with its Id equal to the
// equipped one gives Equipped. A missing service counts as a no, so without an ownership check the
// character is offered for sale.
void CharacterDetailWindowController::UpdateActionButton(const StoreCharacterProduct& product) {
    const StoreServices& services = StoreServices::Installed();
    const bool owned = services.IsCharacterOwned && services.IsCharacterOwned(product.Id);
    if (owned) {
        if (auto* tryButton = _tryButton.Get()) tryButton->GetEntity().SetActive(false);
        const bool worn = services.EquippedCharacter && services.EquippedCharacter() == product.Id;
        ShowActionButton(worn ? CharacterStoreButtonType::Equipped : CharacterStoreButtonType::Equip);
    } else {
        ShowActionButton(CharacterStoreButtonType::Buy);
        // The value comes from the last opening of the store window; when it is false the try
        // button stays hidden even for characters not owned.
        if (auto* tryButton = _tryButton.Get()) tryButton->GetEntity().SetActive(StoreWindowController::TrialEnabled);
    }
}

// Exactly one type matches, so showing one button hides the others; if its slot is empty, no
// action button is visible.
void CharacterDetailWindowController::ShowActionButton(CharacterStoreButtonType type) {
    for (size_t i = 0; i < _buttons.size(); ++i)
        if (auto* button = _buttons[i].Get()) button->GetEntity().SetActive(i == static_cast<size_t>(type));
}

// Reads the answer from the buttons themselves, so it reflects what is on screen; -1 means that no
// action button is active.
int CharacterDetailWindowController::ShownActionButton() const {
    for (size_t i = 0; i < _buttons.size(); ++i)
        if (_buttons[i] && _buttons[i]->GetEntity().ActiveSelf()) return static_cast<int>(i);
    return -1;
}

void CharacterDetailWindowController::GoLeft() {
    UiSound::Play("Click", false, 1);
    ChangeCharacter(StorePaging::Previous(_currentCharacterIndex, static_cast<int>(_characters.size())));
}

void CharacterDetailWindowController::GoRight() {
    UiSound::Play("Click", false, 1);
    ChangeCharacter(StorePaging::Next(_currentCharacterIndex, static_cast<int>(_characters.size())));
}

void CharacterDetailWindowController::ActionButtonClicked(CharacterStoreButtonType type) {
    UiSound::Play("Click", false, 1);
    const StoreCharacterProduct* product = Current();
    if (!product) return;
    // A copy is needed because the broadcast below reaches OnMessageReceived, which replaces
    // _characters and would leave the pointer dangling before UpdateActionButton uses it.
    const StoreCharacterProduct current = *product;
    switch (type) {
        case CharacterStoreButtonType::Equip:
            EquipSelectedCharacter();
            // Comes after the equip call, so listeners that ask for the equipped character get the
            // new one.
            MessageBroadcaster::Instance().BroadcastMessage(StoreNeedsUpdateMessage());
            break;
        case CharacterStoreButtonType::Buy:
            TryToBuyCharacter();
            break;
        case CharacterStoreButtonType::Equipped:
            break;
    }
    UpdateActionButton(current);
}

// Hands the shown character to the equip service. Outside a world the window stays open, and its
// button changes through the caller's broadcast and refresh.
void CharacterDetailWindowController::EquipSelectedCharacter() {
    const StoreCharacterProduct* product = Current();
    if (!product) return;
    if (auto& equip = StoreServices::Installed().UpdateEquippedCharacter) equip(product->Id);
    auto* nav = NavigationManager::Instance();
    if (nav && nav->GetSceneIntentFromStack<BrimvalePlayerSceneIntent>()) {
        // Inside a world: this window and the store close, back to play.
        nav->Back();
        nav->Back();
    }
}

void CharacterDetailWindowController::TryToBuyCharacter() {
    const StoreCharacterProduct* product = Current();
    auto& purchase = StoreServices::Installed().Purchase;
    if (!product || !purchase) return;
    // The success callback works from this copy, so analytics and equipping name the character
    // that was bought even if another page is shown by then.
    const StoreCharacterProduct bought = *product;
    std::weak_ptr<bool> alive = _alive;
    purchase(
        bought.OfferId,
        [this, alive, bought] {
            // The purchase stands whether or not this window is still open.
            CharacterBuyAnalyticsEvent(bought.Id, bought.PriceText).Send();
            SendStorePurchaseTransaction(bought.Price, CharacterOfferTransactionSource);
            if (!alive.expired()) {
                const StoreCharacterProduct* shown = Current();
                // Shows the result at once, but just when the bought character is still on the
                // page; the broadcast below then has the button chosen again from the services.
                if (shown && shown->Id == bought.Id) ShowActionButton(CharacterStoreButtonType::Equipped);
            }
            // Equipping precedes the broadcast; in the other order the refreshed page could offer
            // Equip for a character about to be worn.
            if (auto& equip = StoreServices::Installed().ForceEquipAfterSuccessBuy) equip(bought.Id);
            MessageBroadcaster::Instance().BroadcastMessage(StoreNeedsUpdateMessage());
        },
        // Not bought: the page shows what the player owns, as before the tap.
        [this, alive] {
            // Called directly, since nothing changed that other listeners would have to know.
            if (!alive.expired()) OnMessageReceived(StoreNeedsUpdateMessage());
        });
}

void CharacterDetailWindowController::OpenTryMode() {
    const StoreCharacterProduct* product = Current();
    if (!product) return;
    StoreTryMode::TryCharacter(_tryWorldSelectionConfig, product->Id);
}

void CharacterDetailWindowController::OnMessageReceived(const StoreNeedsUpdateMessage&) {
    // The tab's list may have changed: the same character stays shown, or the nearest page.
    const auto& list = StoreServices::Installed().FilteredCharactersList;
    // An empty result, or no installed list, keeps the present pages, so the open window does not
    // lose its character.
    std::vector<StoreCharacterProduct> fresh = list ? list() : std::vector<StoreCharacterProduct>{};
    if (!fresh.empty()) {
        // Copied before _characters is replaced, because Current points into the old list.
        const std::string shownId = Current() ? Current()->Id : std::string{};
        const int index = IndexOf(fresh, shownId);
        _characters = std::move(fresh);
        // The character may have moved: shown at position 3 and found at 1 in the fresh list, it
        // stays on screen and just the index changes.
        _currentCharacterIndex =
            index >= 0 ? index : StorePaging::Clamp(_currentCharacterIndex, static_cast<int>(_characters.size()));
        if (index < 0) {
            // Another character takes the page, so its model has to be loaded too; ChangeCharacter
            // also sets texts and button, hence the early return.
            ChangeCharacter(_currentCharacterIndex);
            return;
        }
        // Same character, so the model is left alone, but its price or values may differ in the
        // fresh list.
        UpdateInfos();
    }
    // Also runs when the list was kept, since ownership or the equipped character can change
    // without it.
    if (const StoreCharacterProduct* product = Current()) UpdateActionButton(*product);
}

void CharacterDetailWindowController::OnDestroy() {
    // The bus was given this object's address in Setup, so it has to be taken back before the
    // window goes.
    MessageBroadcaster::Instance().Unsubscribe<StoreNeedsUpdateMessage>(this);
    _lod.Restore();
    StorePaging::RemoveListeners({_backButton.Get(), _tryButton.Get(), _goLeftButton.Get(), _goRightButton.Get()});
    // The action buttons captured this in Setup as well, and they are not among those cleared
    // above.
    for (auto& button : _buttons)
        if (button) button->onClick.RemoveAllListeners();
}

}  // namespace vg

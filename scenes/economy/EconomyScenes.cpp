/*
 * Builds the character presentation window, the loot box popup and the loot box button, and sets
 * up the economy's managers and account hooks. The builders create widgets and store them in their
 * controllers, which take over from there. Register makes all three templates known, while
 * WindowRows lists only the two that navigation opens as windows. BuildManagers creates the
 * product databases and the handlers, connects purchases to the backend and finishes with
 * InstallSignInReset. That last step adds the economy's own clean-up to the sequence run when
 * another account signs in.
 */
#include "scenes/economy/EconomyScenes.h"

#include "app/windows/ShellTexts.h"
#include "backend/AccountManager.h"
#include "backend/manager/BrimbleCloudsManager.h"
#include "backend/windows/LoginWindowController.h"
#include "economy/events/EventsControl.h"
#include "economy/missions/MissionControl.h"
#include "economy/player/PlayerDataManager.h"
#include "economy/lootbox/LootBoxPopup.h"
#include "economy/lootbox/LootBoxSuccessOpenUiController.h"
#include "economy/lootbox/LootBoxViewController.h"
#include "economy/products/BrimbleProductsDatabase.h"
#include "economy/products/CharacterDatabase.h"
#include "economy/purchase/CharacterPresentationWindow.h"
#include "economy/purchase/PurchaseSuccessHandler.h"
#include "economy/purchase/SoftCurrencyPurchases.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "scenes/ShellIcons.h"
#include "scenes/UiBuild.h"
#include "scenes/WindowRows.h"

namespace vg {

namespace {

using engine::Color32;
using engine::Entity;
namespace b = ui_build;

// A panel tinted plain white so that the sprite keeps its own colours. The sprite may be null, as
// for the popup's prize, and the image then waits for one to be assigned. Icons take no touches,
// so a button beneath them stays clickable across its whole face.
engine::Image* Icon(const std::string& name, Entity* parent, engine::Vector2 position, engine::Vector2 size,
                    std::shared_ptr<engine::Sprite> sprite) {
    engine::Image* image = b::Panel(name, parent, position, size, Color32{255, 255, 255, 255});
    image->sprite = std::move(sprite);
    image->raycastTarget = false;
    return image;
}

void BuildCharacterPresentation(Entity& root) {
    b::StretchOver(root.UseTransform<engine::RectTransform>());
    root.AddComponent<engine::Image>()->color = Color32{40, 30, 80, 255};
    auto* controller = root.AddComponent<CharacterPresentationWindowController>();
    auto* title = b::Label("Title", &root, ShellTexts::Get("CharacterPresentationTitleKey"), {0, 260}, {900, 80}, 48,
                           Color32{255, 255, 255, 255});
    title->fontStyle = engine::Text::FontStyle::Bold;
    // Dragging across the window turns the character on its stage.
    // The stage's camera draws into this image.
    auto& dragArea = b::Rect("CharacterPreview", &root, {0, 0}, {700, 420});
    auto* stageView = dragArea.GetEntity().AddComponent<engine::RawImage>();
    // Set explicitly, because the drag controller on this same entity can only receive touches
    // that the image catches.
    stageView->raycastTarget = true;
    controller->_stageView = stageView;
    controller->_characterPreviewController = dragArea.GetEntity().AddComponent<CharacterPreviewController>();
    controller->_actionButton =
        b::LabeledButton("ActionButton", &root, "", {0, -280}, {360, 90}, Color32{90, 190, 110, 255});
    // Relies on LabeledButton naming its text child "Text". The result is dereferenced unchecked,
    // so renaming that child would break this window as it is built. The button starts with an
    // empty label, and the controller gets this text to fill it.
    controller->_buttonText = controller->_actionButton->GetEntity().Find("Text")->GetComponent<engine::Text>();
}

void BuildLootBoxPopup(Entity& root) {
    b::StretchOver(root.UseTransform<engine::RectTransform>());
    // Black at alpha 160 of 255, about 63 percent, dims whatever lies behind the popup while
    // leaving it visible.
    root.AddComponent<engine::Image>()->color = Color32{0, 0, 0, 160};
    Entity& body = b::Panel("Body", &root, {0, 0}, {720, 520}, Color32{255, 245, 220, 255})->GetEntity();
    auto* controller = root.AddComponent<LootBoxPopupController>();
    controller->_title = b::Label("Title", &body, "", {0, 190}, {660, 90}, 36, Color32{60, 40, 20, 255});
    controller->_title->fontStyle = engine::Text::FontStyle::Bold;
    Icon("ClosedBox", &body, {0, 10}, {200, 200}, ShellIcons::Icon(AlertIcon::AlertType::GIFT));
    b::Label("TapToOpen", &body, ShellTexts::Get("LootBoxPopupTapToOpenKey"), {0, -170}, {600, 50}, 28,
             Color32{90, 70, 50, 255});
    // Over the closed box once it is open: the prize and the collect button.
    Entity& opened = b::Panel("Opened", &body, {0, -70}, {720, 380}, Color32{255, 245, 220, 255})->GetEntity();
    // The opened panel is 380 high and centred at y = -70, so it spans -260 to 120. That hides the
    // closed box (-90 to 110) and the tap hint around -170, while the title, which starts at 145,
    // stays in view. The closed parts therefore need no switching off; showing this one entity is
    // enough.
    controller->_openedContent = &opened;
    // The order is coins, then gift. Code that picks a prize picture by position depends on it.
    controller->_prizeSprites = {ShellIcons::Icon(AlertIcon::AlertType::COINS), ShellIcons::Icon(AlertIcon::AlertType::GIFT)};
    controller->_prizeImage = Icon("Prize", &opened, {0, 80}, {200, 200}, nullptr);
    controller->_confirmationButton = b::LabeledButton("ConfirmationButton", &opened,
                                                       ShellTexts::Get("DailyPopupCollectButtonKey"), {0, -110},
                                                       {320, 84}, Color32{90, 190, 110, 255});
    // The popup starts closed. The content is hidden only after its children have been built and
    // stored, so the controller already holds every widget when it shows them.
    opened.SetActive(false);
}

// Unlike the two windows, this template brings its own canvas, with sorting order 40, and keeps
// both controllers on the root above it. The view gets the button and the badge, and the second
// controller gets the objects for each look.
void BuildLootBoxButton(Entity& root) {
    engine::Canvas* canvas = b::ScreenCanvas("LootBoxCanvas", 40, &root);
    auto* view = root.AddComponent<LootBoxViewController>();
    engine::Button* button = b::LabeledButton("LootBoxButton", &canvas->GetEntity(), "", {540, 140}, {150, 150},
                                              Color32{170, 96, 220, 255});
    view->_button = button;
    auto* looks = root.AddComponent<DailyAndLootBoxUIController>();
    view->_controller = looks;
    Entity* button_ = &button->GetEntity();
    // Both looks are built active, on the same spot and with the same gift sprite; the second is
    // told apart by a grey, half-transparent tint. Each is registered in its own list, so further
    // objects can join a look without touching the controller.
    looks->_availableObjectList.push_back(
        &Icon("Available", button_, {0, 10}, {110, 110}, ShellIcons::Icon(AlertIcon::AlertType::GIFT))->GetEntity());
    engine::Image* unavailable = Icon("Unavailable", button_, {0, 10}, {110, 110}, ShellIcons::Icon(AlertIcon::AlertType::GIFT));
    unavailable->color = Color32{120, 120, 120, 160};
    looks->_unavailableObjectList.push_back(&unavailable->GetEntity());
    Entity& badge = b::Panel("Badge", button_, {60, 60}, {54, 54}, Color32{226, 60, 50, 255})->GetEntity();
    // The 54 unit badge is centred 60 units right of and above the middle of the 150 unit button,
    // so it reaches to 87 and sticks out 12 units past the corner at 75. Neither the badge nor its
    // count takes touches.
    view->_badge = &badge;
    view->_badgeText = b::Label("Count", &badge, "", {0, 0}, {54, 54}, 30, Color32{255, 255, 255, 255});
    view->_badgeText->raycastTarget = false;
    badge.GetComponent<engine::Image>()->raycastTarget = false;
}

}  // namespace

void EconomyScenes::Register(engine::Runtime& runtime) {
    runtime.RegisterTemplate(CharacterPresentationTemplate, BuildCharacterPresentation);
    runtime.RegisterTemplate(LootBoxPopupTemplate, BuildLootBoxPopup);
    runtime.RegisterTemplate(LootBoxButtonTemplate, BuildLootBoxButton);
}

// The loot box button is left out because it is not a window. Each row leads to a packed asset
// named after the template with ".template" added, in the "windows" bundle.
std::vector<WindowData> EconomyScenes::WindowRows() {
    return {WindowRow(WindowId::CharacterPresentation, CharacterPresentationTemplate),
            WindowRow(WindowId::LootBoxPopup, LootBoxPopupTemplate)};
}

// Call this once the backend manager exists: the purchase callback is attached only if its
// instance is found now, and nothing here tries again later. Both databases are configured as soon
// as they are created, before the purchase handlers are added.
void EconomyScenes::BuildManagers() {
    ProductsContent::Configure(*Entity::Create("CharacterDatabase")->AddComponent<CharacterDatabase>());
    ProductsContent::Configure(*Entity::Create("BrimbleProductsDatabase")->AddComponent<BrimbleProductsDatabase>());
    Entity::Create("PurchaseSuccessHandler")->AddComponent<PurchaseSuccessHandler>();
    Entity* prizes = Entity::Create("LootBoxSuccessOpenUiController");
    prizes->AddComponent<LootBoxSuccessOpenUiController>();
    // Keeps the prize handler alive across scene changes. This is asked for here on this entity
    // alone; the others get no such call in this method.
    prizes->DontDestroyOnLoad();
    // What a confirmed coin purchase does in the game: wear, register and celebrate the good.
    if (auto* backend = BrimbleCloudsManager::Instance()) backend->_onOfferPurchased = SoftCurrencyPurchases::ProcessPurchasedOffer;
    InstallSignInReset();
}

void EconomyScenes::InstallSignInReset() {
    // A reference to the shared hook, so the assignment below replaces the installed function
    // itself. The old function is copied into the capture first and becomes the first step of the
    // new one. Each further call wraps the hook once more, so installing twice would run the whole
    // economy reset twice per sign-in.
    auto& hook = LoginWindowController::ResetAfterSignIn();
    // After what others reset for a new account: the missions, events and player data of the
    // account left behind go, the backend's cache is emptied and the new account's profile
    // fetched, and the starting character is worn.
    hook = [before = hook] {
        // The hook may have been empty when it was captured, and calling an empty function would
        // throw.
        if (before) before();
        if (auto* missions = MissionControl::Instance()) missions->SignOut();
        if (auto* events = EventsControl::Instance()) events->ResetAllEventsInfo();
        auto* player = PlayerDataManager::Instance();
        // Signing out comes before the fetch and before the default character is put on, so the
        // old account's player data is gone by the time either of them runs.
        if (player) player->SignOut();
        if (auto* backend = BrimbleCloudsManager::Instance()) {
            // The order matters: the cache is emptied before anything new is requested, and the
            // token is replaced before the fetch, which would otherwise go out under the previous
            // account. If the account manager or the API is missing, the token step is skipped but
            // the fetch is still requested.
            backend->ClearCache();
            // The new account's session token.
            if (auto* accounts = AccountManager::Instance(); accounts && backend->Api())
                backend->Api()->UpdateVelkoToken(accounts->UserToken());
            backend->ForceFetchAll();
        }
        // Outside the backend block on purpose, so the character is reset even when there is no
        // backend.
        if (player) player->EquipDefaultCharacter();
    };
    // Back on the first screen, the new account's events are asked for.
    LoginWindowController::AfterReturnToFirstScene() = [] {
        if (auto* events = EventsControl::Instance()) events->FetchAllEvents();
    };
}

}  // namespace vg

/*
 * Runs a tool's page: it shows one tool of a list, pages through the others and handles buying or
 * trying it. Setup wires the buttons, subscribes to store updates and picks the first tool; from
 * then on each page change goes through ChangeToolUi, which fills the page and lets
 * UpdateActionButton choose between buying and owned. A purchase answers later through callbacks,
 * which may arrive after the player has paged on or the window is gone. OnDestroy undoes the
 * subscription and the button listeners.
 */
#include "economy/store/tools/ToolsDetailWindowController.h"

#include "app/navigation/NavigationManager.h"
#include "app/windows/ShellTexts.h"
#include "economy/store/StorePaging.h"
#include "economy/store/StorePurchaseEvents.h"
#include "economy/store/StoreTryMode.h"
#include "economy/store/StoreWindowController.h"
#include "economy/store/tools/ToolPreviewController.h"
#include "engine/core/Log.h"
#include "services/events/GameEvents.h"
#include "services/events/SessionEvents.h"
#include "ui/animation/UiSound.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/ChangeToolMessage.h"

namespace vg {

void ToolsDetailWindowController::Setup(std::shared_ptr<WindowNavigationIntent> intent) {
    WindowController::Setup(std::move(intent));
    auto request = Intent();
    StorePaging::BindBackAndArrows(_backButton.Get(), _goLeftButton.Get(), _goRightButton.Get(), [this] { GoLeft(); },
                                   [this] { GoRight(); });
    if (auto* tryButton = _tryButton.Get()) tryButton->onClick.AddListener([this] { OpenTryMode(); });
    if (auto* buy = _buyButton.Get()) {
        buy->onClick.RemoveAllListeners();
        buy->onClick.AddListener([this] { TryToBuyTools(); });
        // Hidden until ChangeToolUi, at the end of this method, has worked out whether the tool is
        // owned.
        buy->GetEntity().SetActive(false);
    }
    MessageBroadcaster::Instance().Subscribe<StoreNeedsUpdateMessage>(this);
    auto& prepare = StoreServices::Installed().PrepareTryWorld;
    // Prepared only while the config has no data, so a world already chosen is kept.
    if (prepare && _tryWorldSelectionConfig && !_tryWorldSelectionConfig->Data) prepare(_tryWorldSelectionConfig);
    _tools = request->AllTools;
    // Tools are matched by kind: the first of the selected one's kind is shown.
    const ToolKind kind = request->SelectedToolsSoftCurrencyProduct.ToolType;
    for (size_t i = 0; i < _tools.size(); ++i)
        if (_tools[i].ToolType == kind) {
            ChangeToolUi(static_cast<int>(i));
            return;
        }
    // The selected tool is not in the list, so it goes in front and the page can still open on it:
    // a list of three becomes four, with the selected one at index 0.
    _tools.insert(_tools.begin(), request->SelectedToolsSoftCurrencyProduct);
    ChangeToolUi(0);
}

const StoreToolProduct* ToolsDetailWindowController::Current() const {
    return StorePaging::At(_tools, _currentToolIndex);
}

void ToolsDetailWindowController::ChangeToolUi(int index) {
    const StoreToolProduct* shown = StorePaging::At(_tools, index);
    // A bad index leaves the page and the current index as they were; an empty list ends here too.
    if (!shown) {
        engine::Log::Warning("[ToolsDetailWindowController] no tool at " + std::to_string(index));
        return;
    }
    _currentToolIndex = index;
    const StoreToolProduct& product = *shown;
    if (auto* preview = _toolPreviewController.Get()) preview->UpdateTool(product.ModelTemplate);
    if (_toolVideoDemoController) _toolVideoDemoController(product.VideoDemo);
    if (auto* name = _nameText.Get()) name->text = ShellTexts::Get(product.NameKey);
    if (auto* description = _descriptionText.Get()) description->text = ShellTexts::Get(product.DescriptionKey);
    if (auto* price = _priceText.Get()) price->text = product.PriceText;
    UpdateActionButton(product);
}

void ToolsDetailWindowController::UpdateActionButton(const StoreToolProduct& product) {
    const auto& owns = StoreServices::Installed().IsToolOwned;
    // Ownership is asked by offer id, not by kind. Without the service the tool counts as not
    // owned and the buy button is shown.
    if (owns && owns(product.RemoteOfferId)) {
        if (auto* tryButton = _tryButton.Get()) tryButton->GetEntity().SetActive(false);
        SetState(ToolStoreButtonType::Owned);
    } else {
        SetState(ToolStoreButtonType::Buy);
        // An unowned tool can be tried only while trials are enabled for the store; an owned one
        // never offers it.
        if (auto* tryButton = _tryButton.Get()) tryButton->GetEntity().SetActive(StoreWindowController::TrialEnabled);
    }
}

void ToolsDetailWindowController::SetState(ToolStoreButtonType state) {
    _state = state;
    if (auto* buy = _buyButton.Get()) buy->GetEntity().SetActive(state == ToolStoreButtonType::Buy);
    if (auto* owned = _ownedText.Get()) owned->SetActive(state == ToolStoreButtonType::Owned);
}

void ToolsDetailWindowController::GoLeft() {
    UiSound::Play("Click", false, 1);
    // An index outside the list is turned down by ChangeToolUi.
    ChangeToolUi(StorePaging::Previous(_currentToolIndex, static_cast<int>(_tools.size())));
}

void ToolsDetailWindowController::GoRight() {
    UiSound::Play("Click", false, 1);
    ChangeToolUi(StorePaging::Next(_currentToolIndex, static_cast<int>(_tools.size())));
}

void ToolsDetailWindowController::TryToBuyTools() {
    const StoreToolProduct* product = Current();
    auto& purchase = StoreServices::Installed().Purchase;
    if (!product || !purchase) return;
    // A copy, because the page may show another tool, or no longer exist, when the purchase
    // answers.
    const StoreToolProduct bought = *product;
    // Lets the callbacks tell whether the window still exists before they touch its members.
    std::weak_ptr<bool> alive = _alive;
    purchase(
        bought.RemoteOfferId,
        [this, alive, bought] {
            // The purchase is reported and announced even when the window is gone; these calls use
            // only the copied product.
            ToolBuyAnalyticsEvent(ToolKindName(bought.ToolType), bought.PriceText).Send();
            SendStorePurchaseTransaction(bought.Price, ToolOfferTransactionSource);
            if (!alive.expired()) {
                const StoreToolProduct* shown = Current();
                // Only the bought tool's page changes. If the player buys the tool at index 0 and
                // pages to index 1 before the answer, the buttons of index 1 are left alone.
                if (shown && shown->RemoteOfferId == bought.RemoteOfferId)
                    SetState(ToolStoreButtonType::Owned);
            }
            // SetState does not touch the try button; this message makes an open page check
            // ownership again, which hides it once the tool counts as owned.
            MessageBroadcaster::Instance().BroadcastMessage(StoreNeedsUpdateMessage());
            // A character in a world takes the bought tool in hand.
            MessageBroadcaster::Instance().BroadcastMessage(ChangeToolMessage(bought.ToolType));
        },
        // Not bought: the page shows what the player owns, as before the tap.
        [this, alive] {
            // Called directly rather than broadcast, since nothing changed for other subscribers.
            if (!alive.expired()) OnMessageReceived(StoreNeedsUpdateMessage());
        });
}

void ToolsDetailWindowController::OpenTryMode() {
    const StoreToolProduct* product = Current();
    if (!product) return;
    StoreTryMode::TryTool(_tryWorldSelectionConfig, product->ToolType);
}

void ToolsDetailWindowController::OnMessageReceived(const StoreNeedsUpdateMessage&) {
    // Refreshes only the action buttons, so the model and its rotation stay as they are. Before a
    // tool is shown there is nothing to do.
    if (const StoreToolProduct* product = Current()) UpdateActionButton(*product);
}

void ToolsDetailWindowController::OnDestroy() {
    // The broadcaster was given this window as a plain pointer in Setup, so it must be taken out
    // before the window goes.
    MessageBroadcaster::Instance().Unsubscribe<StoreNeedsUpdateMessage>(this);
    _lod.Restore();
    if (_toolVideoDemoController) _toolVideoDemoController({});
    // The listeners hold this window too, so they are removed along with it.
    StorePaging::RemoveListeners(
        {_backButton.Get(), _tryButton.Get(), _goLeftButton.Get(), _goRightButton.Get(), _buyButton.Get()});
}

}  // namespace vg

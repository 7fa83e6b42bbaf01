/*
 * Pages through block packs, shows one at a time and sells it. Setup copies the packs from the
 * request and ChangeToolUi makes one of them current, filling the preview, icons and texts before
 * the button is chosen. Ownership comes from the installed services together with the packs bought
 * in this window, and it is checked again on each StoreNeedsUpdateMessage. A purchase reports back
 * through callbacks that may outlive the window, so they test _alive before touching its members.
 */
#include "economy/store/blocks/BlocksPackDetailWindow.h"

#include <algorithm>

#include "app/navigation/NavigationManager.h"
#include "app/windows/ShellTexts.h"
#include "economy/store/StorePaging.h"
#include "economy/store/StorePurchaseEvents.h"
#include "economy/store/blocks/BlockPackPreviewController.h"
#include "economy/store/blocks/BlocksPackThumbsHolder.h"
#include "engine/core/Log.h"
#include "services/events/GameEvents.h"
#include "ui/animation/UiSound.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

void BlocksPackDetailWindow::Setup(std::shared_ptr<WindowNavigationIntent> intent) {
    WindowController::Setup(std::move(intent));
    auto request = Intent();
    StorePaging::BindBackAndArrows(_backButton.Get(), _goLeftButton.Get(), _goRightButton.Get(), [this] { GoLeft(); },
                                   [this] { GoRight(); });
    if (auto* buy = _buyButton.Get()) {
        buy->onClick.RemoveAllListeners();
        buy->onClick.AddListener([this] { TryToBuyBlocksPack(); });
        // Hidden until ChangeToolUi has a pack and SetState knows whether it can be bought.
        buy->GetEntity().SetActive(false);
    }
    MessageBroadcaster::Instance().Subscribe<StoreNeedsUpdateMessage>(this);
    _packs = request->AllPacks;
    const std::string& selected = request->SelectedBlocksPackProduct.OfferId;
    auto found = std::find_if(_packs.begin(), _packs.end(),
                              [&selected](const StoreBlocksPackProduct& pack) { return pack.OfferId == selected; });
    if (found == _packs.end()) {
        // The chosen pack is missing from the list, so it is put in front as page 0 and the others
        // move up by one; the window thus still opens on what was tapped.
        _packs.insert(_packs.begin(), request->SelectedBlocksPackProduct);
        ChangeToolUi(0);
    } else {
        ChangeToolUi(static_cast<int>(found - _packs.begin()));
    }
}

const StoreBlocksPackProduct* BlocksPackDetailWindow::Current() const {
    return StorePaging::At(_packs, _currentPackIndex);
}

void BlocksPackDetailWindow::ChangeToolUi(int index) {
    const StoreBlocksPackProduct* shown = StorePaging::At(_packs, index);
    // A bad index leaves the current page and its index untouched. This also covers an empty list,
    // where no position is valid.
    if (!shown) {
        engine::Log::Warning("[BlocksPackDetailWindow] no pack at " + std::to_string(index));
        return;
    }
    _currentPackIndex = index;
    const StoreBlocksPackProduct& pack = *shown;
    if (auto* preview = _blocksPackPreviewController.Get()) preview->UpdatePreview(pack);
    if (auto* thumbs = _blocksPackThumbsHolder.Get()) thumbs->UpdateThumbs(pack);
    if (auto* name = _nameText.Get()) name->text = ShellTexts::Get(pack.NameKey);
    if (auto* description = _descriptionText.Get()) description->text = ShellTexts::Get(pack.DescriptionKey);
    if (auto* price = _priceText.Get()) price->text = pack.PriceText;
    // Called directly, not broadcast, so that just this window chooses its button again for the
    // new pack.
    OnMessageReceived(StoreNeedsUpdateMessage());
}

void BlocksPackDetailWindow::OnMessageReceived(const StoreNeedsUpdateMessage&) {
    const StoreBlocksPackProduct* pack = Current();
    if (!pack) return;
    const auto& owns = StoreServices::Installed().IsBlocksPackOwned;
    // The service may still report a fresh purchase as not owned, so the packs bought here are
    // checked first. Without an ownership service they are the sole source, and other packs show
    // the buy button.
    const bool bought = std::find(_boughtHere.begin(), _boughtHere.end(), pack->OfferId) != _boughtHere.end();
    SetState(bought || (owns && owns(pack->OfferId)) ? PackStoreButtonType::Owned : PackStoreButtonType::Buy);
}

// The buy button and the owned text exclude each other, so both are set on each change.
void BlocksPackDetailWindow::SetState(PackStoreButtonType state) {
    _state = state;
    if (auto* buy = _buyButton.Get()) buy->GetEntity().SetActive(state == PackStoreButtonType::Buy);
    if (auto* owned = _ownedText.Get()) owned->SetActive(state == PackStoreButtonType::Owned);
}

void BlocksPackDetailWindow::GoLeft() {
    UiSound::Play("Click", false, 1);
    ChangeToolUi(StorePaging::Previous(_currentPackIndex, static_cast<int>(_packs.size())));
}

void BlocksPackDetailWindow::GoRight() {
    UiSound::Play("Click", false, 1);
    ChangeToolUi(StorePaging::Next(_currentPackIndex, static_cast<int>(_packs.size())));
}

void BlocksPackDetailWindow::TryToBuyBlocksPack() {
    const StoreBlocksPackProduct* pack = Current();
    StoreServices& services = StoreServices::Installed();
    if (!pack || !services.Purchase) return;
    // A copy, because the callbacks can run after the player has paged on or closed the window,
    // when a pointer into _packs would no longer do.
    const StoreBlocksPackProduct bought = *pack;
    // The window holds the one strong reference, so this expires with it; the callbacks must check
    // it before they use the captured this.
    std::weak_ptr<bool> alive = _alive;
    services.Purchase(
        bought.OfferId,
        [this, alive, bought] {
            StoreServices& s = StoreServices::Installed();
            // Registration, analytics and the refetches use the services and the copy alone, so
            // they also run when the window is gone.
            if (s.RegisterBlocksPurchased) s.RegisterBlocksPurchased(bought.OfferItemIds);
            BlocksPackBuyAnalyticsEvent(bought.OfferId, bought.PriceText).Send();
            SendStorePurchaseTransaction(bought.Price, BlocksPackOfferTransactionSource);
            if (s.FetchItemBoard) s.FetchItemBoard();
            if (s.FetchRemoteInventory) s.FetchRemoteInventory();
            if (!alive.expired()) {
                // Recorded before the broadcast below: that message comes back to this window, and
                // OnMessageReceived would show the buy button again if the service did not yet
                // know of the purchase.
                _boughtHere.push_back(bought.OfferId);
                const StoreBlocksPackProduct* shown = Current();
                // The player may have paged to another pack while the purchase ran, and that
                // pack's button must not turn to owned.
                if (shown && shown->OfferId == bought.OfferId) SetState(PackStoreButtonType::Owned);
            }
            // Sent last, after registration, so that listeners such as the store window rebuild
            // their lists from the updated state.
            MessageBroadcaster::Instance().BroadcastMessage(StoreNeedsUpdateMessage());
        },
        // Not bought: the page shows what the player owns, as before the tap.
        [this, alive] {
            if (!alive.expired()) OnMessageReceived(StoreNeedsUpdateMessage());
        });
}

void BlocksPackDetailWindow::OnDestroy() {
    MessageBroadcaster::Instance().Unsubscribe<StoreNeedsUpdateMessage>(this);
    _lod.Restore();
    StorePaging::RemoveListeners({_backButton.Get(), _goLeftButton.Get(), _goRightButton.Get(), _buyButton.Get()});
}

}  // namespace vg

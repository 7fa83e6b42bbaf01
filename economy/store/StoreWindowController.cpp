/*
 * Opens, fills and tears down the store window. Setup takes the trial flag and origin from the
 * request, wires the tab bar and selects the starting tab, while a routine fills the product lists
 * over the following frames. The bar's callback brings tab changes to OnNewTabSelected, which
 * swaps the visible content, and StoreNeedsUpdateMessage rebuilds the lists through ResetStore.
 * Whether the notification icon was seen is kept in settings, so it outlasts the window.
 */
#include "economy/store/StoreWindowController.h"

#include "app/navigation/NavigationManager.h"
#include "economy/store/StoreMessages.h"
#include "economy/store/StoreServices.h"
#include "economy/store/StoreTabButtonsController.h"
#include "economy/store/blocks/BlocksPackStoreController.h"
#include "economy/store/characters/CharacterStoreController.h"
#include "economy/store/tools/ToolsStoreController.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

// The version is part of the key, which now ends in 4, so raising it gives a key without a stored
// mark and the icon appears again.
std::string StoreWindowController::HasShownNotificationIconPrefsKey() {
    return NotificationIconKeyFormat + std::to_string(NotificationIconVersion);
}

std::string StoreWindowController::PreviousNotificationIconPrefsKey() {
    return NotificationIconKeyFormat + std::to_string(PreviousNotificationIconVersion);
}

int StoreWindowController::TabPosition(StoreWindowIntent::TabType tab) {
    // The tools' value (3) is not its place: there are three tabs.
    switch (tab) {
        case StoreWindowIntent::TabType::Characters:
            return 0;
        case StoreWindowIntent::TabType::Blocks:
            return 1;
        case StoreWindowIntent::TabType::Tools:
            return 2;
    }
    // Reached by a value outside the named tabs, for example one cast from a number; Setup turns
    // the -1 into position 0.
    return -1;
}

bool StoreWindowController::ShouldShowNotificationIcon() {
    return !engine::Settings::HasKey(HasShownNotificationIconPrefsKey());
}

void StoreWindowController::Setup(std::shared_ptr<WindowNavigationIntent> intent) {
    WindowController::Setup(std::move(intent));
    MessageBroadcaster::Instance().Subscribe<StoreNeedsUpdateMessage>(this);
    auto request = Intent();
    // Static, so the character detail window can read it later without access to this request.
    TrialEnabled = request->TrialEnabled;
    if (auto& fetch = StoreServices::Installed().FetchRemoteInventory) fetch();
    if (auto* bar = _storeTabButtonsController.Get()) {
        bar->SetupButtons();
        // Set before SelectTab below, so that a selection made there already finds its handler.
        bar->OnNewSelection = [this](int index) { OnNewTabSelected(index); };
    }
    if (auto* close = _closeButton.Get())
        close->onClick.AddListener([] {
            if (auto* nav = NavigationManager::Instance()) nav->Back();
        });
    // OnNewTabSelected hides just the tab it remembers, so content left active in the layout has
    // to be switched off here.
    for (auto& tab : _tabs)
        if (tab) tab->SetActive(false);
    const int position = TabPosition(request->SelectedTab);
    if (position < 0) {
        engine::Log::Warning("[StoreWindowController] the request names no tab; showing the characters");
    }
    if (auto* bar = _storeTabButtonsController.Get()) bar->SelectTab(position < 0 ? 0 : position);
    _origin = request->Origin;
    if (!ShouldShowNotificationIcon()) HideNotificationIcon();
    StartRoutine(SetupTabs(), "StoreTabsSetup");
    MessageBroadcaster::Instance().BroadcastMessage(StorePopupupHasAppearedMessage());
}

// One list is set up per frame, which spreads the cost of building cells; the tools come before
// the packs, unlike in the tab order.
engine::Routine StoreWindowController::SetupTabs() {
    co_await engine::NextFrame{};
    if (auto* characters = _characterStoreController.Get()) characters->Setup();
    co_await engine::NextFrame{};
    if (auto* tools = _toolsStoreController.Get()) tools->Setup();
    co_await engine::NextFrame{};
    if (auto* packs = _blocksPackStoreController.Get()) packs->Setup();
}

void StoreWindowController::OnNewTabSelected(int index) {
    if (index < 0 || index >= static_cast<int>(_tabs.size()) || !_tabs[index]) {
        engine::Log::Warning("[StoreWindowController] no tab content at " + std::to_string(index));
        return;
    }
    // Opening the block packs, position 1, counts as having seen the icon and stores the mark.
    if (index == TabPosition(StoreWindowIntent::TabType::Blocks)) HideNotificationIcon();
    // Hiding comes before showing, so choosing the current tab again leaves it active.
    if (auto* previous = _selectedTab.Get()) previous->SetActive(false);
    _selectedTab = _tabs[index].Get();
    _selectedTab->SetActive(true);
}

void StoreWindowController::HideNotificationIcon() {
    if (auto* icon = _notificationIcon.Get()) icon->SetActive(false);
    // ShouldShowNotificationIcon checks just the current version, so the mark of version 3 is
    // dropped here to keep old keys from piling up.
    engine::Settings::DeleteKey(PreviousNotificationIconPrefsKey());
    engine::Settings::SetInt(HasShownNotificationIconPrefsKey(), 1);
    engine::Settings::Save();
}

void StoreWindowController::ResetStore() {
    if (auto* characters = _characterStoreController.Get()) characters->Reset();
    if (auto* tools = _toolsStoreController.Get()) tools->Reset();
    if (auto* packs = _blocksPackStoreController.Get()) packs->Reset();
}

void StoreWindowController::OnGainFocus() {
    if (auto& show = StoreServices::Installed().ShowBanner) show();
}

void StoreWindowController::OnLostFocus() {
    if (auto& hide = StoreServices::Installed().HideBanner) hide();
}

void StoreWindowController::OnDestroy() {
    _lod.Restore();
    if (auto* close = _closeButton.Get()) close->onClick.RemoveAllListeners();
    MessageBroadcaster::Instance().Unsubscribe<StoreNeedsUpdateMessage>(this);
}

}  // namespace vg

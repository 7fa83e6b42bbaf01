/*
 * Passes setup on to whichever panel parts are assigned and ties the store button to a store
 * window opened through the NavigationManager. Setup may run again: the parts are set up each
 * time, the store click is bound only once.
 */
#include "gameplay/interface/ingame/GamePanelUiController.h"

#include <memory>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/StoreWindowIntent.h"

namespace vg {

void GamePanelUiController::Setup(const BlockBaseList& blockBaseList) {
    if (auto* tools = _toolSelectionUiController.Get()) tools->Setup();
    if (auto* blocks = _blockSelectionUiController.Get()) blocks->Setup(blockBaseList);
    if (auto* perspective = _perspectiveChanger.Get()) perspective->Setup();
    // Listeners add up, so a second one would open the store twice per click. A missing button
    // leaves the flag false, and a later Setup can still bind it.
    if (auto* store = _openStoreButton.Get(); store && !_storeBound) {
        _storeBound = true;
        store->onClick.AddListener([this] { OpenStore(); });
    }
}

void GamePanelUiController::OpenStore() {
    NavigationManager* nav = NavigationManager::Instance();
    if (!nav) return;
    const bool eventMap = _isGamePlayMap && _isGamePlayMap();
    nav->NavigateToNextView(std::make_shared<StoreWindowIntent>(StoreWindowIntent::OriginType::InGame,
                                                                StoreWindowIntent::TabType::Characters, -1, !eventMap),
                            true, false);
}

}  // namespace vg

/*
 * Wires the player scene's top interface to the loaded world. Setup picks between the pause-menu
 * and back buttons, hands the game panel a private block list without the star's icon, and records
 * the world's id and kind. The later handlers depend on those records: the quest check compares
 * the id, and the back button branches on the event-map flag. Button presses end in the navigation
 * manager, or in the event hook when one is set.
 */
#include "gameplay/interface/ingame/UiController.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/InGameMenuIntent.h"
#include "economy/events/StarHuntWindowIntents.h"
#include "gameplay/interface/ingame/MultiFunctionButtonsController.h"
#include "world/controller/WorldSelection.h"
#include "world/data/WorldData.h"

namespace vg {

void UiController::Setup(const BlockBaseList& blockBaseList, const WorldSelection& selection,
                         std::function<bool()> isTestingProduct) {
    const bool eventMap = selection.IsGamePlayMap;
    const bool testing = isTestingProduct && isTestingProduct();
    // The left corner opens the in-game menu; through the corner's own part when there is one.
    if (auto* corner = GetEntity().GetComponent<MultiFunctionButtonsController>())
        corner->Setup([this] { ProcessLeftButtonPress(); });
    else if (auto* pause = _pauseMenuButton.Get(); pause && !_bound)
        pause->onClick.AddListener([this] { ProcessLeftButtonPress(); });
    // The panels keep their own copy of the theme's list: clearing the star's icon there keeps
    // the theme's list as it was loaded.
    _blockBaseList = blockBaseList;
    // Edits the member copy in place before the game panel reads it, so the copy has to be made
    // first.
    SetupGameplayMap(eventMap, _blockBaseList);
    _worldId = selection.Data ? selection.Data->WorldId() : std::string();
    _isGamePlayMap = eventMap;
    // The id has to be stored before this flag is raised, because the flag is what lets the quest
    // check compare against it.
    _worldKnown = true;
    CheckIfQuestIsAvailable();
    // The check above covers quests that are already present; the watch covers those prepared
    // later. A repeated Setup keeps the first watch instead of adding a second.
    if (_watchQuests && !_stopWatchingQuests) _stopWatchingQuests = _watchQuests([this] { CheckIfQuestIsAvailable(); });
    if (auto* back = _trialProductBackButton.Get()) {
        if (!_bound) back->onClick.AddListener([this] { OnBackButtonClicked(); });
        back->GetEntity().SetActive(testing || eventMap);
    }
    // Exact opposite of the back button's condition, so the two buttons are not active together.
    if (auto* pause = _pauseMenuButton.Get()) pause->GetEntity().SetActive(!testing && !eventMap);
    // Set last because both listener branches above test it; raised earlier, it would keep the
    // back button from getting its listener in the first Setup.
    _bound = true;
}

void UiController::SetupGameplayMap(bool isGameplay, BlockBaseList& blockBaseList) {
    if (auto* panel = _gameplayMapUI.Get()) panel->SetActive(isGameplay);
    RemoveStarBlockFromSelection(blockBaseList);
    if (auto* gamePanel = _gamePanelUiController.Get()) gamePanel->Setup(blockBaseList);
}

// Blanks the icon but leaves the entry in place, so the list keeps its length and order. Stops at
// the first star entry.
void UiController::RemoveStarBlockFromSelection(BlockBaseList& blockBaseList) {
    for (auto& item : blockBaseList.list)
        if (item.Type() == BlockType::Star) {
            item.SetIcon({});
            return;
        }
}

void UiController::OnDestroy() {
    // The watch holds a callback to this object, so it is ended before the object goes away.
    if (_stopWatchingQuests) _stopWatchingQuests();
    _stopWatchingQuests = nullptr;
}

void UiController::CheckIfQuestIsAvailable() {
    if (!_worldKnown) return;  // the world's id comes with Setup
    bool available = false;
    if (_currentQuests) {
        const auto now = _utcNow ? _utcNow() : std::chrono::system_clock::now();
        // Quest dates carry no time of day, so the clock is cut to midnight for the equality test:
        // 17:40 UTC becomes 00:00 of the same day.
        const std::chrono::sys_seconds today = std::chrono::floor<std::chrono::days>(now);
        auto sameName = [](const std::string& a, const std::string& b) {
            // The sizes are compared first because std::equal reads as many characters from b as a
            // has.
            return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                       return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
                   });
        };
        for (const QuestOfDay& quest : _currentQuests())
            if (sameName(quest.MapId, _worldId) && quest.Date == today) {
                available = !quest.Redeemed;  // only the first match counts
                break;
            }
    }
    // Also runs when there is no quest source or no match, which hides a widget left showing by an
    // earlier check.
    if (auto* widget = _inGameDailyQuestController.Get()) widget->SetActive(available);
}

void UiController::OnBackButtonClicked() {
    if (_isGamePlayMap) {
        GamePlayEventBack();
        return;
    }
    if (auto* nav = NavigationManager::Instance()) nav->Back();
}

void UiController::GamePlayEventBack() {
    // The event's own hook replaces the plain window entirely; the two are not opened together.
    if (_openEventBackConfirmation) {
        _openEventBackConfirmation();
        return;
    }
    if (auto* nav = NavigationManager::Instance())
        nav->NavigateToNextView(std::make_shared<InGameEventBackConfirmationWindowIntent>(), true, false);
}

void UiController::ProcessLeftButtonPress() { SetSettingsOpenState(); }

void UiController::SetSettingsOpenState() {
    if (auto* nav = NavigationManager::Instance()) nav->NavigateToNextView(std::make_shared<InGameMenuIntent>(), true, false);
}

void UiController::LeaveGame() {
    if (auto* nav = NavigationManager::Instance()) nav->BackFromScene({});
}

}  // namespace vg

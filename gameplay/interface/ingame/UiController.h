#pragma once
// The top of the player scene's interface, set up once by the world controller while the world
// is built: the game panel, the corner buttons (the pause-menu button, or a back button for
// try-outs and event maps), the event-map panel, the daily quest widget's place, and the star
// block kept out of the block lists.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "gameplay/interface/ingame/GamePanelUiController.h"
#include "world/BlockBaseList.h"
#include "world/controller/IInGameUi.h"

namespace vg {

class UiController : public engine::Component, public IInGameUi {
public:
    engine::Ref<GamePanelUiController> _gamePanelUiController;
    // Where the in-game daily quest widget sits; the missions subsystem puts its widget in it.
    engine::Ref<engine::Entity> _inGameDailyQuestController;
    engine::Ref<engine::Button> _pauseMenuButton;
    engine::Ref<engine::Button> _trialProductBackButton;
    engine::Ref<engine::Entity> _gameplayMapUI;

    // A daily quest as the widget's rule reads it: its world, its day (a UTC date with no time
    // of day) and whether it was redeemed.
    struct QuestOfDay {
        std::string MapId;
        std::chrono::sys_seconds Date;
        bool Redeemed = false;
    };
    // The daily quest controller's current quests; the missions subsystem fills it. Empty: the
    // widget stays hidden.
    std::function<std::vector<QuestOfDay>()> _currentQuests;
    // Runs the given check whenever the day's quests are (again) prepared and gives back what
    // stops it; the missions subsystem fills it. A world opened before the quests arrived shows
    // the widget once they do.
    std::function<std::function<void()>(std::function<void()>)> _watchQuests;
    // The current UTC time; empty source: the system clock.
    std::function<std::chrono::system_clock::time_point()> _utcNow;
    // Opens the leave confirmation of the event that runs on this map; the events subsystem
    // fills it for its own run. Empty: the plain leave confirmation window opens.
    std::function<void()> _openEventBackConfirmation;

    void Setup(const BlockBaseList& blockBaseList, const WorldSelection& selection,
               std::function<bool()> isTestingProduct) override;

    void SetupGameplayMap(bool isGameplay, BlockBaseList& blockBaseList);
    static void RemoveStarBlockFromSelection(BlockBaseList& blockBaseList);
    // Shows the widget when the first quest of this world (map id compared ignoring case) dated
    // today in UTC exists and is not redeemed.
    void CheckIfQuestIsAvailable();
    void OnBackButtonClicked();
    void GamePlayEventBack();
    void ProcessLeftButtonPress();
    void SetSettingsOpenState();
    void LeaveGame();

    bool IsGamePlayMap() const { return _isGamePlayMap; }
    // The block list the panels were given (the theme's, less the star).
    const BlockBaseList& PanelBlockList() const { return _blockBaseList; }

protected:
    void OnDestroy() override;

private:
    BlockBaseList _blockBaseList;
    std::function<void()> _stopWatchingQuests;
    std::string _worldId;
    bool _isGamePlayMap = false;
    bool _bound = false;
    bool _worldKnown = false;
};

}  // namespace vg

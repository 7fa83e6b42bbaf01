/*
 * Keeps the quest button's badge in step with the stored quests and opens the board on a click.
 * The badge is worked out again when the daily quests are prepared and when the board closes,
 * since a prize may have been collected there.
 */
#include "economy/missions/ui/DailyQuestButtonController.h"

#include <algorithm>
#include <cctype>

#include "app/navigation/NavigationManager.h"
#include "economy/missions/MissionControl.h"
#include "economy/missions/ui/DailyQuestBoardIntent.h"
#include "services/events/GameEvents.h"

namespace vg {

void DailyQuestButtonController::OnStart() {
    // The badge is hidden before the listener is registered, so a result from DailyQuestEnabled is
    // not overwritten here.
    if (_badge) _badge->SetActive(false);
    if (_button) _click = _button->onClick.AddListener([this] { OpenDailyBoard(); });
    if (auto* quests = MissionControl::Quests()) _preparedListener = quests->AddDailyIsPreparedListener([this] { DailyQuestEnabled(); });
}

// One uncollected quest of a known world is enough, finished or not. With no quests, or an empty
// world list, the badge goes dark.
void DailyQuestButtonController::DailyQuestEnabled() {
    auto* quests = MissionControl::Quests();
    bool waiting = false;
    if (quests)
        for (const QuestRecord& r : quests->GetCurrentQuestsAvailable()) {
            const DailyQuest& q = r->_questInfo;
            if (r->_isAlreadyRedeemed || q._actionType == ActionTypeEnum::Interact) continue;
            const bool known = std::any_of(_worldConfigs.begin(), _worldConfigs.end(), [&](const auto& config) {
                // Null configurations are skipped, and ids are compared in lower case on both
                // sides, as the board does.
                return config && LowerCase(config->WorldData.WorldId) == LowerCase(q._mapId);
            });
            if (known) waiting = true;
        }
    if (_badge) _badge->SetActive(waiting);
}

void DailyQuestButtonController::OpenDailyBoard() {
    DailyQuestBoardOpenAnalyticsEvent().Send();
    if (auto* nav = NavigationManager::Instance())
        nav->NavigateToNextView(std::make_shared<DailyQuestBoardIntent>([this, alive = std::weak_ptr<bool>(_alive)] {
                                    // The board may close after this button has been destroyed,
                                    // for example with its scene, so the callback checks that it
                                    // still exists.
                                    if (!alive.expired()) DailyQuestEnabled();
                                }),
                                false, false);
}

void DailyQuestButtonController::OnDestroy() {
    *_alive = false;
    // Removes just this component's own listener, leaving others on the button in place; an id of
    // 0 means none was added.
    if (_button && _click) _button->onClick.RemoveListener(_click);
    if (auto* quests = MissionControl::Quests(); quests && _preparedListener) quests->RemoveIsPreparedListener(_preparedListener);
}

}  // namespace vg

#pragma once
// The day's quests: fetches their definitions, keeps one progress record per quest on the
// device, counts progress from gameplay messages through one control per open quest, tells the
// boards, and redeems a finished quest's prize through the backend manager. Owned by
// MissionControl; main thread only.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "economy/missions/BaseQuestControl.h"
#include "economy/missions/DailyQuestPersistenceController.h"
#include "economy/missions/Mission.h"

namespace vg {

class DailyQuestController {
public:
    using Listener = std::function<void()>;
    using RealtimeListener = std::function<void(const QuestRecord&)>;
    using RedeemError = std::function<void(int status, const std::string& message)>;

    DailyQuestController();
    ~DailyQuestController();
    DailyQuestController(const DailyQuestController&) = delete;
    DailyQuestController& operator=(const DailyQuestController&) = delete;

    void FetchConfig();
    // Storing a status (none included) runs the configuration pass when the definitions are
    // known, or fetches them again after a reset.
    void SetMission(std::optional<DailyQuestMission> mission);
    const std::optional<DailyQuestMission>& Mission() const { return _mission; }
    void BroadcastIfDailyQuestIsPrepared();

    const std::vector<QuestRecord>& GetCurrentQuestsAvailable() { return _persistence.DataList(); }

    // Each registration is told apart by the number it returns, so that a board or button that
    // goes drops only its own callbacks. Adding a prepared callback fires every one at once.
    int AddDailyIsPreparedListener(Listener callback);
    void RemoveIsPreparedListener(int id);
    int AddDailyRealtimeQuestListener(RealtimeListener callback);
    void RemoveRealtimeQuestListener(int id);

    void RedeemQuest(std::function<void()> onSuccess, RedeemError onError, const std::string& missionType,
                     const std::string& missionFilter, const std::string& date, const std::string& questId);

    // Forgets the status, the definitions and the stored progress, and stops every control.
    void ResetDailyQuestInfo();

    const std::optional<DailyQuestConfig>& QuestConfig() const { return _questConfig; }
    void SetQuestConfig(std::optional<DailyQuestConfig> config) { _questConfig = std::move(config); }
    std::size_t ActiveControls() const;

private:
    bool IsQuestCompleted(const DailyQuest& quest) const;
    void ConfigureQuestControllers();
    void ConfigureOfflineQuests();
    void StopControls();
    void UpdateLocalQuests();
    void AddControl(const QuestRecord& record);
    void OnQuestProgressChanged(const QuestRecord& record);

    std::optional<DailyQuestConfig> _questConfig;
    DailyQuestPersistenceController _persistence;
    std::map<std::string, std::unique_ptr<BaseQuestControl>> _controls;
    std::set<std::string> _stopped;
    std::map<int, Listener> _preparedListeners;
    std::map<int, RealtimeListener> _realtimeListeners;
    int _nextListener = 1;
    std::optional<DailyQuestMission> _mission;
    bool _needToFetchAgain = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vg

/*
 * Brings together the fetched quest configuration, the player's mission and the progress records
 * stored on the device. When a configuration or a mission arrives, the controls are rebuilt from
 * all three and the prepared listeners are told. From then on each control counts into its shared
 * record and reports through OnQuestProgressChanged, which sends analytics, saves and informs the
 * realtime listeners. Without a session or a connection, the stored records alone provide the
 * controls.
 */
#include "economy/missions/DailyQuestController.h"

#include <algorithm>

#include "backend/manager/BrimbleCloudsManager.h"
#include "economy/missions/MissionCoins.h"
#include "services/events/GameEvents.h"

namespace vg {

DailyQuestController::DailyQuestController() { FetchConfig(); }

DailyQuestController::~DailyQuestController() {
    *_alive = false;
    // The controls' callbacks hold a plain pointer to this controller, so they must stop listening
    // before it is gone.
    StopControls();
}

void DailyQuestController::FetchConfig() {
    // Cleared before the request goes out, so a broadcast that finds no configuration yet does not
    // send a second one.
    _needToFetchAgain = false;
    auto* manager = BrimbleCloudsManager::Instance();
    if (!manager) return;
    if (!MissionCoins::HasSession()) {
        // Asked again with the next session; meanwhile the stored quests count.
        ConfigureOfflineQuests();
        return;
    }
    // The reply may come after this controller is destroyed. The weak pointer has expired by then,
    // and it has to be checked before any member is touched.
    std::weak_ptr<bool> alive = _alive;
    manager->GetDailyQuestConfiguration(
        [this, alive](const GetDailyQuestConfigurationResponse& response) {
            if (alive.expired()) return;
            _questConfig = DailyQuestConfigMapper().MapTo(response);
            BroadcastIfDailyQuestIsPrepared();
        },
        [this, alive](int status) {
            if (alive.expired()) return;
            // Only a lost connection falls back to the stored quests; other failures leave the
            // present controls as they are.
            if (status == static_cast<int>(BrimbleCloudsStatus::NoConnection)) ConfigureOfflineQuests();
        });
}

// The age test looks at the first quest only and compares whole days: a configuration dated
// yesterday is dropped, one dated today is kept at any hour. An unreadable date counts as the
// earliest time and so as old.
void DailyQuestController::SetMission(std::optional<DailyQuestMission> mission) {
    _mission = std::move(mission);
    // Quests of a day gone by: the new day's are asked for, and the boards told when they come.
    if (_questConfig && !_questConfig->DailyQuests.empty() &&
        MissionDates::Day(_questConfig->DailyQuests.front().Date()) < MissionDates::Day(MissionDates::Now())) {
        _questConfig.reset();
        _needToFetchAgain = true;
    }
    // After a reset above, this call takes the fetching branch; otherwise it rebuilds the
    // controls, now with the new mission's completed quests left out.
    BroadcastIfDailyQuestIsPrepared();
}

void DailyQuestController::BroadcastIfDailyQuestIsPrepared() {
    if (_questConfig) {
        // Done before the listeners are called, so they find records and controls that already
        // match the configuration.
        ConfigureQuestControllers();
        // A callback may add or drop listeners: fire over a copy.
        const auto listeners = _preparedListeners;
        for (const auto& [id, callback] : listeners)
            if (callback) callback();
    } else if (_needToFetchAgain) {
        FetchConfig();
    }
}

// Registering calls the listeners at once, earlier ones included, and does not wait for a
// configuration. A callback must therefore accept repeated calls.
int DailyQuestController::AddDailyIsPreparedListener(Listener callback) {
    const int id = _nextListener++;
    _preparedListeners[id] = std::move(callback);
    const auto listeners = _preparedListeners;
    for (const auto& [key, each] : listeners)
        if (each) each();
    return id;
}

void DailyQuestController::RemoveIsPreparedListener(int id) { _preparedListeners.erase(id); }

int DailyQuestController::AddDailyRealtimeQuestListener(RealtimeListener callback) {
    // Both kinds of listener draw from one counter, so an id is unique across the two maps but can
    // be removed only through the method for its own kind.
    const int id = _nextListener++;
    _realtimeListeners[id] = std::move(callback);
    return id;
}

void DailyQuestController::RemoveRealtimeQuestListener(int id) { _realtimeListeners.erase(id); }

void DailyQuestController::RedeemQuest(std::function<void()> onSuccess, RedeemError onError,
                                       const std::string& missionType, const std::string& missionFilter,
                                       const std::string& date, const std::string& questId) {
    auto* manager = BrimbleCloudsManager::Instance();
    if (!manager) {
        // Without a manager the error arrives before this method returns, not later as with a
        // backend reply.
        if (onError) onError(static_cast<int>(BrimbleCloudsStatus::Unknown), "");
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    manager->GetMissionReward(
        [this, alive, onSuccess, questId](const PostRedeemMissionRewardResponse&) {
            // Only the local bookkeeping needs the controller. The caller hears of the success
            // even when the controller is gone, since the backend has answered by then.
            if (!alive.expired()) {
                for (auto& record : _persistence.DataList())
                    if (record->_questInfo._id == questId) record->_isAlreadyRedeemed = true;
                _persistence.Save();
            }
            if (onSuccess) onSuccess();
        },
        [onError](int status, const std::string& message) {
            if (onError) onError(status, message);
        },
        missionType, missionFilter, date, questId);
}

// Nothing is fetched here: the flag makes the next broadcast do it. The controls stop before the
// records are cleaned, because they count into those same records.
void DailyQuestController::ResetDailyQuestInfo() {
    _mission.reset();
    _questConfig.reset();
    _needToFetchAgain = true;
    StopControls();
    _persistence.Clean();
}

// A stopped control stays in the map until the next rebuild, so 3 controls with 1 stopped give 2.
// Each id in _stopped is also in _controls, which keeps the subtraction from going below zero.
std::size_t DailyQuestController::ActiveControls() const { return _controls.size() - _stopped.size(); }

bool DailyQuestController::IsQuestCompleted(const DailyQuest& quest) const {
    if (!_mission) return false;
    return std::any_of(_mission->Quests.begin(), _mission->Quests.end(), [&](const Mission::Quest& q) {
        return q._questId == quest._id && q._status == MissionStatus::Completed;
    });
}

void DailyQuestController::StopControls() {
    for (auto& [id, control] : _controls) control->StopHandler();
    _controls.clear();
    _stopped.clear();
}

// Drops outdated records. Anything dated before the start of the day a week ago goes, finished or
// not: on the 15th, a record of the 7th goes and one of the 8th passes this test. With a
// configuration, unfinished records older than its first quest go as well; without one they stay,
// since they may be all there is to play offline.
void DailyQuestController::UpdateLocalQuests() {
    const int64_t now = MissionDates::Now();
    const bool configured = _questConfig.has_value();
    // A configuration with no quests is compared with the present moment instead.
    const int64_t reference = configured && !_questConfig->DailyQuests.empty() ? _questConfig->DailyQuests.front().Date() : now;
    const int64_t weekAgo = MissionDates::StartOfDay(MissionDates::Day(now - 7 * 86400));
    auto& list = _persistence.DataList();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const QuestRecord& r) {
                                  const int64_t date = r->_questInfo.Date();
                                  if (date < weekAgo) return true;
                                  if (r->_isCompleted || r->_isAlreadyRedeemed || !configured) return false;
                                  return date < reference;
                              }),
               list.end());
    _persistence.Save();
}

void DailyQuestController::AddControl(const QuestRecord& record) {
    auto callback = [this](const QuestRecord& r) { OnQuestProgressChanged(r); };
    std::unique_ptr<BaseQuestControl> control;
    switch (record->_questInfo._actionType) {
        case ActionTypeEnum::Interact: control = std::make_unique<DailyQuestInteractControl>(record, callback); break;
        case ActionTypeEnum::Build: control = std::make_unique<DailyQuestAddItemControl>(record, callback); break;
        case ActionTypeEnum::Destroy: control = std::make_unique<DailyQuestDestroyItemControl>(record, callback); break;
        // A quest without a known action gets no control, and the method leaves before either
        // collection is touched.
        default: return;
    }
    const std::string& id = record->_questInfo._id;
    // When two records share an id, the later one takes over: the earlier control is stopped and
    // the id loses its stopped mark, so the new control counts as active.
    if (auto previous = _controls.find(id); previous != _controls.end()) previous->second->StopHandler();
    _stopped.erase(id);
    _controls[id] = std::move(control);
}

// Needs a configuration to be present; its caller checks that. The controls stop first so that
// none keeps counting into a record that UpdateLocalQuests is about to drop.
void DailyQuestController::ConfigureQuestControllers() {
    StopControls();
    UpdateLocalQuests();
    auto& list = _persistence.DataList();
    for (const DailyQuest& quest : _questConfig->DailyQuests) {
        // Quests the mission already lists as completed get neither a new record nor a control.
        if (IsQuestCompleted(quest)) continue;
        auto found = std::find_if(list.begin(), list.end(), [&](const QuestRecord& r) { return r->_questInfo._id == quest._id; });
        QuestRecord record;
        if (found != list.end()) {
            record = *found;
            // The backend's definition replaces the stored one while the progress stays: a quest
            // at 2 of 5 whose quantity becomes 4 goes on at 2 of 4.
            record->_questInfo = quest;
        } else {
            record = std::make_shared<DailyQuestPersistenceData>();
            record->_questInfo = quest;
            list.push_back(record);
        }
        // The record stays in the list, so the finished state is kept, but nothing listens for it
        // any more.
        if (record->_isAlreadyRedeemed || record->_isCompleted) continue;
        AddControl(record);
    }
    _persistence.Save();
}

// Works from the stored records alone and adds none, so a quest never received before cannot
// appear offline.
void DailyQuestController::ConfigureOfflineQuests() {
    StopControls();
    UpdateLocalQuests();
    for (const auto& record : _persistence.DataList())
        if (!record->_isAlreadyRedeemed && !record->_isCompleted) AddControl(record);
}

void DailyQuestController::OnQuestProgressChanged(const QuestRecord& record) {
    const DailyQuest& q = record->_questInfo;
    if (record->_isCompleted) {
        // A control already stopped may still get a message queued before it stopped: the
        // completion is announced by the first only.
        auto control = _controls.find(q._id);
        const bool active = control != _controls.end() && !_stopped.count(q._id);
        if (active) {
            // Stopped but not erased: this code is running inside that control's own Add, and
            // erasing it would destroy the object in the middle of its call. The mark in _stopped
            // makes a later report of the same completion skip the analytics.
            control->second->StopHandler();
            _stopped.insert(q._id);
            DailyQuestCompleteAnalyticsEvent event(q._target._id, ActionTypeName(q._actionType), q._characterId, q._mapId);
            event.Finish();
            event.Send();
        }
    } else if (record->_actionProgress == 1) {
        // A quest with a quantity of 1 takes the completion branch on its first step, so it sends
        // only the completion event.
        DailyQuestStartAnalyticsEvent event(q._target._id, ActionTypeName(q._actionType), q._characterId, q._mapId);
        event.Finish();
        event.Send();
    }
    // Saved before the listeners run, so the progress they are told about is already handed to
    // storage.
    _persistence.Save();
    // Iterating over a copy lets a callback add or remove listeners without invalidating the loop.
    const auto listeners = _realtimeListeners;
    for (const auto& [id, callback] : listeners)
        if (callback) callback(record);
}

}  // namespace vg

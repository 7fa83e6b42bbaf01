/*
 * Builds the four mission controllers at start and then drives them from bus messages: a board is
 * split among them by mission type, a new session token fetches missing configurations, and a
 * logout resets them all. The controllers do not exist before OnStart, so the entry points test
 * _started or the pointer first.
 */
#include "economy/missions/MissionControl.h"

#include "backend/manager/BrimbleCloudsManager.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Routine.h"
#include "engine/storage/Settings.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

namespace {

// Both parameters are taken by value because they must live in the coroutine's frame through the
// wait.
engine::Routine After(float seconds, std::function<void()> then) {
    co_await engine::WaitForSeconds(seconds);
    // Out of the routine: the call it makes outlives this routine.
    engine::Dispatcher::Main().Post(std::move(then));
}

}  // namespace

void MissionControl::OnStart() {
    // A duplicate instance must neither subscribe nor build controllers, and a second start would
    // replace the ones in use.
    if (IsDuplicate() || _started) return;
    _started = true;
    auto& bus = MessageBroadcaster::Instance();
    bus.Subscribe<BrimbleCloudsMissionBoardReceived>(this);
    bus.Subscribe<SessionTokenCreatedMessage>(this);
    bus.Subscribe<UserLoggedOutMessage>(this);
    _dailyReward = std::make_unique<vg::DailyRewardMissionController>();
    _dailyQuest = std::make_unique<vg::DailyQuestController>();
    _welcome = std::make_unique<vg::WelcomeMissionController>();
    // The retry delay runs as a routine of this object; the sign-up controller supplies only the
    // seconds and the call to make.
    _signUp = std::make_unique<vg::SignUpMissionController>(
        [this](float seconds, std::function<void()> then) { StartRoutine(After(seconds, std::move(then)), "SignUpRetry"); });
}

void MissionControl::OnDestroy() {
    // Same condition as in OnStart, so only an instance that subscribed unsubscribes.
    if (!IsDuplicate() && _started) {
        auto& bus = MessageBroadcaster::Instance();
        bus.Unsubscribe<BrimbleCloudsMissionBoardReceived>(this);
        bus.Unsubscribe<SessionTokenCreatedMessage>(this);
        bus.Unsubscribe<UserLoggedOutMessage>(this);
    }
    SceneSingleton::OnDestroy();
}

void MissionControl::MissionBoardSuccess(const std::vector<BrimbleCloudsMissionStatus>& missions) {
    if (!_started) return;
    // Record whether the board had an entry of each kind, because a missing entry needs handling
    // after the loop.
    bool daily = false, quests = false;
    for (const auto& status : missions) {
        Mission mission = _mapper.MapTo(status);
        switch (mission.Type) {
            case MissionType::Welcome: _welcome->SetMission(mission); break;
            case MissionType::Daily:
                daily = true;
                _dailyReward->SetMission(mission);
                break;
            case MissionType::SignUp: _signUp->SetMission(mission); break;
            case MissionType::DailyQuest:
                quests = true;
                _dailyQuest->SetMission(mission);
                break;
            default: break;
        }
    }
    // The daily controller is prepared only once it has a mission, so a board without one gets a
    // made-up None status, which also makes the next reward count as the day's first. A status
    // stored from an earlier board is kept.
    if (!daily && !_dailyReward->Mission()) {
        DailyRewardMission none;
        none.Type = MissionType::Daily;
        none.Status = MissionStatus::None;
        none.NextAvailableAt = MissionDates::Earliest;
        _dailyReward->SetMission(none);
    }
    // Storing "no status" is still a needed call: it lets the quest controller go on without a
    // board entry.
    if (!quests && !_dailyQuest->Mission()) _dailyQuest->SetMission(std::nullopt);
}

// Asks only for the configurations still absent, except that the welcome setup is called every
// time.
void MissionControl::FetchMissingConfigurations() {
    if (!_started) return;
    if (!_dailyReward->Config) _dailyReward->FetchDailyConfig();
    if (!_dailyQuest->QuestConfig()) _dailyQuest->FetchConfig();
    if (!_signUp->Config()) _signUp->FetchConfig();
    _welcome->SetupWelcomeMission();
}

void MissionControl::UpdateMissionBoard() {
    if (auto* manager = BrimbleCloudsManager::Instance()) manager->FetchMissions();
}

void MissionControl::RedeemWelcomeMission() {
    if (_welcome) _welcome->RedeemMission();
}

void MissionControl::RedeemSignUpMission() {
    if (_signUp) _signUp->RedeemMission();
}

void MissionControl::SignOut() {
    if (!_started) return;
    _dailyReward->ResetDailyInfo();
    _dailyQuest->ResetDailyQuestInfo();
    _welcome->ResetWelcomeInfo();
    _signUp->ResetSignUpInfo();
    // The flag goes with the player's missions, so HasOpenedStoreOnceEver answers false after a
    // sign-out.
    engine::Settings::DeleteKey(HasOpenedStoreKey);
    engine::Settings::Save();
}

bool MissionControl::HasOpenedStoreOnceEver() { return engine::Settings::GetInt(HasOpenedStoreKey, 0) == 1; }

void MissionControl::SetHasOpenedStoreOnceEver(bool value) {
    // The old key's value is not carried over; it is simply removed on each write.
    engine::Settings::DeleteKey(OldHasOpenedStoreKey);
    engine::Settings::SetInt(HasOpenedStoreKey, value ? 1 : 0);
    engine::Settings::Save();
}

}  // namespace vg

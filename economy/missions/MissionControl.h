#pragma once
// Owns the four mission controllers, hands each entry of every fetched mission board to its
// controller, asks for a fresh board after redemptions, and clears the player's mission state
// on sign-out. Also keeps whether the player ever opened the store.

#include <memory>

#include "backend/manager/BrimbleCloudsMessages.h"
#include "economy/missions/DailyQuestController.h"
#include "economy/missions/DailyRewardMissionController.h"
#include "economy/missions/MissionMapper.h"
#include "economy/missions/OneTimeMissionControllers.h"
#include "engine/core/SceneSingleton.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/AccountMessages.h"

namespace vg {

class MissionControl : public SceneSingleton<MissionControl>,
                       public IMessageSubscriber<BrimbleCloudsMissionBoardReceived>,
                       public IMessageSubscriber<SessionTokenCreatedMessage>,
                       public IMessageSubscriber<UserLoggedOutMessage> {
public:
    static constexpr std::string_view kTypeName = "Brimvale.Missions.MissionControl";
    static constexpr const char* HasOpenedStoreKey = "com.orvane.tavimo.voxel_mission_control_has_opened_store_tools_3";
    static constexpr const char* OldHasOpenedStoreKey = "com.orvane.tavimo.voxel_mission_control_has_opened_store_tools_2";

    vg::DailyRewardMissionController* DailyRewardMissionController() { return _dailyReward.get(); }
    vg::DailyQuestController* DailyQuestController() { return _dailyQuest.get(); }
    vg::WelcomeMissionController* WelcomeMissionController() { return _welcome.get(); }
    vg::SignUpMissionController* SignUpMissionController() { return _signUp.get(); }

    void OnMessageReceived(const BrimbleCloudsMissionBoardReceived& message) override {
        MissionBoardSuccess(message.Missions);
    }
    // A new session: the configurations that could not be fetched without one are asked again.
    void OnMessageReceived(const SessionTokenCreatedMessage&) override { FetchMissingConfigurations(); }
    // No account any more: its missions are forgotten. (Signing into another account forgets
    // them through the login's reset; an e-mail linked to this account keeps them.)
    void OnMessageReceived(const UserLoggedOutMessage&) override { SignOut(); }
    void FetchMissingConfigurations();
    void MissionBoardSuccess(const std::vector<BrimbleCloudsMissionStatus>& missions);
    void UpdateMissionBoard();
    void RedeemWelcomeMission();
    void RedeemSignUpMission();
    void SignOut();

    // The running game's daily quests (none before mission control has started).
    static vg::DailyQuestController* Quests() {
        auto* control = Instance();
        return control ? control->DailyQuestController() : nullptr;
    }

    static bool HasOpenedStoreOnceEver();
    static void SetHasOpenedStoreOnceEver(bool value);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::unique_ptr<vg::DailyRewardMissionController> _dailyReward;
    std::unique_ptr<vg::DailyQuestController> _dailyQuest;
    std::unique_ptr<vg::WelcomeMissionController> _welcome;
    std::unique_ptr<vg::SignUpMissionController> _signUp;
    MissionMapper _mapper;
    bool _started = false;
};

}  // namespace vg

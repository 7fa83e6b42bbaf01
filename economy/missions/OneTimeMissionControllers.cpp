/*
 * Redeems the two one-time gifts through the backend's mission rewards. Each controller starts
 * from its configuration fetch or from the board's SetMission, checks whether the gift is still
 * due, and sends one request at a time. The welcome gift is asked for once per trigger, while the
 * sign-up gift retries with growing waits and reports its coins to those registered through
 * WhenRedeemed. Backend answers can arrive after a controller is gone, so the callbacks hold a
 * weak pointer to `_alive` and test it before touching members.
 */
#include "economy/missions/OneTimeMissionControllers.h"

#include <algorithm>

#include "backend/AccountManager.h"
#include "backend/manager/BrimbleCloudsManager.h"
#include "economy/missions/MissionCoins.h"
#include "economy/missions/MissionMapper.h"
#include "economy/player/PlayerDataManager.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/StoreNeedsUpdateMessage.h"

namespace vg {

// The function-local static gives one source shared by all controllers. While it is empty,
// SetupWelcomeMission asks the player data instead.
std::function<bool()>& WelcomeMissionController::HasPassedWelcomeScreen() {
    static std::function<bool()> source;
    return source;
}

WelcomeMissionController::WelcomeMissionController() {
    auto* manager = BrimbleCloudsManager::Instance();
    if (!manager || !MissionCoins::HasSession()) return;
    std::weak_ptr<bool> alive = _alive;
    // The response's content is not used: its arrival is just the moment to try the redemption.
    manager->GetWelcomeMissionConfiguration([this, alive](const GetWelcomeMissionConfigurationResponse&) {
        if (!alive.expired()) SetupWelcomeMission();
    });
}

void WelcomeMissionController::SetMission(std::optional<WelcomeMission> mission) {
    _mission = std::move(mission);
    // The board's word replaces what this controller remembers, so a gift listed as not completed
    // can be asked for again.
    _redeemed = false;
    SetupWelcomeMission();
}

void WelcomeMissionController::SetupWelcomeMission() {
    if (HasCompletedWelcomeMission(_mission) || _redeemed) return;
    // Without an installed source and without player data the screen counts as not passed, and
    // nothing is redeemed.
    const bool passed = HasPassedWelcomeScreen() ? HasPassedWelcomeScreen()()
                                                 : PlayerDataManager::Instance() && PlayerDataManager::Instance()->HasPassedWelcomeScreen();
    if (!passed) return;
    Redeem(true);
}

void WelcomeMissionController::RedeemMission() { Redeem(false); }

// `_redeeming` is set before the request and cleared by either answer, so a second call in between
// does nothing. With `announceStore` the store is told to refresh on success. The inventory is
// fetched even if the controller has been destroyed meanwhile, since the grant has happened on the
// backend.
void WelcomeMissionController::Redeem(bool announceStore) {
    auto* manager = BrimbleCloudsManager::Instance();
    if (!manager || _redeeming || !MissionCoins::HasSession()) return;
    _redeeming = true;
    std::weak_ptr<bool> alive = _alive;
    manager->GetMissionReward(
        [this, alive, announceStore](const PostRedeemMissionRewardResponse&) {
            if (!alive.expired()) {
                _redeeming = false;
                _redeemed = true;
            }
            if (announceStore) MessageBroadcaster::Instance().BroadcastMessage(StoreNeedsUpdateMessage());
            if (auto* m = BrimbleCloudsManager::Instance()) m->FetchRemoteInventory();
        },
        [this, alive](int, const std::string&) {
            if (!alive.expired()) _redeeming = false;
        },
        "WELCOME", "FREE", "", "");
}

// Leaves `_redeeming` alone: a request still under way keeps blocking a second one until it is
// answered.
void WelcomeMissionController::ResetWelcomeInfo() {
    _mission.reset();
    _redeemed = false;
}

SignUpMissionController::SignUpMissionController(Delay delay) : _delay(std::move(delay)) { FetchConfig(); }

void SignUpMissionController::FetchConfig() {
    auto* manager = BrimbleCloudsManager::Instance();
    if (!manager || !MissionCoins::HasSession()) return;
    std::weak_ptr<bool> alive = _alive;
    manager->GetSignUpMissionConfiguration([this, alive](const GetSignUpMissionConfigurationResponse& response) {
        if (alive.expired()) return;
        _config = MissionMapper::MapSignUp(response);
        // The configuration may arrive after the board or before it, so both paths end in
        // SetupSignUpMission, and `_running` keeps them from starting two redemptions.
        SetupSignUpMission();
    });
}

void SignUpMissionController::SetMission(std::optional<SignUpMission> mission) {
    _mission = std::move(mission);
    SetupSignUpMission();
}

// Here a missing mission means the gift was not taken yet, as the board lists it once it was.
void SignUpMissionController::SetupSignUpMission() {
    if (!_mission && AccountManager::IsEmailLoggedIn()) RedeemMission();
}

void SignUpMissionController::RedeemMission() {
    // `_running` also stays true during the wait between two attempts, so a call then does not
    // reset the failure count or start a second chain.
    if (_running) return;
    // Listed on the board: the gift was taken before, and this asks for nothing.
    if (_mission) {
        EndWith(0);
        return;
    }
    _failures = 0;
    _outcome = Outcome::Pending;
    Attempt();
}

// Callbacks are queued just while an outcome is pending. Before the first redemption, or after a
// reset, they run at once with 0.
void SignUpMissionController::WhenRedeemed(std::function<void(int coins)> onOutcome) {
    if (!onOutcome) return;
    if (_outcome == Outcome::Pending)
        _waiting.push_back(std::move(onOutcome));
    else
        onOutcome(_outcome == Outcome::Ended ? _grantedCoins : 0);
}

void SignUpMissionController::EndWith(int coins) {
    _outcome = Outcome::Ended;
    _grantedCoins = coins;
    // The list is moved out before the calls, because a callback may start a new redemption and
    // register again, which would otherwise change the vector being walked.
    auto waiting = std::move(_waiting);
    _waiting.clear();
    for (auto& callback : waiting) callback(coins);
}

void SignUpMissionController::Attempt() {
    auto* manager = BrimbleCloudsManager::Instance();
    // Checked for each attempt, since the board may have listed the gift while a retry was
    // waiting.
    if (!manager || _mission) {
        _running = false;
        EndWith(0);
        return;
    }
    _running = true;
    std::weak_ptr<bool> alive = _alive;
    manager->GetMissionReward(
        [this, alive](const PostRedeemMissionRewardResponse&) {
            if (!alive.expired()) {
                _running = false;
                // The service grants the configured coins; without the configuration the amount
                // is not known, and nothing is claimed.
                EndWith(_config ? std::max(0, static_cast<int>(_config->CoinReward)) : 0);
            }
            if (auto* m = BrimbleCloudsManager::Instance()) {
                m->FetchRemoteCoinsBalance();
                m->FetchRemoteInventory();
            }
            MessageBroadcaster::Instance().BroadcastMessage(StoreNeedsUpdateMessage());
        },
        [this, alive](int status, const std::string&) {
            if (alive.expired()) return;
            // Whoever waits hears now that nothing was granted; a later retry may still succeed.
            if (_outcome == Outcome::Pending) EndWith(0);
            // Refused for good, or tried often enough: wait for the next board or sign-up.
            if (status == static_cast<int>(BrimbleCloudsStatus::CannotRedeemMission) || ++_failures > MaxRetries ||
                !_delay) {
                _running = false;
                return;
            }
            // Failures 1 to 5 wait 2, 4, 8, 16 and 32 seconds. The sixth exceeds MaxRetries and
            // ends the chain, so at most six requests are sent. `_failures` is at least 1 here,
            // which keeps the shift count from going negative.
            const float wait = FirstRetrySeconds * static_cast<float>(1 << (_failures - 1));
            std::weak_ptr<bool> still = _alive;
            _delay(wait, [this, still] {
                if (!still.expired()) Attempt();
            });
        },
        "SIGN_UP", "FREE", "", "");
}

void SignUpMissionController::ResetSignUpInfo() {
    _mission.reset();
    _config.reset();
    // Waiting callbacks are released with 0 before the state is cleared. EndWith sets Ended, so
    // None has to be assigned after it.
    if (_outcome == Outcome::Pending) EndWith(0);
    _outcome = Outcome::None;
    FetchConfig();
}

}  // namespace vg

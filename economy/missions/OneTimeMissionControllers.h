#pragma once
// The two one-time gifts: the welcome mission (granted once the player passed the welcome
// screen) and the sign-up mission (granted for creating an e-mail account).

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "economy/missions/Mission.h"

namespace vg {

class WelcomeMissionController {
public:
    // Whether the player has passed the welcome screen; the player data's unless a test sets one.
    static std::function<bool()>& HasPassedWelcomeScreen();

    WelcomeMissionController();
    ~WelcomeMissionController() { *_alive = false; }

    void SetMission(std::optional<WelcomeMission> mission);
    const std::optional<WelcomeMission>& Mission() const { return _mission; }
    // Redeems unless the gift is known to be taken. One redemption at a time, and none more
    // once one succeeded, until the board lists the gift again.
    void SetupWelcomeMission();
    void RedeemMission();
    static bool HasCompletedWelcomeMission(const std::optional<WelcomeMission>& mission) {
        return mission && mission->Status == MissionStatus::Completed;
    }
    void ResetWelcomeInfo();

private:
    void Redeem(bool announceStore);

    std::optional<WelcomeMission> _mission;
    bool _redeeming = false;
    bool _redeemed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class SignUpMissionController {
public:
    // How often a failed redemption is asked again, and the first wait (doubled each time).
    static constexpr int MaxRetries = 5;
    static constexpr float FirstRetrySeconds = 2.0f;
    // Runs a callback after a number of seconds; MissionControl installs its routine.
    using Delay = std::function<void(float seconds, std::function<void()>)>;

    explicit SignUpMissionController(Delay delay = {});
    ~SignUpMissionController() { *_alive = false; }

    void FetchConfig();
    void SetMission(std::optional<SignUpMission> mission);
    const std::optional<SignUpMission>& Mission() const { return _mission; }
    void SetupSignUpMission();
    void RedeemMission();
    const std::optional<SignUpConfig>& Config() const { return _config; }
    // Clears the status and the configuration, and fetches the configuration again.
    void ResetSignUpInfo();
    int FailedAttempts() const { return _failures; }
    bool IsRedeeming() const { return _running; }
    // Calls back with the coins the latest redemption granted: at once when it has ended, else
    // when it ends. 0 when it granted nothing (refused, failed, or the gift was already taken) or
    // when the amount is not known (no configuration yet); retries after a failure go on anyway.
    void WhenRedeemed(std::function<void(int coins)> onOutcome);

private:
    enum class Outcome { None, Pending, Ended };
    void Attempt();
    void EndWith(int coins);

    Delay _delay;
    std::optional<SignUpMission> _mission;
    std::optional<SignUpConfig> _config;
    bool _running = false;
    int _failures = 0;
    Outcome _outcome = Outcome::None;
    int _grantedCoins = 0;
    std::vector<std::function<void(int)>> _waiting;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vg

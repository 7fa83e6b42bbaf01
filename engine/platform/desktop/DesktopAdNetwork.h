#pragma once
// The desktop's ad network. The real network is a library the desktop cannot have, so this
// small network of our own stands in for it: it runs on a thread of its own and reports from
// there, as the real one does, with outcomes read from a scenario (initialisation ready or not;
// each load loads, fails or finds no fill; each show pays a reward, only closes, or fails).
//
// A shown interstitial or rewarded ad stays "on screen" (FullScreen()) until the player closes
// it (PressClose); the game draws it. Banners that loaded are listed by Banners(). Any thread
// may call; reports run on the network's thread, one at a time, in the order they were caused.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class DesktopAdNetwork {
public:
    enum class Kind { Interstitial, Banner, Rewarded };
    enum class Event { Loaded, FailedToLoad, Opening, Closed, EarnedReward, FailedToShow };
    enum class LoadOutcome { Loads, Fails, NoFill };
    enum class ShowOutcome { Reward, Close, Fails };
    // Called on the network's thread; `detail` is the error text of a failure.
    using Listener = std::function<void(Event event, const std::string& detail)>;

    struct Scenario {
        bool initReady = true;
        // Outcomes taken one per load / show, in order; when used up, the defaults.
        std::deque<LoadOutcome> loads;
        LoadOutcome defaultLoad = LoadOutcome::Loads;
        std::deque<ShowOutcome> shows;
        ShowOutcome defaultShow = ShowOutcome::Reward;
        // Seconds before the full-screen ad offers its close button.
        float closeButtonAfterSeconds = 3;
    };
    struct Showing {
        int64_t handle = 0;
        Kind kind = Kind::Interstitial;
        std::string unitId;
    };
    struct Banner {
        int64_t handle = 0;
        std::string unitId;
        int width = 0, height = 0;
        int position = 0;
    };

    static DesktopAdNetwork& Instance();
    ~DesktopAdNetwork();

    void SetScenario(Scenario scenario);
    Scenario CurrentScenario() const;

    // Reports (ready, status text) on the network's thread.
    void Initialize(std::function<void(bool ready, const std::string& status)> onComplete);
    // A new ad object; its reports go to `listener` until it is destroyed.
    int64_t Create(Kind kind, const std::string& unitId, Listener listener, int width = 0, int height = 0,
                   int position = 0);
    void Load(int64_t handle);
    // Shows a loaded ad; an ad that has not loaded fails to show.
    void Show(int64_t handle);
    // Forgets the object: no report reaches its listener once this returns.
    void Destroy(int64_t handle);

    // The interstitial or rewarded ad on screen, if any.
    std::optional<Showing> FullScreen() const;
    std::vector<Banner> Banners() const;
    // The player pressed the full-screen ad's close button.
    void PressClose();

    // Tests: blocks until every report caused so far has run.
    void WaitIdle();
    // Tests: destroys every object and restores the default scenario.
    void Reset();

private:
    struct Ad {
        Kind kind;
        std::string unitId;
        Listener listener;
        bool loaded = false;
        bool loading = false;
        int width = 0, height = 0, position = 0;
        std::optional<ShowOutcome> pendingShow;
    };
    DesktopAdNetwork() = default;
    void Post(std::function<void()> job);
    void Report(int64_t handle, Event event, const std::string& detail = {});
    void Run();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _jobs;
    bool _busy = false;
    bool _stop = false;
    std::thread _thread;
    // Serialises reports with Destroy: a destroyed object's listener is never entered after.
    std::mutex _reportMutex;

    Scenario _scenario;
    std::map<int64_t, Ad> _ads;
    int64_t _nextHandle = 1;
    std::optional<Showing> _fullScreen;
};

}  // namespace engine

#pragma once
// What the ads library needs of an ad network: initialisation with the states of its adapters,
// requests with test devices, and interstitial, rewarded and banner objects with their
// callbacks. A network calls back on threads of its own; the controller moves every callback
// onto the main thread. The desktop form is the scripted network of engine/platform/desktop.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vg {

struct AdRequest {
    std::vector<std::string> testDevices;
};

// The adapters' states after initialisation: the network is ready when one reports ready.
struct AdNetworkInitStatus {
    std::vector<std::pair<std::string, bool>> adapters;
    bool AnyReady() const;
    std::string ToString() const;
};

// Callbacks of one ad object; any may be empty. Called on the network's threads.
struct AdObjectCallbacks {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> closed;
    std::function<void(const std::string& error)> failedToShow;
    std::function<void()> earnedReward;
    std::function<void()> leavingApplication;
};

class IAdObject {
public:
    // Destroying the object stops its callbacks: none runs once the destructor has returned.
    virtual ~IAdObject() = default;
    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
};

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;
    virtual void Initialize(std::function<void(const AdNetworkInitStatus&)> onComplete) = 0;
    virtual std::unique_ptr<IAdObject> MakeInterstitial(const std::string& unitId, AdObjectCallbacks callbacks) = 0;
    virtual std::unique_ptr<IAdObject> MakeRewarded(const std::string& unitId, AdObjectCallbacks callbacks) = 0;
    // A banner view shows itself once it has loaded.
    virtual std::unique_ptr<IAdObject> MakeBanner(const std::string& unitId, int width, int height, int position,
                                                  AdObjectCallbacks callbacks) = 0;
    // Main thread, every frame before the queue is drained: a network that cannot call back
    // from its own threads hands over what it has queued.
    virtual void Poll() {}
};

// The desktop form over the scripted network; its outcomes come from "ads-scenario.json" of the
// data folder when there is one (see AdScenario.h).
std::unique_ptr<IAdNetwork> MakeDesktopAdNetwork();
// The form the game was built for: the bridge's on Android, the scripted one on the desktop.
std::unique_ptr<IAdNetwork> MakeAdNetwork();

}  // namespace vg

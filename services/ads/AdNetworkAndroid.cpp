/*
 * Turns the game's ad calls into static calls on a native plugin, and the plugin's text reports
 * back into callbacks. Make numbers an ad object, files its callbacks under that number and tells
 * the plugin; the returned object then sends load, show and destroy by number. Callbacks run only
 * inside Dispatch, which Poll feeds line by line with the text it fetches. Both directions work on
 * one Shared block, which the ad objects own together with the network.
 */
#include "services/ads/AdNetworkAndroid.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/NativeBridge.h"
#include "services/analytics/AnalyticsLoggers.h"

namespace vg {

namespace {
constexpr const char* kTag = "[AdNetwork] ";
}

// Held by shared_ptr because an ad object may outlive the AdNetworkAndroid that made it and still
// has to send its destroy call.
struct AdNetworkAndroid::Shared {
    engine::PluginAndroid plugin{PluginPackage, ClassName};
    std::map<int32_t, AdObjectCallbacks> objects;
    // Starts at 1 because handle 0 marks the initialisation report. Handles count up and are not
    // handed back, so a late line for a destroyed object does not reach a newer one.
    int32_t nextHandle = 1;
    std::function<void(const AdNetworkInitStatus&)> onInit;

    // A std::exception from the bridge ends here as a log line and the caller carries on. This
    // matters for ~AndroidAdObject, where an escaping exception would terminate the program.
    void Call(const char* method, const engine::NativeArgs& args) {
        try {
            plugin.CallStaticMethod(method, args);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string(kTag) + method + ": " + e.what());
        }
    }
};

namespace {

class AndroidAdObject : public IAdObject {
public:
    AndroidAdObject(std::shared_ptr<void> shared, int32_t handle, std::function<void(const char*, int32_t)> call)
        : _shared(std::move(shared)), _handle(handle), _call(std::move(call)) {}
    ~AndroidAdObject() override { _call("destroy", _handle); }
    void Load(const AdRequest&) override { _call("load", _handle); }
    void Show() override { _call("show", _handle); }

private:
    // Held but not read: it keeps the Shared block alive, so the weak pointer inside _call can
    // still be locked while the destructor sends "destroy".
    std::shared_ptr<void> _shared;
    int32_t _handle;
    std::function<void(const char*, int32_t)> _call;
};

}  // namespace

AdNetworkAndroid::AdNetworkAndroid() : _shared(std::make_shared<Shared>()) {}

void AdNetworkAndroid::Initialize(std::function<void(const AdNetworkInitStatus&)> onComplete) {
    // Stays set after the first report, so each later "init" line runs it again; another
    // Initialize replaces it.
    _shared->onInit = std::move(onComplete);
    _shared->Call("initialize", {});
}

std::unique_ptr<IAdObject> AdNetworkAndroid::Make(Kind kind, const std::string& unitId, AdObjectCallbacks callbacks,
                                                  int width, int height, int position) {
    const int32_t handle = _shared->nextHandle++;
    _shared->objects[handle] = std::move(callbacks);
    _shared->Call("create", {handle, static_cast<int32_t>(kind), unitId, static_cast<int32_t>(width),
                             static_cast<int32_t>(height), static_cast<int32_t>(position)});
    std::weak_ptr<Shared> weak = _shared;
    return std::make_unique<AndroidAdObject>(_shared, handle, [weak](const char* method, int32_t h) {
        auto shared = weak.lock();
        if (!shared) return;
        // With the callbacks gone, reports of this object still waiting on the native side find no
        // entry in Dispatch and are dropped.
        if (std::string(method) == "destroy") shared->objects.erase(h);
        shared->Call(method, {h});
    });
}

std::unique_ptr<IAdObject> AdNetworkAndroid::MakeInterstitial(const std::string& unitId, AdObjectCallbacks callbacks) {
    return Make(Interstitial, unitId, std::move(callbacks), 0, 0, 0);
}
std::unique_ptr<IAdObject> AdNetworkAndroid::MakeRewarded(const std::string& unitId, AdObjectCallbacks callbacks) {
    return Make(Rewarded, unitId, std::move(callbacks), 0, 0, 0);
}
std::unique_ptr<IAdObject> AdNetworkAndroid::MakeBanner(const std::string& unitId, int width, int height,
                                                        int position, AdObjectCallbacks callbacks) {
    return Make(Banner, unitId, std::move(callbacks), width, height, position);
}

void AdNetworkAndroid::Poll() {
    std::optional<std::string> text;
    try {
        text = _shared->plugin.CallStaticText("pollEvents");
    } catch (const std::exception&) {
        return;  // no plugin: nothing to report
    }
    if (!text) return;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line))
        if (!line.empty() && !Dispatch(line)) engine::Log::Warning(std::string(kTag) + "Unknown report: " + line);
}

bool AdNetworkAndroid::Dispatch(const std::string& line) {
    const auto a = line.find('\t');
    // Without a first tab the second search is skipped, since npos + 1 would wrap to 0 and search
    // from the start.
    const auto b = a == std::string::npos ? a : line.find('\t', a + 1);
    if (b == std::string::npos) return false;
    int32_t handle = 0;
    try {
        handle = std::stoi(line.substr(0, a));
    } catch (...) {
        return false;
    }
    // With tabs written as |, "7|failedToLoad|no fill" has a = 1 and b = 14: the event is the 12
    // characters from index 2, the detail starts at 15. Further tabs stay in the detail, which may
    // be empty.
    const std::string event = line.substr(a + 1, b - a - 1);
    const std::string detail = line.substr(b + 1);
    if (handle == 0 && event == "init") {
        AdNetworkInitStatus status;
        std::istringstream adapters(detail);
        std::string adapter;
        while (std::getline(adapters, adapter, ',')) {
            // Splitting at the last colon lets an adapter name contain colons: "a:b:1" gives "a:b"
            // and true. A part with no colon is skipped.
            const auto colon = adapter.rfind(':');
            if (colon == std::string::npos) continue;
            status.adapters.emplace_back(adapter.substr(0, colon), adapter.substr(colon + 1) == "1");
        }
        if (_shared->onInit) _shared->onInit(status);
        return true;
    }
    auto it = _shared->objects.find(handle);
    if (it == _shared->objects.end()) return true;  // destroyed since: dropped
    // This refers into the map, so a callback must not destroy its own ad object while it runs;
    // the controller's callbacks only queue.
    const AdObjectCallbacks& c = it->second;
    auto fire = [](const std::function<void()>& f) {
        if (f) f();
    };
    if (event == "loaded") fire(c.loaded);
    else if (event == "failedToLoad") { if (c.failedToLoad) c.failedToLoad(detail); }
    else if (event == "opening") fire(c.opening);
    else if (event == "closed") fire(c.closed);
    else if (event == "failedToShow") { if (c.failedToShow) c.failedToShow(detail); }
    else if (event == "earnedReward") fire(c.earnedReward);
    else if (event == "leavingApplication") fire(c.leavingApplication);
    else return false;
    return true;
}

std::unique_ptr<IAdNetwork> MakeAdNetwork() {
    if (engine::NativeBridge::BuiltFor() == engine::NativePlatform::Android) return std::make_unique<AdNetworkAndroid>();
    return MakeDesktopAdNetwork();
}

}  // namespace vg

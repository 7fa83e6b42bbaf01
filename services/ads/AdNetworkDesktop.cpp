// The desktop form of the ad network: the scripted network of engine/platform/desktop, its
// scenario read from "ads-scenario.json" of the data folder at initialisation.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/desktop/DesktopAdNetwork.h"
#include "engine/storage/DataFolders.h"
#include "services/ads/AdNetwork.h"
#include "services/ads/AdScenario.h"

namespace vg {

namespace {

using Network = engine::DesktopAdNetwork;

// Owns one ad of the process-wide desktop network, from Create in the constructor to Destroy in
// the destructor. The network knows the ad by its handle, which Load and Show pass on.
class DesktopAdObject : public IAdObject {
public:
    DesktopAdObject(Network::Kind kind, const std::string& unitId, AdObjectCallbacks callbacks, int width = 0,
                    int height = 0, int position = 0) {
        _handle = Network::Instance().Create(
            kind, unitId,
            [callbacks = std::move(callbacks)](Network::Event event, const std::string& detail) {
                auto fire = [](const std::function<void()>& f) {
                    if (f) f();
                };
                // No case runs leavingApplication, so that callback stays silent on the desktop
                // network.
                switch (event) {
                    case Network::Event::Loaded: fire(callbacks.loaded); break;
                    case Network::Event::FailedToLoad:
                        if (callbacks.failedToLoad) callbacks.failedToLoad(detail);
                        break;
                    case Network::Event::Opening: fire(callbacks.opening); break;
                    case Network::Event::Closed: fire(callbacks.closed); break;
                    case Network::Event::EarnedReward: fire(callbacks.earnedReward); break;
                    case Network::Event::FailedToShow:
                        if (callbacks.failedToShow) callbacks.failedToShow(detail);
                        break;
                }
            },
            width, height, position);
    }
    ~DesktopAdObject() override { Network::Instance().Destroy(_handle); }
    void Load(const AdRequest&) override { Network::Instance().Load(_handle); }
    void Show() override { Network::Instance().Show(_handle); }

private:
    int64_t _handle = 0;
};

class DesktopAdNetworkForm : public IAdNetwork {
public:
    void Initialize(std::function<void(const AdNetworkInitStatus&)> onComplete) override {
        // The scenario goes in before the network initialises, so its "ready" value is in place
        // for this initialisation. With no usable file the network keeps the scenario it already
        // has, such as one set by a test.
        if (auto scenario = AdScenario::ReadFile()) Network::Instance().SetScenario(*scenario);
        Network::Instance().Initialize([onComplete = std::move(onComplete)](bool ready, const std::string&) {
            AdNetworkInitStatus status;
            // The network's single ready flag is presented as a list of one adapter, the same form
            // the Android network reports.
            status.adapters.emplace_back("DesktopAdapter", ready);
            if (onComplete) onComplete(status);
        });
    }
    std::unique_ptr<IAdObject> MakeInterstitial(const std::string& unitId, AdObjectCallbacks callbacks) override {
        return std::make_unique<DesktopAdObject>(Network::Kind::Interstitial, unitId, std::move(callbacks));
    }
    std::unique_ptr<IAdObject> MakeRewarded(const std::string& unitId, AdObjectCallbacks callbacks) override {
        return std::make_unique<DesktopAdObject>(Network::Kind::Rewarded, unitId, std::move(callbacks));
    }
    // Only banners pass a size and position; the other two kinds leave them at the constructor's
    // 0.
    std::unique_ptr<IAdObject> MakeBanner(const std::string& unitId, int width, int height, int position,
                                          AdObjectCallbacks callbacks) override {
        auto banner = std::make_unique<DesktopAdObject>(Network::Kind::Banner, unitId, std::move(callbacks), width,
                                                        height, position);
        return banner;
    }
};

// Matches the exact, case-sensitive word. For an unknown word the returned Loads is only a filler,
// so the caller must look at ok before using the result.
Network::LoadOutcome LoadOutcomeOf(const std::string& text, bool& ok) {
    ok = true;
    if (text == "loads") return Network::LoadOutcome::Loads;
    if (text == "fails") return Network::LoadOutcome::Fails;
    if (text == "nofill") return Network::LoadOutcome::NoFill;
    ok = false;
    return Network::LoadOutcome::Loads;
}

// Same contract as LoadOutcomeOf with its own words: "fails" is valid in both, "close" only here.
// Reward is the filler when ok is false.
Network::ShowOutcome ShowOutcomeOf(const std::string& text, bool& ok) {
    ok = true;
    if (text == "reward") return Network::ShowOutcome::Reward;
    if (text == "close") return Network::ShowOutcome::Close;
    if (text == "fails") return Network::ShowOutcome::Fails;
    ok = false;
    return Network::ShowOutcome::Reward;
}

}  // namespace

std::unique_ptr<IAdNetwork> MakeDesktopAdNetwork() {
    return std::make_unique<DesktopAdNetworkForm>();
}

// All or nothing: the first bad member makes the whole text fail, and the partly filled scenario
// is discarded. A member that is absent keeps the value a new Scenario starts with, and unknown
// members are ignored. The error string is written only on failure.
std::optional<Network::Scenario> AdScenario::Parse(const std::string& text, std::string* error) {
    auto fail = [error](const std::string& why) -> std::optional<Network::Scenario> {
        if (error) *error = why;
        return std::nullopt;
    };
    // The false turns parse exceptions off. Malformed or empty text then yields a discarded value,
    // which is not an object, so it fails in the next check just as a valid "[1]" does.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return fail("not a JSON object");
    Network::Scenario scenario;
    bool ok = true;
    if (json.contains("ready")) {
        // A null is present but not a boolean, so {"ready": null} is refused, not treated as
        // absent.
        if (!json["ready"].is_boolean()) return fail("\"ready\" is not a boolean");
        scenario.initReady = json["ready"].get<bool>();
    }
    // Reads a list of outcomes and its default with the same converter. For "loads": ["fails",
    // "nofill"] and "defaultLoad": "loads", the list becomes Fails, NoFill and the fallback Loads.
    // Either key may be missing.
    auto texts = [&](const char* key, auto convert, auto& list, auto& fallback, const char* defaultKey) -> bool {
        if (json.contains(key)) {
            if (!json[key].is_array()) return false;
            for (const auto& item : json[key]) {
                if (!item.is_string()) return false;
                // The converter resets ok on each call, so ok must be checked before the next
                // item, or a later valid word would hide a bad one.
                list.push_back(convert(item.template get<std::string>(), ok));
                if (!ok) return false;
            }
        }
        if (json.contains(defaultKey)) {
            if (!json[defaultKey].is_string()) return false;
            fallback = convert(json[defaultKey].template get<std::string>(), ok);
            if (!ok) return false;
        }
        return true;
    };
    if (!texts("loads", LoadOutcomeOf, scenario.loads, scenario.defaultLoad, "defaultLoad"))
        return fail("\"loads\" / \"defaultLoad\" take \"loads\", \"fails\" or \"nofill\"");
    if (!texts("shows", ShowOutcomeOf, scenario.shows, scenario.defaultShow, "defaultShow"))
        return fail("\"shows\" / \"defaultShow\" take \"reward\", \"close\" or \"fails\"");
    if (json.contains("closeButtonAfterSeconds")) {
        if (!json["closeButtonAfterSeconds"].is_number()) return fail("\"closeButtonAfterSeconds\" is not a number");
        // Negative times are raised to 0, so -2 becomes 0 while 3 stays 3; whole numbers and
        // fractions are both accepted.
        scenario.closeButtonAfterSeconds = std::max(0.f, json["closeButtonAfterSeconds"].get<float>());
    }
    return scenario;
}

std::optional<Network::Scenario> AdScenario::ReadFile() {
    const auto path = std::filesystem::path(engine::DataFolders::PersistentDataPath()) / FileName;
    std::ifstream in(path, std::ios::binary);
    // A missing file is a normal case and is not logged. An empty file does open, then fails in
    // Parse and is logged.
    if (!in) return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    auto scenario = Parse(text, &error);
    if (!scenario)
        engine::Log::Warning(std::string("[AdNetwork] ") + FileName + ": " + error + "; keeping the scenario in use");
    return scenario;
}

}  // namespace vg

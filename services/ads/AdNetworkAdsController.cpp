/*
 * Takes ads from request to outcome. The controller keeps one wrapper per placement id, the
 * wrapper makes the network's ad object, and that object's callbacks become actions in a queue
 * guarded by a mutex. DrainQueue runs them on the main thread, where Deliver finds the wrapper by
 * id; the wrapper updates its state and reports through the controller to the app's delegate. A
 * generation number raised at each new load lets a wrapper ignore reports from an object it has
 * replaced. Setup comes first: it stores the delegate and starts the network, whose completion
 * loads the configured placements.
 */
#include "services/ads/AdNetworkAdsController.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

namespace vg {

namespace {

constexpr const char* kNotLoadedBefore = "Ad Was Not Loaded Before showing. Please check your ad load strategy.";

}  // namespace

const char* RewardedAdLoadStateName(RewardedAdLoadState state) {
    switch (state) {
        case RewardedAdLoadState::Loaded: return "Loaded";
        case RewardedAdLoadState::Loading: return "Loading";
        case RewardedAdLoadState::LoadingFailed: return "LoadingFailed";
        case RewardedAdLoadState::ShowingFailed: return "ShowingFailed";
        case RewardedAdLoadState::Consumed: return "Consumed";
        case RewardedAdLoadState::Unknown: return "Unknown";
    }
    // Reached only by a value outside the enumerators; it gives that case a defined result too.
    return "Unknown";
}

std::string AdPlacementConfig::ToString() const {
    // Prints the Android id whatever the platform, so on another one it need not be the id in use.
    return fmt::format("{} ({}, {})", _id, AdPlacementTypeName(_placementType), _placementIdAndroid);
}

bool AdNetworkInitStatus::AnyReady() const {
    // An empty adapter list gives false, so a network that reports no adapters counts as not
    // ready.
    return std::any_of(adapters.begin(), adapters.end(), [](const auto& a) { return a.second; });
}

std::string AdNetworkInitStatus::ToString() const {
    std::string out;
    for (const auto& [name, ready] : adapters) {
        if (!out.empty()) out += ", ";
        // Adapters a (ready) and b (not ready) give "a: Ready, b: NotReady".
        out += name + (ready ? ": Ready" : ": NotReady");
    }
    return out;
}

// ---- the queue -------------------------------------------------------------------------------

std::mutex& AdNetworkAdsController::QueueMutex() {
    // A function-local static is built on first use, and the language makes that hold across
    // threads, so a network thread may be the first to come here. Mutex and queue are shared by
    // the whole process, not kept per controller.
    static std::mutex mutex;
    return mutex;
}

std::vector<AdNetworkAdsController::QueuedAction>& AdNetworkAdsController::ExecutionQueue() {
    static std::vector<QueuedAction> queue;
    return queue;
}

// May be called from any thread; the action itself runs later, in DrainQueue.
void AdNetworkAdsController::Enqueue(QueuedAction action) {
    std::lock_guard lock(QueueMutex());
    ExecutionQueue().push_back(std::move(action));
}

size_t AdNetworkAdsController::QueuedCount() {
    std::lock_guard lock(QueueMutex());
    return ExecutionQueue().size();
}

void AdNetworkAdsController::ClearQueue() {
    std::lock_guard lock(QueueMutex());
    ExecutionQueue().clear();
}

size_t AdNetworkAdsController::DrainQueue() {
    std::vector<QueuedAction> taken;
    {
        std::lock_guard lock(QueueMutex());
        // The swap empties the shared queue in one short hold of the lock. Running the actions
        // under the lock would deadlock at the first one that calls Enqueue, since std::mutex is
        // not recursive.
        taken.swap(ExecutionQueue());
    }
    // Outside the lock: an action may queue another, which runs in the next frame.
    for (auto& action : taken) action(*this);
    // Counts the actions run now, not those they queued meanwhile.
    return taken.size();
}

// The callbacks capture only values (id, kind, generation, event name) and no pointer to a wrapper
// or controller. A late call therefore touches no destroyed object: it queues an action, and
// Deliver looks the wrapper up afresh.
AdObjectCallbacks QueueingCallbacks(std::string id, bool rewarded, uint64_t generation) {
    // Works in three stages: report fixes the event name, the function it returns runs on the
    // network's thread and only queues, and the innermost one runs on the main thread with the
    // controller that drains the queue.
    auto report = [id = std::move(id), rewarded, generation](std::string what) {
        return [id, rewarded, generation, what = std::move(what)] {
            AdNetworkAdsController::Enqueue([id, rewarded, generation, what](AdNetworkAdsController& controller) {
                controller.Deliver(id, rewarded, generation, what);
            });
        };
    };
    AdObjectCallbacks callbacks;
    callbacks.loaded = report("loaded");
    auto failed = report("failedToLoad");
    // The error text is dropped here; a wrapper learns only that loading failed.
    callbacks.failedToLoad = [failed](const std::string&) { failed(); };
    callbacks.opening = report("opening");
    callbacks.closed = report("closed");
    auto failedToShow = report("failedToShow");
    callbacks.failedToShow = [failedToShow](const std::string&) { failedToShow(); };
    callbacks.earnedReward = report("earnedReward");
    callbacks.leavingApplication = report("leavingApplication");
    return callbacks;
}

void AdNetworkAdsController::Deliver(const std::string& id, bool rewarded, uint64_t generation,
                                     const std::string& what) {
    // Done before the wrapper reacts, so the id is already out of the set when the delegate hears
    // of the close.
    if (what == "closed" || what == "failedToShow") _fullScreenAdsOnScreen.erase(id);
    if (rewarded) {
        auto it = _registeredRewardedAds.find(id);
        // A report for an id without a wrapper is ignored.
        if (it != _registeredRewardedAds.end()) it->second->OnReport(generation, what);
    } else {
        auto it = _registeredInterstitialAds.find(id);
        if (it != _registeredInterstitialAds.end()) it->second->OnReport(generation, what);
    }
}

// ---- interstitial ----------------------------------------------------------------------------

void AdNetworkInterstitialAdWrapper::LoadInterstitial(IAdNetwork& network, const AdRequest& request) {
    // Loading, loaded or on screen: the object in flight is kept.
    if (_state == State::Loading || _state == State::Loaded || _state == State::Showing) return;
    // Destroying the old object stops its callbacks, but reports already queued survive it.
    // Raising the generation next makes those stale: after a failed first load the retry is
    // generation 2, and a leftover report marked 1 is dropped in OnReport.
    _interstitialAd.reset();
    ++_generation;
    _interstitialAd = network.MakeInterstitial(_adPlacementConfig->PlacementId(),
                                               QueueingCallbacks(_adPlacementConfig->Id(), false, _generation));
    // Set before the announcement, so a listener that asks for another load at once finds Loading
    // and starts no second object.
    _state = State::Loading;
    Announce(InterstitialAdState::Loading);
    if (_interstitialAd) _interstitialAd->Load(request);
}

void AdNetworkInterstitialAdWrapper::Show() {
    if (_state == State::Loaded && _interstitialAd) _interstitialAd->Show();
}

void AdNetworkInterstitialAdWrapper::OnReport(uint64_t generation, const std::string& what) {
    if (generation != _generation) return;
    if (what == "loaded") {
        _state = State::Loaded;
        Announce(InterstitialAdState::Loaded);
        _delegate->OnInterstitialAdLoaded(_adPlacementConfig);
    } else if (what == "failedToLoad") {
        // Failed is not among the states LoadInterstitial turns away, so a later request tries
        // again with a new object.
        _state = State::Failed;
        Announce(InterstitialAdState::LoadingFailed);
        _delegate->OnInterstitialAdFailedToLoad(_adPlacementConfig);
    } else if (what == "opening") {
        _state = State::Showing;
        _delegate->InterstitialAdWillAppear(_adPlacementConfig);
    } else if (what == "leavingApplication") {
        _delegate->OnInterstitialAdLeavingApplication(_adPlacementConfig);
    } else if (what == "closed") {
        // The object can be destroyed here because this runs from the queue, not inside the
        // object's own callback. With the state back at None before anyone is told, a listener may
        // ask for the next load straight away.
        _interstitialAd.reset();
        _state = State::None;
        Announce(InterstitialAdState::Consumed);
        _delegate->OnInterstitialAdClosed(_adPlacementConfig);
    }
}

// ---- rewarded --------------------------------------------------------------------------------

void AdNetworkRewardedAdWrapper::Set(RewardedAdLoadState state) {
    // Stored before the delegate is told, so a load requested from inside that call is judged by
    // the new state.
    _currentLoadState = state;
    _delegate->RewardedAdStatusUpdated(_adPlacementConfig, state);
}

void AdNetworkRewardedAdWrapper::LoadRewarded(IAdNetwork& network, const AdRequest& request) {
    if (_onScreen) {
        // The object on screen still has to report its close; load once it has.
        _loadAfterClose = true;
        // Only one request is remembered, and a later one replaces it. The network is kept by
        // address and must outlive the ad on screen.
        _network = &network;
        _pendingRequest = request;
        _delegate->RewardedAdStatusUpdated(_adPlacementConfig, _currentLoadState);
        return;
    }
    if (_currentLoadState == RewardedAdLoadState::Loaded || _currentLoadState == RewardedAdLoadState::Loading) {
        // No new load starts, yet the current state is reported again so that the caller still
        // gets an answer.
        _delegate->RewardedAdStatusUpdated(_adPlacementConfig, _currentLoadState);
        return;
    }
    _rewardedAd.reset();
    ++_generation;
    _rewardedAd = network.MakeRewarded(_adPlacementConfig->PlacementId(),
                                       QueueingCallbacks(_adPlacementConfig->Id(), true, _generation));
    Set(RewardedAdLoadState::Loading);
    if (_rewardedAd) _rewardedAd->Load(request);
}

void AdNetworkRewardedAdWrapper::Show() {
    // Checks only that an object exists; whether it has loaded is checked by ShowRewardedAd
    // beforehand.
    if (_rewardedAd) _rewardedAd->Show();
}

void AdNetworkRewardedAdWrapper::OnReport(uint64_t generation, const std::string& what) {
    if (generation != _generation) return;
    if (what == "loaded") {
        Set(RewardedAdLoadState::Loaded);
    } else if (what == "failedToLoad") {
        Set(RewardedAdLoadState::LoadingFailed);
    } else if (what == "failedToShow") {
        _onScreen = false;
        Set(RewardedAdLoadState::ShowingFailed);
    } else if (what == "earnedReward") {
        // The reward is passed on before the Consumed status. The ad is still on screen, so a
        // listener that answers Consumed with a new load is put off: LoadRewarded sets
        // _loadAfterClose, and the closed report starts that load.
        _delegate->UserEarnedRewardFromAd(_adPlacementConfig);
        Set(RewardedAdLoadState::Consumed);
    } else if (what == "opening") {
        _onScreen = true;
        _delegate->RewardedAdWillAppear(_adPlacementConfig);
    } else if (what == "closed") {
        _onScreen = false;
        _delegate->RewardedAdClosed(_adPlacementConfig);
        // Closing uses the ad up even if no reward was earned. The state must leave Loaded before
        // the next line, or LoadRewarded would only report it and load nothing.
        Set(RewardedAdLoadState::Consumed);
        // The exchange clears the flag before loading, so one postponed request leads to one load.
        if (std::exchange(_loadAfterClose, false) && _network) LoadRewarded(*_network, _pendingRequest);
    }
}

// ---- the controller --------------------------------------------------------------------------

void AdNetworkAdsController::Setup(IAdManagerDelegate* adManagerDelegate) {
    // Stored ahead of the network check so that the delegate also hears of a missing network and
    // is not left waiting for initialisation to end.
    _delegate = adManagerDelegate;
    if (!_network) {
        engine::Log::Warning(Tag() + "No ad network: ads are off");
        if (_delegate) _delegate->OnInitializationEnds(false, "no network");
        return;
    }
    _network->Initialize([](const AdNetworkInitStatus& status) {
        // The network's thread: the rest happens on the main thread.
        Enqueue([status](AdNetworkAdsController& controller) { controller.InitCompleteAction(status); });
    });
}

void AdNetworkAdsController::InitCompleteAction(const AdNetworkInitStatus& status) {
    const bool ready = status.AnyReady();
    // One ready adapter is enough. With none, nothing is preloaded, but the delegate is still told
    // below.
    if (ready) {
        // Banner placements in this list are passed over; a banner loads when it is requested. The
        // Loading reports of the others reach the delegate before OnInitializationEnds does.
        for (const AdConfig& config : _adConfigToLoad) {
            if (!config) continue;
            if (config->PlacementType() == AdPlacementType::Interstitial) LoadInterstitialAd(config);
            if (config->PlacementType() == AdPlacementType::AdsReward) LoadRewardedAd(config);
        }
    }
    if (_delegate) _delegate->OnInitializationEnds(ready, status.ToString());
}

AdRequest AdNetworkAdsController::CreateAdRequest() {
    AdRequest request;
    // The list is asked for at each request; without a delegate the request names no test devices.
    if (_delegate) request.testDevices = _delegate->TestDeviceList();
    return request;
}

void AdNetworkAdsController::LoadInterstitialAd(const AdConfig& config) {
    if (!config || !_network) return;
    // The first load for an id creates an empty slot, filled on the next line. Later loads reuse
    // the wrapper, so its state and generation carry on; a fresh one would forget an ad already
    // loading or on screen.
    auto& wrapper = _registeredInterstitialAds[config->Id()];
    if (!wrapper) wrapper = std::make_unique<AdNetworkInterstitialAdWrapper>(config, this);
    wrapper->LoadInterstitial(*_network, CreateAdRequest());
}

void AdNetworkAdsController::LoadRewardedAd(const AdConfig& config) {
    if (!config || !_network) return;
    auto& wrapper = _registeredRewardedAds[config->Id()];
    if (!wrapper) wrapper = std::make_unique<AdNetworkRewardedAdWrapper>(config, this);
    wrapper->LoadRewarded(*_network, CreateAdRequest());
}

void AdNetworkAdsController::ShowInterstitial(const AdConfig& config) {
    if (!config) return;
    auto it = _registeredInterstitialAds.find(config->Id());
    if (it == _registeredInterstitialAds.end()) {
        engine::Log::Debug(Tag() + " " + kNotLoadedBefore);
        return;
    }
    if (!it->second->IsLoaded()) {
        engine::Log::Debug(Tag() + "Interstitial ad was not loaded before being shown");
        return;
    }
    // Marked before Show, as the opening report arrives only through the queue. Deliver removes
    // the mark on closed or failedToShow.
    _fullScreenAdsOnScreen.insert(config->Id());
    it->second->Show();
}

void AdNetworkAdsController::ShowRewardedAd(const AdConfig& config) {
    if (!config) return;
    auto it = _registeredRewardedAds.find(config->Id());
    if (it == _registeredRewardedAds.end()) {
        engine::Log::Debug(Tag() + " " + kNotLoadedBefore);
        return;
    }
    if (!it->second->IsLoaded()) {
        engine::Log::Debug(Tag() + "Rewarded ad is not loaded yet.");
        return;
    }
    _fullScreenAdsOnScreen.insert(config->Id());
    it->second->Show();
}

// Null when no load was ever asked for this id. The map keeps ownership, so the caller must not
// delete the pointer.
AdNetworkRewardedAdWrapper* AdNetworkAdsController::RewardedWrapper(const std::string& id) {
    auto it = _registeredRewardedAds.find(id);
    return it == _registeredRewardedAds.end() ? nullptr : it->second.get();
}

int AdNetworkAdsController::BannerWidth(int width, int height, float dpi) {
    // Single precision on purpose: the factor is the float just above 0.8.
    const float w = static_cast<float>(height) / static_cast<float>(width) * 0.8000001f * static_cast<float>(width) /
                    (dpi / 160.f);
    return static_cast<int>(std::min(w, 320.f));
}

void AdNetworkAdsController::RequestBanner(const AdConfig& config) {
    if (!config || !_network) return;
    const int w = BannerWidth(engine::Screen::Width(), engine::Screen::Height(), engine::Screen::Dpi());
    engine::Log::Debug(fmt::format("{}Banner: screen width {}, banner width {}, dpi {}", Tag(),
                                   engine::Screen::Width(), w, engine::Screen::Dpi()));
    // A banner kept before is taken down first, never left on screen unowned.
    _bannerView.reset();
    AdObjectCallbacks callbacks;
    // The one callback a banner needs here; the rest stay empty. It logs through the queue, and so
    // on the main thread.
    callbacks.failedToLoad = [](const std::string& error) {
        Enqueue([error](AdNetworkAdsController&) { engine::Log::Debug(Tag() + "Banner failed to load: " + error); });
    };
    _bannerView = _network->MakeBanner(config->PlacementId(), w, 50, static_cast<int>(config->AdPosition()),
                                       std::move(callbacks));
    if (_bannerView) _bannerView->Load(CreateAdRequest());
}

void AdNetworkAdsController::HideBannerAds() {
    // Destroying the view takes the banner down; with no banner this does nothing.
    _bannerView.reset();
}

// From here on the wrappers' reports are handed to the app's delegate, and dropped when Setup was
// given none.
void AdNetworkAdsController::OnInterstitialAdClosed(const AdConfig& config) {
    if (_delegate) _delegate->InterstitialAdClosed(config);
}
void AdNetworkAdsController::OnInterstitialAdFailedToLoad(const AdConfig& config) {
    if (_delegate) _delegate->InterstitialAdLoadFailed(config);
}
void AdNetworkAdsController::InterstitialAdWillAppear(const AdConfig& config) {
    if (_delegate) _delegate->InterstitialAdWillAppear(config);
}
void AdNetworkAdsController::OnInterstitialAdStatusUpdate(const AdConfig& config, InterstitialAdState state) {
    if (_delegate) _delegate->InterstitialAdStatusUpdated(config, state);
}
void AdNetworkAdsController::RewardedAdStatusUpdated(const AdConfig& config, RewardedAdLoadState state) {
    // Logged ahead of the delegate test, so status changes show in the log even without a
    // delegate.
    engine::Log::Debug(Tag() + "Status: " + RewardedAdLoadStateName(state));
    if (_delegate) _delegate->RewardedAdStatusUpdated(config, state);
}
void AdNetworkAdsController::RewardedAdClosed(const AdConfig& config) {
    engine::Log::Debug(Tag() + "Rewarded ad closed");
    if (_delegate) _delegate->RewardedAdClosed(config);
}
void AdNetworkAdsController::UserEarnedRewardFromAd(const AdConfig& config) {
    engine::Log::Debug(Tag() + "Rewarded");
    if (_delegate) _delegate->UserEarnedRewardFromAd(config);
}
void AdNetworkAdsController::RewardedAdWillAppear(const AdConfig& config) {
    if (_delegate) _delegate->RewardedAdWillAppear(config);
}

}  // namespace vg

/*
 * Simulates an ad service inside the process: calls queue jobs, and one worker thread runs them in
 * order and calls the ads' listeners. Load and Show settle their outcome on the calling thread and
 * post only what follows from it, so scenario entries are used up in call order. _mutex guards the
 * ads, jobs, scenario and full-screen slot, and is released before a job or listener runs, so a
 * listener can call Load or Show. Where _reportMutex is needed too, it is taken first. Jobs carry
 * a handle, not an ad, and look it up again because the ad may be gone by then.
 */
#include "engine/platform/desktop/DesktopAdNetwork.h"

#include <utility>

namespace engine {

DesktopAdNetwork& DesktopAdNetwork::Instance() {
    static DesktopAdNetwork network;
    return network;
}

DesktopAdNetwork::~DesktopAdNetwork() {
    {
        // Setting _stop under the lock keeps the worker from missing the wake-up between its test
        // and its sleep. Jobs still queued are dropped; a running one is waited for by the join.
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void DesktopAdNetwork::SetScenario(Scenario scenario) {
    std::lock_guard lock(_mutex);
    _scenario = std::move(scenario);
}

DesktopAdNetwork::Scenario DesktopAdNetwork::CurrentScenario() const {
    std::lock_guard lock(_mutex);
    return _scenario;
}

void DesktopAdNetwork::Post(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        // The worker starts with the first job. Testing under the lock keeps two callers from both
        // starting one.
        if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    }
    _wake.notify_all();
}

void DesktopAdNetwork::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stop || !_jobs.empty(); });
        if (_stop) return;
        auto job = std::move(_jobs.front());
        _jobs.pop_front();
        // Covers the time when the last job has left the queue but still runs; without it WaitIdle
        // would return too early.
        _busy = true;
        lock.unlock();
        job();
        lock.lock();
        _busy = false;
        // A job may have posted another, so waiters are woken only once the queue is empty.
        if (_jobs.empty()) _idle.notify_all();
    }
}

// Must not be called from a job or listener: _busy stays true there, so the wait would never end.
void DesktopAdNetwork::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _jobs.empty() && !_busy; });
}

void DesktopAdNetwork::Report(int64_t handle, Event event, const std::string& detail) {
    std::lock_guard report(_reportMutex);
    Listener listener;
    {
        std::lock_guard lock(_mutex);
        auto it = _ads.find(handle);
        if (it == _ads.end()) return;
        // The listener is copied so that it can be called with _mutex free.
        listener = it->second.listener;
    }
    if (listener) listener(event, detail);
}

void DesktopAdNetwork::Initialize(std::function<void(bool, const std::string&)> onComplete) {
    Post([this, onComplete = std::move(onComplete)] {
        bool ready;
        {
            std::lock_guard lock(_mutex);
            // Read when the job runs, so a scenario set before then still counts.
            ready = _scenario.initReady;
        }
        if (onComplete) onComplete(ready, ready ? "DesktopAdapter: Ready" : "DesktopAdapter: NotReady");
    });
}

int64_t DesktopAdNetwork::Create(Kind kind, const std::string& unitId, Listener listener, int width,
                                 int height, int position) {
    std::lock_guard lock(_mutex);
    // Handles are never reused, not even after Reset, so a late job cannot reach a newer ad.
    const int64_t handle = _nextHandle++;
    Ad ad{kind, unitId, std::move(listener)};
    ad.width = width;
    ad.height = height;
    ad.position = position;
    _ads.emplace(handle, std::move(ad));
    return handle;
}

void DesktopAdNetwork::Load(int64_t handle) {
    LoadOutcome outcome;
    {
        std::lock_guard lock(_mutex);
        auto it = _ads.find(handle);
        // A second Load during a running one is dropped without a report and uses up no outcome.
        if (it == _ads.end() || it->second.loading) return;
        it->second.loading = true;
        if (_scenario.loads.empty()) {
            outcome = _scenario.defaultLoad;
        } else {
            outcome = _scenario.loads.front();
            _scenario.loads.pop_front();
        }
    }
    Post([this, handle, outcome] {
        {
            std::lock_guard lock(_mutex);
            auto it = _ads.find(handle);
            if (it == _ads.end()) return;
            // Both flags change before the report, so a listener can show the ad on Loaded or load
            // again on failure.
            it->second.loading = false;
            it->second.loaded = outcome == LoadOutcome::Loads;
        }
        switch (outcome) {
            case LoadOutcome::Loads: Report(handle, Event::Loaded); break;
            case LoadOutcome::Fails: Report(handle, Event::FailedToLoad, "Internal error"); break;
            case LoadOutcome::NoFill: Report(handle, Event::FailedToLoad, "No fill"); break;
        }
    });
}

void DesktopAdNetwork::Show(int64_t handle) {
    std::optional<ShowOutcome> outcome;
    bool banner = false;
    {
        std::lock_guard lock(_mutex);
        auto it = _ads.find(handle);
        if (it == _ads.end()) return;
        banner = it->second.kind == Kind::Banner;
        // An outcome is taken only when the ad can be shown now: it is loaded and no other holds
        // the screen. Otherwise outcome stays empty, which is reported as FailedToShow.
        if (!banner && it->second.loaded && !_fullScreen) {
            if (_scenario.shows.empty()) {
                outcome = _scenario.defaultShow;
            } else {
                outcome = _scenario.shows.front();
                _scenario.shows.pop_front();
            }
            // A failed show leaves the ad loaded. With shows {Fails, Close}, the first Show
            // reports FailedToShow and a second one opens the same ad.
            if (*outcome != ShowOutcome::Fails) {
                it->second.loaded = false;
                it->second.pendingShow = outcome;
                _fullScreen = Showing{handle, it->second.kind, it->second.unitId};
            }
        }
    }
    if (banner) return;
    Post([this, handle, outcome] {
        if (!outcome || *outcome == ShowOutcome::Fails)
            Report(handle, Event::FailedToShow, "Ad not ready");
        else
            Report(handle, Event::Opening);
    });
}

void DesktopAdNetwork::PressClose() {
    int64_t handle = 0;
    std::optional<ShowOutcome> outcome;
    {
        std::lock_guard lock(_mutex);
        if (!_fullScreen) return;
        handle = _fullScreen->handle;
        // The slot is freed before the reports are posted, so a listener can show another ad on
        // Closed.
        _fullScreen.reset();
        auto it = _ads.find(handle);
        if (it != _ads.end()) outcome = std::exchange(it->second.pendingShow, std::nullopt);
    }
    Post([this, handle, outcome] {
        if (outcome == ShowOutcome::Reward) Report(handle, Event::EarnedReward);
        Report(handle, Event::Closed);
    });
}

void DesktopAdNetwork::Destroy(int64_t handle) {
    {
        std::lock_guard lock(_mutex);
        _ads.erase(handle);
        if (_fullScreen && _fullScreen->handle == handle) _fullScreen.reset();
    }
    // A report running now for this object ends before Destroy returns.
    std::lock_guard report(_reportMutex);
}

std::optional<DesktopAdNetwork::Showing> DesktopAdNetwork::FullScreen() const {
    std::lock_guard lock(_mutex);
    return _fullScreen;
}

std::vector<DesktopAdNetwork::Banner> DesktopAdNetwork::Banners() const {
    std::lock_guard lock(_mutex);
    std::vector<Banner> out;
    for (const auto& [handle, ad] : _ads)
        if (ad.kind == Kind::Banner && ad.loaded)
            out.push_back(Banner{handle, ad.unitId, ad.width, ad.height, ad.position});
    return out;
}

void DesktopAdNetwork::Reset() {
    // Queued jobs finish first, so their reports still find their ads and none reaches into the
    // next test.
    WaitIdle();
    std::lock_guard report(_reportMutex);
    std::lock_guard lock(_mutex);
    _ads.clear();
    _fullScreen.reset();
    _scenario = Scenario{};
}

}  // namespace engine

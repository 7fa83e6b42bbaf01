/*
 * Moves requests from a pending list to a started list, and drops them from there when they report
 * their end or run out of time. Update drives both steps; a started request calls back into
 * OnFinished through a handler added just before its routine starts. Cancelling or running a
 * request can re-enter the queue and change the started list, so the code works on copies or
 * searches the list again after such calls.
 */
#include "assets/download/AssetQueue.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace vg {

const std::string& AssetQueue::Tag() const {
    static const std::string tag = "[AssetQueue] ";
    return tag;
}

void AssetQueue::Setup(engine::Component* owner) {
    _owner = owner;
    _requests.clear();
    _pendingRequests.clear();
}

void AssetQueue::Add(std::shared_ptr<AssetRequest> request) {
    if (!request) return;
    engine::Log::Debug(Tag() + "Added " + request->TypeName());
    _pendingRequests.push_back(std::move(request));
}

void AssetQueue::Update() {
    if (_requestTimeoutSeconds > 0) {
        const double dt = engine::Time::UnscaledDeltaTime();
        // Gathered first and handled after the loop, because TimeOut erases from the list being
        // walked here.
        std::vector<std::shared_ptr<AssetRequest>> expired;
        for (auto& started : _requests) {
            if (started.request->CurrentState() == AssetRequest::State::Paused) continue;
            started.seconds += dt;
            if (started.seconds >= _requestTimeoutSeconds) expired.push_back(started.request);
        }
        for (auto& request : expired) TimeOut(request);
    }

    // With a limit of 2 and two started requests nothing more starts until one of them leaves the
    // list; paused requests keep counting.
    if (_pendingRequests.empty() || static_cast<int>(_requests.size()) >= _requestExecutionLimit) return;
    engine::Component* owner = _owner.Get();
    // Without an owner the request stays at the front of the pending list.
    if (!owner) return;
    auto request = _pendingRequests.front();
    _pendingRequests.pop_front();
    // Listed before its routine starts, so that OnFinished can find and remove it if the first
    // step already ends it.
    _requests.push_back({request, 0, {}});
    std::weak_ptr<AssetQueue*> self = _self;
    request->OnFinished.push_back([self](AssetRequest& finished) {
        if (auto queue = self.lock()) (*queue)->OnFinished(finished);
    });
    // The first step runs now and may already end the request.
    auto handle = owner->StartRoutine(request->Execute(), request->TypeName());
    auto it = std::find_if(_requests.begin(), _requests.end(),
                           [&](const Started& s) { return s.request == request; });
    if (it != _requests.end()) it->routine = handle;
}

void AssetQueue::OnFinished(AssetRequest& request) {
    // Only the request that ended gives its slot back; any other order of ending would
    // otherwise free a slot that is still in use.
    auto it = std::find_if(_requests.begin(), _requests.end(),
                           [&](const Started& s) { return s.request.get() == &request; });
    if (it == _requests.end()) return;
    // The list may hold the last pointer to the request, which is still used after the erase.
    auto keep = it->request;
    _requests.erase(it);
    engine::Log::Debug(Tag() + "AssetRequest finished: " + request.TypeName());
    if (OnRequestFinished) OnRequestFinished(request);
}

void AssetQueue::TimeOut(std::shared_ptr<AssetRequest> request) {
    auto it = std::find_if(_requests.begin(), _requests.end(),
                           [&](const Started& s) { return s.request == request; });
    if (it == _requests.end()) return;
    engine::RoutineHandle routine = it->routine;
    // Erased before the cancel: if the cancel makes the request report its end, OnFinished no
    // longer finds it, and OnRequestFinished is called just once, below.
    _requests.erase(it);
    engine::Log::Warning(Tag() + "AssetRequest timed out: " + request->TypeName() + " " + request->Id());
    request->Cancel();
    // A request that ends on its cancel finishes its routine itself and tells its listeners;
    // one that ignores it is stopped and failed here.
    if (!request->IsComplete()) {
        if (engine::Component* owner = _owner.Get()) owner->StopRoutine(routine);
        request->_state = AssetRequest::State::Failed;
        request->ReportFailure();
    }
    if (OnRequestFinished) OnRequestFinished(*request);
}

void AssetQueue::Pause() {
    auto started = _requests;
    for (auto& s : started) s.request->Pause();
}

void AssetQueue::Resume() {
    auto started = _requests;
    for (auto& s : started) s.request->Resume();
}

void AssetQueue::Clear() {
    // Cancel may end a request at once and erase it from the list, hence the copy. Started
    // requests are not removed here; they give their slots back when they report their end or time
    // out.
    auto started = _requests;
    for (auto& s : started) s.request->Cancel();
    auto pending = _pendingRequests;
    for (auto& p : pending) p->Cancel();
    _pendingRequests.clear();
}

}  // namespace vg

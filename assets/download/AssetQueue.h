#pragma once
// Runs queued requests a limited number at a time: at most one starts per frame, each as a
// routine on the owner component. A request frees its slot when it reports its end; one that
// stays started longer than `_requestTimeoutSeconds` (paused time not counted) is cancelled,
// marked failed and dropped, so a request that never ends cannot hold a slot for ever.

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "assets/download/AssetRequest.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace vg {

class AssetQueue {
public:
    explicit AssetQueue(int requestExecutionLimit = 1) : _requestExecutionLimit(requestExecutionLimit) {}
    AssetQueue(const AssetQueue&) = delete;
    AssetQueue& operator=(const AssetQueue&) = delete;

    // Configured: how many requests of this queue may run at once.
    int _requestExecutionLimit = 1;
    // Configured: seconds of unscaled time a started request may take; 0 or less: no limit.
    float _requestTimeoutSeconds = 600;

    std::function<void(AssetRequest&)> OnRequestFinished;

    const std::string& Tag() const;

    void Setup(engine::Component* owner);
    void Add(std::shared_ptr<AssetRequest> request);
    // One scheduling step; the owner calls it every frame.
    void Update();
    // The handler each started request calls when it ends.
    void OnFinished(AssetRequest& request);
    void Pause();
    void Resume();
    void Clear();

    // The first request with that id, started ones first; only when it is a T.
    template <class T>
    std::shared_ptr<T> GetRequest(const std::string& id) const {
        for (const auto& started : _requests)
            if (started.request->Id() == id) return std::dynamic_pointer_cast<T>(started.request);
        for (const auto& pending : _pendingRequests)
            if (pending->Id() == id) return std::dynamic_pointer_cast<T>(pending);
        return nullptr;
    }

    std::size_t StartedCount() const { return _requests.size(); }
    std::size_t PendingCount() const { return _pendingRequests.size(); }

private:
    struct Started {
        std::shared_ptr<AssetRequest> request;
        double seconds = 0;
        engine::RoutineHandle routine;
    };

    void TimeOut(std::shared_ptr<AssetRequest> request);

    std::deque<Started> _requests;
    std::deque<std::shared_ptr<AssetRequest>> _pendingRequests;
    engine::Ref<engine::Component> _owner;
    // Handlers given to requests reach the queue only while it lives.
    std::shared_ptr<AssetQueue*> _self = std::make_shared<AssetQueue*>(this);
};

}  // namespace vg

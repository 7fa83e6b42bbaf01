#pragma once
// The base of every queued request: a state, callbacks for its end and its failure, and the
// frame-stepped routine that does the work. Requests live in shared pointers (routines and
// queues hold them), so make them with std::make_shared. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace vg {

class AssetRequest : public std::enable_shared_from_this<AssetRequest> {
public:
    enum class State { Ready = 0, Executing = 1, Paused = 2, Successful = 3, Failed = 4 };

    using FinishedCallback = std::function<void(AssetRequest&)>;

    virtual ~AssetRequest() = default;

    // Called in the order added when the request ends; the queue adds its own handler.
    std::vector<FinishedCallback> OnFinished;
    std::vector<std::function<void()>> OnFailure;

    const std::string& Id() const { return _localPath; }
    virtual const std::string& Tag() const;
    // The name logged by the queue.
    virtual std::string TypeName() const = 0;
    State CurrentState() const { return _state; }

    virtual engine::Routine Execute() = 0;
    virtual void Pause() {}
    virtual void Resume() {}
    virtual void Cancel() {}

    bool IsComplete() const { return _state == State::Successful || _state == State::Failed; }
    bool WasSuccessful() const { return _state == State::Successful; }
    // Waits a frame at a time until the request is complete.
    static engine::Routine WaitForCompletion(std::shared_ptr<AssetRequest> request);

protected:
    AssetRequest() = default;
    explicit AssetRequest(std::string localPath) : _localPath(std::move(localPath)) {}

    // Runs every OnFinished handler with this request.
    void ReportFinished();
    void ReportFailure();

    std::string _localPath;
    State _state = State::Ready;

private:
    friend class AssetQueue;
};

const char* AssetRequestStateName(AssetRequest::State state);

}  // namespace vg

/*
 * Holds what requests share: waiting for completion, running the end and failure callbacks, and
 * naming states.
 */
#include "assets/download/AssetRequest.h"

namespace vg {

const std::string& AssetRequest::Tag() const {
    static const std::string tag = "[AssetRequest] ";
    return tag;
}

// The pointer is taken by value, so the waiting routine keeps the request alive between frames; a
// null request ends the wait at once.
engine::Routine AssetRequest::WaitForCompletion(std::shared_ptr<AssetRequest> request) {
    while (request && !request->IsComplete()) co_await engine::NextFrame{};
}

void AssetRequest::ReportFinished() {
    // A handler may add handlers or drop the request: run a copy, and keep the request alive.
    auto self = shared_from_this();
    auto handlers = OnFinished;
    for (auto& handler : handlers)
        if (handler) handler(*this);
}

void AssetRequest::ReportFailure() {
    // As in ReportFinished, the pointer and the copy let a handler drop the request or change the
    // list meanwhile.
    auto self = shared_from_this();
    auto handlers = OnFailure;
    for (auto& handler : handlers)
        if (handler) handler();
}

const char* AssetRequestStateName(AssetRequest::State state) {
    switch (state) {
        case AssetRequest::State::Ready:
            return "Ready";
        case AssetRequest::State::Executing:
            return "Executing";
        case AssetRequest::State::Paused:
            return "Paused";
        case AssetRequest::State::Successful:
            return "Successful";
        case AssetRequest::State::Failed:
            return "Failed";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "?";
}

}  // namespace vg

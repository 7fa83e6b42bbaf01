#pragma once
// What every timed event of the game offers: fetching its information, forgetting it, taking a
// new one, and telling one listener whether the event can be played.

#include <functional>
#include <utility>

#include "economy/events/StarHuntEventInfo.h"

namespace vg {

class BaseEventController {
public:
    using AvailabilityListener = std::function<void(bool available, const StarHuntEventInfo* info)>;

    virtual ~BaseEventController() = default;

    virtual void FetchEvent() = 0;
    virtual void ResetEventInfo() = 0;
    virtual void ConfigureEvent(const StarHuntEventInfo& info) = 0;
    virtual void BroadcastIfEventAvailable() = 0;

    // Replaces the listener and tells it the current state at once.
    void ListenIfEventAvailabilityListener(AvailabilityListener listener) {
        EventAvailableListener = std::move(listener);
        BroadcastIfEventAvailable();
    }
    void RemoveEventAvailabilityListeners() { EventAvailableListener = nullptr; }

    AvailabilityListener EventAvailableListener;
};

}  // namespace vg

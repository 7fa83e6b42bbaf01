#pragma once
// The base of every analytics event: a fixed name, a revision, the bit mask of the loggers that
// receive it and the parameters its constructor (or a finishing operation) fills. Send hands
// the event to the analytics manager; without one the event is dropped.

#include <cstdint>
#include <string>

#include "services/analytics/AnalyticsParameters.h"

namespace vg {

class BaseAnalyticsEvent {
public:
    static constexpr int32_t AllTrackersFlag = 0x7FFFFFFF;

    BaseAnalyticsEvent(std::string name, int32_t revision, int32_t flags = AllTrackersFlag);
    virtual ~BaseAnalyticsEvent() = default;
    BaseAnalyticsEvent(const BaseAnalyticsEvent&) = default;
    BaseAnalyticsEvent& operator=(const BaseAnalyticsEvent&) = default;

    int32_t Flags() const { return _flags; }
    const std::string& Name() const { return _name; }
    int32_t Revision() const { return _revision; }

    AnalyticsParameters Parameters;

    // The event's name, revision, flags and a copy of its parameters.
    BaseAnalyticsEvent GetCopy() const { return *this; }
    std::vector<std::pair<std::string, std::string>> GetEncodedParameters() const {
        return Parameters.Encoded();
    }

    void Send() const;

private:
    std::string _name;
    int32_t _revision;
    int32_t _flags;
};

}  // namespace vg

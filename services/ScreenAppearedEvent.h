#pragma once
// Sent by navigation at the end of every navigation that has a focused view.

#include <string>

#include "services/BaseAnalyticsEvent.h"

namespace vg {

enum class ScreenOrientationKind { Horizontal, Vertical };

class ScreenAppearedEvent : public BaseAnalyticsEvent {
public:
    ScreenAppearedEvent(const std::string& screenName, int sequence, ScreenOrientationKind orientation)
        : BaseAnalyticsEvent("screen_appeared") {
        AddParameter("screenName", screenName);
        AddParameter("sequence", std::to_string(sequence));
        AddParameter("orientation",
                     orientation == ScreenOrientationKind::Horizontal ? "horizontal" : "vertical");
    }
};

}  // namespace vg

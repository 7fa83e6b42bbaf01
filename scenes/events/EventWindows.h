#pragma once
// The star hunt's window templates: the countdown, the start window, the score window and the
// leave confirmation of the event world.

#include <vector>

#include "app/navigation/WindowData.h"
#include "engine/core/Runtime.h"

namespace vg {

class StarHuntEventController;

class EventWindows {
public:
    static constexpr const char* CountdownTemplate = "CountdownWindow";
    static constexpr const char* BackConfirmationTemplate = "InGameEventBackConfirmation";
    static constexpr const char* ScoreTemplate = "StarHuntScoreWindow";
    static constexpr const char* InitTemplate = "InitStarHuntEventWindow";

    static void Register(engine::Runtime& runtime);
    // The rows of the window table.
    static std::vector<WindowData> Rows();
    // The events control's star hunt, or null.
    static StarHuntEventController* StarHunt();
};

}  // namespace vg

/*
 * Keeps three strings and a start time from construction, and builds a new event out of them when
 * LogEvent runs.
 */
#pragma once
// The "play_game" analytics event: timed from construction, sent by LogEvent.

#include <chrono>
#include <string>

#include "services/BaseAnalyticsEvent.h"

namespace vg {

class PlayGameEventController {
public:
    PlayGameEventController(std::string gameName, std::string gameLevel, std::string origin)
        : _gameName(std::move(gameName)),
          _gameLevel(std::move(gameLevel)),
          _origin(std::move(origin)),
          _start(std::chrono::steady_clock::now()) {}

    // Nothing records that the event went out, so a second call sends a second event, timed from
    // the same start.
    void LogEvent() {
        BaseAnalyticsEvent e("play_game");
        e.AddParameter("gameName", _gameName);
        e.AddParameter("gameLevel", _gameLevel);
        e.AddParameter("origin", _origin);
        // Fractional seconds, printed by to_string with six decimals: 90.5 seconds becomes
        // "90.500000".
        e.AddParameter(
            "timeUsage",
            std::to_string(std::chrono::duration<float>(std::chrono::steady_clock::now() - _start).count()));
        e.Send();
    }

private:
    std::string _gameName, _gameLevel, _origin;
    // A steady clock, so setting the device's time during a game does not distort the duration.
    std::chrono::steady_clock::time_point _start;
};

}  // namespace vg

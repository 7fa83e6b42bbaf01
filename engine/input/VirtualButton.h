#pragma once
// A named button that on-screen controls press and release. A press made in frame N reads as
// "down" during frame N + 1 (and a release as "up"), so every reader of the next frame sees it
// whatever order components run in.

#include <string>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

class VirtualButton {
public:
    explicit VirtualButton(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    void Pressed() {
        if (_pressing) return;
        _pressing = true;
        _lastPressedFrame = Time::FrameCount();
    }
    // Recorded even without a press: a control may be released after a reset.
    void Released() {
        _pressing = false;
        _releasedFrame = Time::FrameCount();
    }

    bool GetButton() const { return _pressing; }
    bool GetButtonDown() const { return _lastPressedFrame == Time::FrameCount() - 1; }
    bool GetButtonUp() const { return _releasedFrame == Time::FrameCount() - 1; }

private:
    std::string _name;
    bool _pressing = false;
    long _lastPressedFrame = -5;
    long _releasedFrame = -5;
};

}  // namespace engine

#pragma once
// The loading screen over a world while it opens.

#include <functional>

#include "engine/core/Routine.h"

namespace vg {

class ILoadingScreen {
public:
    virtual ~ILoadingScreen() = default;
    virtual void Show() = 0;
    // 0..1; values below 0.05 are ignored by the screen.
    virtual void UpdateProgress(float progress) = 0;
    // Fades out over `time` seconds, hides the screen, then calls onFinish.
    virtual engine::Routine Fadeout(float time, std::function<void()> onFinish) = 0;
};

}  // namespace vg

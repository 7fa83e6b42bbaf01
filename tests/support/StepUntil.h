#pragma once
// Runs runtime frames of a fixed time step.

#include <functional>

namespace engine {
class Runtime;
}

namespace vgtest {

// Steps (calling `each` before every frame) until `done` holds, at most `frames` frames;
// whether it held at the end.
bool StepUntil(engine::Runtime& rt, float step, int frames, const std::function<bool()>& done,
               const std::function<void()>& each = {});
void RunFrames(engine::Runtime& rt, float step, int frames);

}  // namespace vgtest

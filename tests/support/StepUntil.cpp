/*
 * Advances a runtime by fixed time steps, testing a condition between them.
 */
#include "tests/support/StepUntil.h"

#include "engine/core/Runtime.h"

namespace vgtest {

bool StepUntil(engine::Runtime& rt, float step, int frames, const std::function<bool()>& done,
               const std::function<void()>& each) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        if (each) each();
        rt.Step(step);
    }
    // The last step may have met the condition, so it is tested again.
    return done();
}

void RunFrames(engine::Runtime& rt, float step, int frames) {
    for (int i = 0; i < frames; ++i) rt.Step(step);
}

}  // namespace vgtest

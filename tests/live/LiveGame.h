#pragma once
// The real game for live checks: the start-up scene, the shell and the player scene as the
// executable registers them, entered into the meadow, stepped frame by frame and touched
// through scripted input.

#include <functional>

#include "engine/core/Runtime.h"
#include "tests/support/GameFixture.h"

namespace live {

// The game is started into the meadow for every test, on its own runtime.
class LiveGame : public vgtest::GameFixture<> {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Start(rt, "meadow");
    }
    void TearDown() override {
        Stop(rt);
        GameFixture::TearDown();
    }

    vg::VoxelWorldController* WaitForWorld() { return GameFixture::WaitForWorld(rt); }
    // Steps (calling `each` before every frame) until `done` holds, at most `frames` frames.
    bool StepUntil(int frames, const std::function<bool()>& done, const std::function<void()>& each = {}) {
        return GameFixture::StepUntil(rt, frames, done, each);
    }
    void Run(int frames) { GameFixture::Run(rt, frames); }
    void Tap(engine::Vector2 at) { GameFixture::Tap(rt, at); }

    engine::Runtime rt;
};

}  // namespace live

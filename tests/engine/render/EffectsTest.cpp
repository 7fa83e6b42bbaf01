// Particles and lines: simulation rules, and one draw each on screen.

#include "tests/engine/render/RenderFixture.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace enginetest {
namespace {

using Effects = RenderFixture;

TEST_F(Effects, ParticleSystemPlaysEmitsAgesAndStops) {
    auto* ps = Entity::Create("Sparks")->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->IsPlaying()) << "plays on awake";
    ps->emissionRate = 10;
    ps->startLifetime = 0.5f;
    for (int i = 0; i < 10; ++i) ps->Simulate(0.1f);  // one second
    // Emitted ten in the second, but only those younger than half a second are alive.
    EXPECT_GE(ps->ParticleCount(), 4u);
    // Ten a second living half a second gives about five alive; one either way allows for rounding
    // in the 0.1 steps.
    EXPECT_LE(ps->ParticleCount(), 6u);

    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    ps->Simulate(0.2f);
    EXPECT_GT(ps->ParticleCount(), 0u) << "live particles finish their lives";
    // With the 0.2 before, 0.6 seconds have passed since Stop, longer than the 0.5 lifetime, so
    // even the youngest is gone.
    ps->Simulate(0.4f);
    EXPECT_EQ(ps->ParticleCount(), 0u);

    ps->Play();
    ps->Simulate(0.5f);
    EXPECT_TRUE(ps->IsPlaying());
    ps->Stop(/*clear=*/true);
    EXPECT_EQ(ps->ParticleCount(), 0u);
}

TEST_F(Effects, NonLoopingSystemEndsAfterItsDurationAndRespectsTheCap) {
    auto* ps = Entity::Create("Burst")->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->duration = 1;
    ps->emissionRate = 1000;
    ps->maxParticles = 20;
    ps->startLifetime = 10;
    // Uncapped, half a second would emit 500; a lifetime of 10 means none die, so exactly 20
    // remain.
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->ParticleCount(), 20u);
    EXPECT_TRUE(ps->IsPlaying());
    // The total of 1.1 seconds is past the duration of 1.
    ps->Simulate(0.6f);
    EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(Effects, TextureSheetFramesMapToTilesFromTheTopLeft) {
    auto* ps = Entity::Create("Sheet")->AddComponent<ParticleSystem>();
    ps->sheetTilesX = 2;
    ps->sheetTilesY = 2;
    struct Case {
        int frame;
        Vector4 rect;
    };
    // Each rect is an offset, then a size, with y counted from the bottom: the top row has y 0.5.
    // Frame 7, past the four tiles, gives the same rect as frame 3.
    const Case cases[] = {{0, {0, 0.5f, 0.5f, 0.5f}},
                          {1, {0.5f, 0.5f, 0.5f, 0.5f}},
                          {2, {0, 0, 0.5f, 0.5f}},
                          {3, {0.5f, 0, 0.5f, 0.5f}},
                          {7, {0.5f, 0, 0.5f, 0.5f}}};
    for (const Case& c : cases) {
        ParticleSystem::Particle p;
        p.frame = c.frame;
        EXPECT_EQ(ps->FrameRect(p), c.rect) << "frame " << c.frame;
    }
    // Running through the sheet: a particle at three quarters of its life shows the last tile.
    ps->sheetFrame = -1;
    ps->startLifetime = 1;
    ps->Stop(true);
    ps->Emit(1);
    // 0.8 of the life times four tiles is 3.2, so tile 3.
    ps->Simulate(0.8f);
    ASSERT_EQ(ps->ParticleCount(), 1u);
    EXPECT_EQ(ps->Particles()[0].frame, 3);
}

TEST_F(Effects, ParticlesAndLinesDrawOnceEachInTheirColour) {
    Camera* cam = OrthoCamera();
    (void)cam;
    auto* ps = Entity::Create("Puff")->AddComponent<ParticleSystem>();
    ps->GetTransform().SetPosition({-0.5f, 0, 5});
    ps->playOnAwake = false;
    // The system began playing when it was added, before playOnAwake was cleared, so it is stopped
    // and emptied here to leave just the one emitted below.
    ps->Stop(true);
    ps->startSpeed = 0;
    ps->startSize = 0.5f;
    ps->startColor = ps->endColor = {0, 1, 0, 1};
    ps->startLifetime = 100;
    ps->Emit(1);

    auto* line = Entity::Create("Arc")->AddComponent<LineRenderer>();
    line->positions = {{0.2f, 0.5f, 5}, {0.6f, 0.5f, 5}, {0.9f, 0.5f, 5}};
    line->SetWidth(0.3f);
    line->SetColor({1, 0, 1, 1});

    // Three line points still make one draw, and the particle makes the other.
    Texture2D img = Frame();
    EXPECT_EQ(renderer.Stats().drawCalls, 2);
    EXPECT_TRUE(Near(At(img, -0.5f, 0), {0, 255, 0, 255})) << "the billboard";
    EXPECT_TRUE(Near(At(img, 0.6f, 0.5f), {255, 0, 255, 255})) << "the line";
    // A width of 0.3 centred on y 0.5 reaches only from 0.35 to 0.65.
    EXPECT_TRUE(Near(At(img, 0.6f, 0.0f), {0, 0, 0, 255})) << "below the line";
}

}  // namespace
}  // namespace enginetest

/*
 * Covers how a device is rated and what that rating does to the picture. The first tests feed
 * made-up device values to PerformanceManager and read the level; the Performance fixture then
 * builds a manager with a camera, a bloom and a decoration and checks far clip, fog, culling and
 * detail per level, as well as the cuts made when frames are slow. The bloom passes, the camera's
 * culling angle and the forwarding by WorldPresentation are tested last. Device overrides, the
 * cached level, shader globals and render settings are static state, so the tests that change them
 * put them back.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "world/data/WorldData.h"
#include "world/effects/BloomPostFX.h"
#include "world/effects/ChangeCameraCulling.h"
#include "world/effects/PerformanceManager.h"
#include "world/effects/Skydome.h"
#include "world/effects/WorldPresentation.h"

namespace {

using engine::DeviceInfo;
using vg::DevicePerformance;
using vg::PerformanceManager;

// The name is used only for the failure trace, which would otherwise not tell which row went
// wrong.
struct TierCase {
    const char* name;
    DeviceInfo::Values device;
    DevicePerformance level;
};

// A phone that passes every test; each case spoils one value.
DeviceInfo::Values Phone() {
    // The values are given by position, so they must follow the member order of
    // DeviceInfo::Values; a reordering there could compile and still swap numbers silently.
    return {true, 45, 8, 2000, 3000, 1024};
}
// Works on a fresh copy, so one case cannot leak into the next. The parameter is a plain function
// pointer, so the lambdas passed in must not capture anything.
DeviceInfo::Values With(void (*change)(DeviceInfo::Values&)) {
    DeviceInfo::Values v = Phone();
    change(v);
    return v;
}

TEST(DeviceTier, ComputedFromTheDevice) {
    // Most limits are pinned from both sides: 3 processors rate Lowest and 4 High, shader level 35
    // against 36, 1024 MB against 1025, and 1499 MHz against 1500. One poor value is enough for
    // Lowest, but the desktop row shows that a low processor count does not count against a device
    // that is not mobile.
    const TierCase cases[] = {
        {"good phone", Phone(), DevicePerformance::High},
        {"desktop with 3 processors", With([](auto& v) { v.isMobilePlatform = false, v.processorCount = 3; }),
         DevicePerformance::High},
        {"3 processors", With([](auto& v) { v.processorCount = 3; }), DevicePerformance::Lowest},
        {"4 processors", With([](auto& v) { v.processorCount = 4; }), DevicePerformance::High},
        {"shader level 35", With([](auto& v) { v.graphicsShaderLevel = 35; }), DevicePerformance::Lowest},
        {"shader level 36", With([](auto& v) { v.graphicsShaderLevel = 36; }), DevicePerformance::High},
        {"1024 MB memory", With([](auto& v) { v.systemMemoryMB = 1024; }), DevicePerformance::Lowest},
        {"1025 MB memory", With([](auto& v) { v.systemMemoryMB = 1025; }), DevicePerformance::High},
        {"256 MB graphics", With([](auto& v) { v.graphicsMemoryMB = 256; }), DevicePerformance::Lowest},
        {"1499 MHz", With([](auto& v) { v.processorFrequencyMHz = 1499; }), DevicePerformance::Lowest},
        {"1500 MHz", With([](auto& v) { v.processorFrequencyMHz = 1500; }), DevicePerformance::High},
        // What a device does not report never makes it low-end.
        {"nothing reported", {true, -1, -1, -1, -1, -1}, DevicePerformance::High},
    };
    for (const TierCase& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceInfo::SetOverrides(c.device);
        // The level is cached, so without a reset each case would read the result of the one
        // before it.
        PerformanceManager::ResetDevicePerformance();
        EXPECT_EQ(PerformanceManager::GetDevicePerformanceLevel(), c.level);
        EXPECT_EQ(PerformanceManager::IsLowEndDevice(), c.level == DevicePerformance::Lowest);
    }
    // Overrides go first and the cache second, so the next reading is computed from the real
    // device.
    DeviceInfo::ClearOverrides();
    PerformanceManager::ResetDevicePerformance();
}

TEST(DeviceTier, ComputedOnceUntilReset) {
    DeviceInfo::SetOverrides(With([](auto& v) { v.processorCount = 2; }));
    PerformanceManager::ResetDevicePerformance();
    EXPECT_EQ(PerformanceManager::GetDevicePerformanceLevel(), DevicePerformance::Lowest);
    // The device now looks good, yet the level stays Lowest because it was computed on the first
    // call and only a reset drops it.
    DeviceInfo::SetOverrides(Phone());
    EXPECT_EQ(PerformanceManager::GetDevicePerformanceLevel(), DevicePerformance::Lowest);
    DeviceInfo::ClearOverrides();
    PerformanceManager::ResetDevicePerformance();
}

class Performance : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared before as well as after each test, so a test does not depend on what ran earlier
        // in the same process.
        engine::Shader::ClearGlobals();
        engine::RenderSettings::Reset();
        auto* cam = engine::Entity::Create("Camera");
        camera = cam->AddComponent<engine::Camera>();
        // The starting distance the cases refer to: Medium and High leave it at 200, and the
        // slow-frame test halves it from there.
        camera->farClipPlane = 200;
        culling = cam->AddComponent<vg::ChangeCameraCulling>();
        bloom = engine::Entity::Create("Bloom")->AddComponent<vg::BloomPostFX>();
        decoration = engine::Entity::Create("Clouds");
    }
    void TearDown() override {
        PerformanceManager::ResetDevicePerformance();
        engine::Shader::ClearGlobals();
        engine::RenderSettings::Reset();
    }

    PerformanceManager& Make(DevicePerformance level) {
        // The level is forced before the manager exists, so the real device has no influence on
        // the outcome.
        PerformanceManager::SetDevicePerformance(level);
        PerformanceManager* made = nullptr;
        {
            // The references are filled in while the build scope is open, and it closes before the
            // first step, so the manager has its camera, culling, bloom and objects when that
            // frame runs. The pointer is declared outside the block because it is needed after the
            // scope has closed.
            engine::Runtime::BuildScope scope(rt);
            made = engine::Entity::Create("Performance")->AddComponent<PerformanceManager>();
            made->_camera = camera;
            made->_cameraCulling = culling;
            made->_bloom = bloom;
            made->_disableObjects = {decoration};
            made->FogColor = {0.1f, 0.2f, 0.3f, 1};
        }
        // One frame lets the manager apply its level; callers read the results straight after this
        // returns.
        rt.Step(1 / 30.f);
        return *made;
    }
    static bool FogOn() {
        // Fog has two switches, a shader keyword and a render setting. This is true only when both
        // are on.
        return engine::Shader::IsKeywordEnabled("FOG_ON") && engine::RenderSettings::Current().fog;
    }
    // The fallback of -1 marks a value that was never set, which none of the expected distances
    // can equal.
    static float FogNear() { return engine::Shader::GetGlobalFloat("_fogNearClipPlane").value_or(-1); }

    // As a member, the runtime exists before SetUp creates the first entity and outlives TearDown;
    // the entities behind the pointers below belong to it, not to the fixture.
    engine::Runtime rt;
    engine::Camera* camera = nullptr;
    vg::ChangeCameraCulling* culling = nullptr;
    vg::BloomPostFX* bloom = nullptr;
    engine::Entity* decoration = nullptr;
};

TEST_F(Performance, EachLevelSetsFarClipFogCullingAndDetail) {
    struct Case {
        DevicePerformance level;
        float far;
        bool fog, culling, objectsOff;
        int lod;
    };
    // The two lower levels shorten the view, turn the fog on and hide the decoration. Medium
    // differs from High here only in having the camera culling switched off.
    const Case cases[] = {
        {DevicePerformance::Lowest, 50, true, false, true, 125},
        {DevicePerformance::Low, 70, true, false, true, 155},
        {DevicePerformance::Medium, 200, false, false, false, 250},
        {DevicePerformance::High, 200, false, true, false, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.level));
        // The previous round's manager changed these, so they are put back to the starting values;
        // otherwise a Medium row after a Low one would begin at 70.
        camera->farClipPlane = 200;
        culling->SetEnabled(true);
        decoration->SetActive(true);
        PerformanceManager& pm = Make(c.level);
        EXPECT_EQ(camera->farClipPlane, c.far);
        EXPECT_EQ(pm.FarClipPlane(), c.far);
        EXPECT_EQ(FogOn(), c.fog);
        // The fog starts 7.5 before the far clip: 42.5 for 50, 62.5 for 70 and 192.5 for 200. The
        // distances are set even on levels where the fog stays off.
        EXPECT_FLOAT_EQ(FogNear(), c.far - 7.5f);
        EXPECT_EQ(engine::Shader::GetGlobalFloat("_fogDeltaClipPlane"), 7.5f);
        EXPECT_EQ(culling->Enabled(), c.culling);
        EXPECT_EQ(decoration->ActiveSelf(), !c.objectsOff);
        EXPECT_EQ(PerformanceManager::ShaderMaximumLOD(), c.lod);
        // Removed before the next round, so there is one manager at a time and its clean-up can be
        // checked.
        rt.DestroyImmediate(&pm.GetEntity());
        // Leaving the world puts the fog back.
        EXPECT_FALSE(FogOn());
    }
}

TEST_F(Performance, BloomOnlyOnHighAndOnlyWhenTheWorldAsksForIt) {
    vg::BloomData on;
    on._enabled = true;
    on._bloom = 3;
    on._blur = 4;
    on._fade = 0.5f;
    struct Case {
        DevicePerformance level;
        bool worldBloom, enabled;
    };
    // The type is spelled out in each element because a range-for over a braced list has to deduce
    // its element type.
    for (Case c :
         {Case{DevicePerformance::High, true, true}, Case{DevicePerformance::High, false, false},
          Case{DevicePerformance::Medium, true, false}, Case{DevicePerformance::Lowest, true, false}}) {
        SCOPED_TRACE(int(c.level));
        // Starts switched on, so a disabled bloom at the end must be the manager's doing.
        bloom->SetEnabled(true);
        PerformanceManager& pm = Make(c.level);
        // Copied per round, so changing the enabled flag leaves the amounts in the original
        // untouched.
        vg::BloomData data = on;
        data._enabled = c.worldBloom;
        pm.SetupBloom(data);
        EXPECT_EQ(bloom->Enabled(), c.enabled);
        // The amounts are compared only where the bloom runs; for the other rows the test asks for
        // nothing more than that it is off.
        if (c.enabled) {
            EXPECT_EQ(bloom->_bloomAmount, 3);
            EXPECT_EQ(bloom->_blurAmount, 4);
            EXPECT_EQ(bloom->_fadeAmount, 0.5f);
        }
        rt.DestroyImmediate(&pm.GetEntity());
    }
}

TEST_F(Performance, SlowFramesHalveTheFarClipEveryTwoSecondsDownToTheMinimum) {
    PerformanceManager& pm = Make(DevicePerformance::High);
    ASSERT_EQ(camera->farClipPlane, 200);
    // 15 frames per second is slow enough to count against the device; the next test uses 20 as
    // the rate that still passes.
    const float dt = 1 / 15.f;
    int frames = 0;
    auto runUntilChange = [&] {
        const float before = camera->farClipPlane;
        int n = 0;
        // The limit of 200 frames ends the loop even if the distance never changes, and the range
        // checks on the count then fail instead of the test hanging.
        while (camera->farClipPlane == before && n < 200) {
            rt.Step(dt);
            ++n;
        }
        frames += n;
        return n;
    };
    const int first = runUntilChange();
    // About two seconds of measurements at 15 frames per second.
    EXPECT_GE(first, 28);
    // Two seconds at 15 frames per second are 30 frames; the range leaves room because frames are
    // measured in groups.
    EXPECT_LE(first, 34);
    // The first cut takes 200 to 100 and brings the fog with it, starting at 100 - 7.5 = 92.5,
    // although the device was rated High. The decoration is hidden at the same time.
    EXPECT_EQ(camera->farClipPlane, 100);
    EXPECT_TRUE(FogOn());
    EXPECT_FLOAT_EQ(FogNear(), 92.5f);
    EXPECT_FALSE(decoration->ActiveSelf());
    const int second = runUntilChange();
    // The countdown starts over after a cut, so the second one takes about as long as the first.
    EXPECT_NEAR(second, first, 2);
    EXPECT_EQ(camera->farClipPlane, 50);
    // 90 frames are six seconds, enough for three more cuts; the distance must stay at the minimum
    // of 50.
    for (int i = 0; i < 90; ++i) rt.Step(dt);
    EXPECT_EQ(camera->farClipPlane, 50);
    EXPECT_EQ(pm.FarClipPlane(), 50);
}

TEST_F(Performance, AFastIntervalRestartsTheCountdown) {
    PerformanceManager& pm = Make(DevicePerformance::High);
    // 20 frames take about 1.33 of the 2 seconds, so less than one second is left but no cut is
    // due yet.
    for (int i = 0; i < 20; ++i) rt.Step(1 / 15.f);  // 1.3 s slow
    EXPECT_LT(pm.IntervalTimeLeft(), 1.f);
    for (int i = 0; i < 4; ++i) rt.Step(1 / 20.f);  // one interval at the target
    EXPECT_FLOAT_EQ(pm.IntervalTimeLeft(), 2.f);
    // Together the two slow runs last about 2.67 seconds, more than a cut needs. Nothing changes
    // because the fast interval between them set the countdown back to the full 2 seconds.
    for (int i = 0; i < 20; ++i) rt.Step(1 / 15.f);
    EXPECT_EQ(camera->farClipPlane, 200);
    EXPECT_FALSE(FogOn());
    EXPECT_TRUE(decoration->ActiveSelf());
}

TEST_F(Performance, PausedFramesAreNotMeasured) {
    PerformanceManager& pm = Make(DevicePerformance::High);
    // A step of zero stands for a paused frame. If such frames were measured, 100 of them would
    // move the countdown.
    for (int i = 0; i < 100; ++i) rt.Step(0);
    EXPECT_FLOAT_EQ(pm.IntervalTimeLeft(), 2.f);
    EXPECT_EQ(camera->farClipPlane, 200);
}

// Records what the bloom asks of the renderer's post-processing stage.
class RecordingBlitter : public vg::ImageEffectBlitter {
public:
    // The images are raw pointers used only to compare identity. They stay valid because the
    // blitter keeps every temporary image it made, so a released one cannot be freed and its
    // address reused by a later one.
    struct BlitCall {
        engine::RenderTexture* source;
        engine::RenderTexture* destination;
        int pass;
        float blur, fade, bloom;
    };
    // Each image goes into two lists: one shrinks on release and shows what is still borrowed, the
    // other keeps everything.
    std::shared_ptr<engine::RenderTexture> GetTemporary(int w, int h, const engine::RenderTexture&) override {
        auto t = std::make_shared<engine::RenderTexture>(w, h);
        live.push_back(t);
        made.push_back(t);
        return t;
    }
    void ReleaseTemporary(const std::shared_ptr<engine::RenderTexture>& t) override { std::erase(live, t); }
    // Only the latest image per name is kept, and the material it was meant for is ignored.
    void SetTexture(engine::Material&, const char* name,
                    const std::shared_ptr<engine::RenderTexture>& t) override {
        bound[name] = t.get();
    }
    void Blit(const std::shared_ptr<engine::RenderTexture>& s,
              const std::shared_ptr<engine::RenderTexture>& d, engine::Material& m, int pass) override {
        // The amounts are copied at the moment of the call, because the same material may carry
        // other values by the next pass. An amount that is not set is recorded as -1.
        blits.push_back({s.get(), d.get(), pass, m.GetFloat("_BlurAmount", -1), m.GetFloat("_FadeAmount", -1),
                         m.GetFloat("_BloomAmount", -1)});
    }
    std::vector<std::shared_ptr<engine::RenderTexture>> live;
    std::vector<std::shared_ptr<engine::RenderTexture>> made;  // kept so the record can be read
    std::map<std::string, engine::RenderTexture*> bound;
    std::vector<BlitCall> blits;
};

TEST(Bloom, ShrinksToAQuarterAndAnEighthThenCombines) {
    // Fixes the screen size, so the expected numbers do not depend on the machine running the
    // test.
    engine::Screen::SetSize(800, 600);
    engine::Runtime rt;
    auto* bloom = engine::Entity::Create("Bloom")->AddComponent<vg::BloomPostFX>();
    bloom->_material = std::make_shared<engine::Material>("Hidden/Bloom");
    bloom->Setup(2, 3, 0.4f);
    auto source = std::make_shared<engine::RenderTexture>(800, 600);
    auto destination = std::make_shared<engine::RenderTexture>(800, 600);
    RecordingBlitter blitter;
    bloom->OnRenderImage(source, destination, blitter);

    // An assertion rather than an expectation, since the checks below index up to the fourth
    // entry.
    ASSERT_EQ(blitter.blits.size(), 4u);
    const auto& b = blitter.blits;
    EXPECT_EQ(b[0].source, source.get());
    EXPECT_EQ(b[0].pass, 0);
    // A quarter of 800 by 600 is 200 by 150, and the next pass goes down to an eighth, 100 by 75.
    // The third pass returns to a width of 200, each pass reading the result of the one before.
    EXPECT_EQ(b[0].destination->Width(), 200);
    EXPECT_EQ(b[0].destination->Height(), 150);
    // The blur amount of 3 given to Setup reaches the first pass as 1.5, while the fade of 0.4
    // arrives unchanged.
    EXPECT_FLOAT_EQ(b[0].blur, 1.5f);
    EXPECT_FLOAT_EQ(b[0].fade, 0.4f);
    EXPECT_EQ(b[1].source, b[0].destination);
    EXPECT_EQ(b[1].pass, 1);
    EXPECT_EQ(b[1].destination->Width(), 100);
    EXPECT_EQ(b[1].destination->Height(), 75);
    EXPECT_EQ(b[2].source, b[1].destination);
    EXPECT_EQ(b[2].pass, 1);
    EXPECT_EQ(b[2].destination->Width(), 200);
    // The last pass starts again from the original picture and gets the blurred image through the
    // _BloomTex binding, not as its source.
    EXPECT_EQ(b[3].source, source.get());
    EXPECT_EQ(b[3].destination, destination.get());
    EXPECT_EQ(b[3].pass, 2);
    EXPECT_FLOAT_EQ(b[3].bloom, 2);
    EXPECT_EQ(blitter.bound["_BloomTex"], b[2].destination);
    EXPECT_TRUE(blitter.live.empty());  // every temporary image given back
    engine::Screen::Reset();
}

TEST(CameraCulling, CullsWithTheWiderAngleAndDrawsWithItsOwn) {
    engine::Runtime rt;
    auto* e = engine::Entity::Create("Camera");
    auto* camera = e->AddComponent<engine::Camera>();
    camera->fieldOfView = 60;
    auto* culling = e->AddComponent<vg::ChangeCameraCulling>();
    rt.Step(1 / 30.f);
    // Taken after the first frame and before any culling call, as the reference for what the
    // camera must return to.
    const engine::Matrix4x4 drawing = camera->ProjectionMatrix(1.5f);
    // The wider projection may be in force only between these two calls; left in place, it would
    // also be used for drawing.
    culling->OnPreCull();
    EXPECT_EQ(camera->ProjectionMatrix(1.5f), culling->CullingProjection(1.5f));
    EXPECT_NE(camera->ProjectionMatrix(1.5f), drawing);
    culling->OnPreRender();
    EXPECT_EQ(camera->ProjectionMatrix(1.5f), drawing);
    // Switched off between the two calls, the camera still gets its own angle back.
    culling->OnPreCull();
    // OnPreRender does not follow here, so switching off has to restore the angle of 60 by itself.
    culling->SetEnabled(false);
    EXPECT_EQ(camera->fieldOfView, 60);
}

}  // namespace

namespace {

TEST_F(Performance, ThePresentationForwardsFogBloomSkyAndFarClip) {
    // The Lowest level is chosen because its fog is on and its far clip is 50, a value that can be
    // told from the camera's starting 200.
    PerformanceManager& pm = Make(DevicePerformance::Lowest);
    auto* e = engine::Entity::Create("Presentation");
    auto* presentation = e->AddComponent<vg::WorldPresentation>();
    auto* dome = engine::Entity::Create("Sky");
    auto* sky = dome->AddComponent<vg::Skydome>();
    sky->_meshRenderer = dome->AddComponent<engine::MeshRenderer>();
    presentation->_performanceManager = &pm;
    presentation->_skyDome = sky;

    // The fog is already on for this device: the world's colour must reach it now.
    ASSERT_TRUE(FogOn());
    // Differs from the colour the fixture gave the manager, so finding it in the render settings
    // proves that it was passed on.
    presentation->SetFogColor({0.2f, 0.4f, 0.6f, 1});
    EXPECT_EQ(engine::RenderSettings::Current().fogColor, engine::Vector4(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(presentation->FarClipPlane(), 50);
    auto material = std::make_shared<engine::Material>("Sky/Gradient");
    presentation->SetSkyMaterial(material);
    EXPECT_EQ(sky->_meshRenderer->sharedMaterials.at(0), material);
    // Switched off first, so that Show has something to turn back on.
    pm.GetEntity().SetActive(false);
    presentation->Show();
    EXPECT_TRUE(pm.GetEntity().ActiveSelf());
    vg::BloomData data;
    data._enabled = true;
    presentation->SetupBloom(data);
    // The world asked for bloom, but the request goes through the manager, and its Lowest level
    // keeps it off.
    EXPECT_FALSE(bloom->Enabled());
    // The pm reference must not be used after this; the presentation still has the destroyed
    // manager assigned and has to cope with that.
    rt.DestroyImmediate(&pm.GetEntity());
    EXPECT_EQ(presentation->FarClipPlane(), 0);  // gone: nothing to read
}

}  // namespace

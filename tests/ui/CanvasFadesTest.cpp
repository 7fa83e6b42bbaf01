/*
 * Tests canvas fades, stretching a rectangle over its parent and giving a renderer its own
 * material. The fade tests start a UIUtils routine on a canvas group, advance the runtime in
 * frames of 0.1 s and compare the alpha with values worked out from the elapsed time. A routine
 * runs its first part as soon as it is started, so some results are checked before a frame has
 * passed. The other tests call their helper directly and need no frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/extensions/RendererExtensions.h"
#include "ui/extensions/TransformExtensions.h"
#include "ui/extensions/UIUtils.h"

using namespace vg;

namespace {

struct FadeFixture : ::testing::Test {
    engine::Runtime rt;
    engine::Entity* panel = engine::Entity::Create("Panel");
    engine::CanvasGroup* group = panel->AddComponent<engine::CanvasGroup>();

    // Frames of 0.1 s until the routine ends; returns how many frames it took.
    int RunToEnd(engine::Routine routine, int limit = 100) {
        auto handle = group->StartRoutine(std::move(routine));
        int frames = 0;
        // The limit ends the loop for a routine that never finishes. One that ends in its start
        // step gives 0 frames.
        while (handle.IsRunning() && frames < limit) {
            rt.Step(0.1f);
            ++frames;
        }
        return frames;
    }
};

}  // namespace

TEST_F(FadeFixture, SpeedFadesEndExactly) {
    rt.Step(0.1f);  // the first step adds the last frame's time
    auto handle = group->StartRoutine(UIUtils::FadeIn(*group, 3.0f));
    // Speed is alpha per second: 3.0 x 0.1 s = 0.3, added already in the start step.
    EXPECT_NEAR(group->alpha, 0.3f, 1e-4);
    rt.Step(0.1f);
    EXPECT_NEAR(group->alpha, 0.6f, 1e-4);
    rt.Step(0.1f);
    // The alpha would go 0.9, then 1.2, so this step is the one that has to stop at 1.
    rt.Step(0.1f);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FLOAT_EQ(group->alpha, 1.0f) << "ends on exactly 1, not past it";
    RunToEnd(UIUtils::FadeOut(*group, 3.0f));
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}

TEST_F(FadeFixture, TimedFadesAreLinearThenCallBack) {
    int finished = 0;
    auto handle = group->StartRoutine(UIUtils::FadeInForTime(*group, 1.0f, [&] { ++finished; }));
    for (int i = 0; i < 5; ++i) rt.Step(0.1f);
    // No frame ran before the start, so the five steps alone count: 0.5 s of 1 s.
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4);
    // Runs well past the end to show that the callback comes once and the alpha stays put.
    for (int i = 0; i < 10; ++i) rt.Step(0.1f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(finished, 1);

    RunToEnd(UIUtils::FadeOutForTime(*group, 0.5f, [&] { ++finished; }));
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(finished, 2);
}

TEST_F(FadeFixture, FadeToAlphaWithZeroTimeFinishesInItsFirstStep) {
    group->alpha = 0.2f;
    bool done = false;
    // A time of zero must jump to the target and still call back, without a frame; a null curve is
    // accepted.
    auto handle = group->StartRoutine(UIUtils::FadeToAlpha(*group, 0.7f, 0, nullptr, [&] { done = true; }));
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(group->alpha, 0.7f);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(FadeFixture, FadeToAlphaFollowsTheCurveClamped) {
    group->alpha = 0;
    // A curve that overshoots to 2 is clamped to the target.
    engine::AnimationCurve curve({engine::Keyframe(0, 0), engine::Keyframe(0.5f, 2), engine::Keyframe(1, 1)});
    // The curve is passed by pointer, so it has to live as long as the routine.
    auto handle = group->StartRoutine(UIUtils::FadeToAlpha(*group, 0.5f, 1.0f, &curve, nullptr));
    for (int i = 0; i < 5; ++i) rt.Step(0.1f);
    // Halfway the curve gives 2, which would take the alpha to 0 + 0.5 x 2 = 1 without the clamp.
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    for (int i = 0; i < 10; ++i) rt.Step(0.1f);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
}

TEST_F(FadeFixture, AFadeWhoseGroupGoesAwayStops) {
    // The routine runs on a different entity, so destroying the panel takes away the group it
    // fades but not the component that runs it.
    auto* host = engine::Entity::Create("Host")->AddComponent<engine::CanvasGroup>();
    auto handle = host->StartRoutine(UIUtils::FadeInForTime(*group, 1.0f, nullptr));
    rt.Step(0.1f);
    rt.DestroyImmediate(panel);
    for (int i = 0; i < 15; ++i) rt.Step(0.1f);
    EXPECT_FALSE(handle.IsRunning());
}

TEST(StretchInBothAxisTest, FillsTheParent) {
    engine::Runtime rt;
    auto* e = engine::Entity::Create("Rect");
    auto& rect = e->UseTransform<engine::RectTransform>();
    // Starting values differ from the expected ones, so a field left unwritten shows up.
    rect.anchorMin = {0.2f, 0.3f};
    rect.pivot = {0, 1};
    rect.sizeDelta = {40, 50};
    TransformExtensions::StretchInBothAxis(rect);
    EXPECT_EQ(rect.anchorMin, engine::Vector2(0, 0));
    EXPECT_EQ(rect.anchorMax, engine::Vector2(1, 1));
    EXPECT_EQ(rect.pivot, engine::Vector2(0.5f, 0.5f));
    // With the anchors on the parent's corners, a zero size delta means exactly the parent's size.
    EXPECT_EQ(rect.sizeDelta, engine::Vector2(0, 0));
}

TEST(RendererExtensionsTest, GetMaterialCopiesTheSharedMaterialOnce) {
    engine::Runtime rt;
    auto shared = std::make_shared<engine::Material>("Chunk");
    auto* a = engine::Entity::Create("A")->AddComponent<engine::MeshRenderer>();
    auto* b = engine::Entity::Create("B")->AddComponent<engine::MeshRenderer>();
    a->sharedMaterials = {shared};
    b->sharedMaterials = {shared};
    auto own = RendererExtensions::GetMaterial(*a);
    // Changes the copy; the shared material and the second renderer must not notice.
    own->SetFloat("_AmbientLight", 0.25f);
    EXPECT_EQ(RendererExtensions::GetMaterial(*a), own) << "the copy is made once";
    EXPECT_NE(own, shared);
    EXPECT_FALSE(shared->HasFloat("_AmbientLight"));
    EXPECT_EQ(b->sharedMaterials[0], shared);
    auto* none = engine::Entity::Create("C")->AddComponent<engine::MeshRenderer>();
    // A renderer without materials has nothing to copy and answers null.
    EXPECT_EQ(RendererExtensions::GetMaterial(*none), nullptr);
}

/*
 * Steps a runtime by hand and checks how scene effects react: the underwater tint, props that fade
 * on touch, a force field's shimmer, electric arcs, the sky dome and the far plane panel. Tests
 * place entities, step, and read the result from those same entities. The number and length of the
 * steps are part of the expected values, because fades advance by the time of the step they run
 * in.
 */
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/world/WorldTestSupport.h"
#include "world/effects/CameraUnderWaterEffect.h"
#include "world/effects/Electric.h"
#include "world/effects/EnergyFieldFX.h"
#include "world/effects/FadeOnContact.h"
#include "world/effects/FarPlaneUtil.h"
#include "world/effects/ForceField.h"
#include "world/effects/IWorldViewSource.h"
#include "world/effects/Skydome.h"

namespace worldtest {
namespace {

using engine::Vector3;

// Gives the effect a world state the test can switch: loading lasts until the test sets the flag.
class FakeController : public engine::Component, public vg::IWorldViewSource {
public:
    bool FinishedWorldLoad() const override { return loaded; }
    engine::Vector4 GetUnderwaterColor() const override { return {0, 0.5f, 1, 0.5f}; }
    bool loaded = false;
};

// The world is air but for one water cell at (2, 1, 2), so moving the camera by one unit is enough
// to enter or leave the water.
class Underwater : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        MakeWorld({1, 1, 1});
        world->Fill(BlockType::Air, 255);
        world->Get(2, 1, 2).SetType(BlockType::Water);
        controller = engine::Entity::Create("World")->AddComponent<FakeController>();
        image = engine::Entity::Create("Tint")->AddComponent<engine::Image>();
        particles = engine::Entity::Create("Bubbles");
        {
            engine::Runtime::BuildScope scope(rt);
            camera = engine::Entity::Create("Camera");
            effect = camera->AddComponent<vg::CameraUnderWaterEffect>();
            effect->_effectImage = image;
            effect->_underwaterParticle = particles;
            effect->_worldController = controller;
        }
    }
    // The effect looks at the camera's place during the step, so the move has to come first.
    void At(Vector3 p) {
        camera->GetTransform().SetPosition(p);
        rt.Step(1 / 30.f);
    }
    // Shown and Hidden are not opposites: with the tint on and the bubbles off both are false, so
    // a half-switched effect fails either check.
    bool Shown() const { return image->GetEntity().ActiveSelf() && particles->ActiveSelf(); }
    bool Hidden() const { return !image->GetEntity().ActiveSelf() && !particles->ActiveSelf(); }

    FakeController* controller = nullptr;
    engine::Image* image = nullptr;
    engine::Entity* particles = nullptr;
    engine::Entity* camera = nullptr;
    vg::CameraUnderWaterEffect* effect = nullptr;
};

TEST_F(Underwater, TintShownExactlyWhileTheCameraIsInWaterOnceTheWorldLoaded) {
    EXPECT_TRUE(Hidden());
    At({2.5f, 1.5f, 2.5f});
    EXPECT_TRUE(Hidden());  // still loading
    // The colour is already set while the world is loading. The 0.5 channels become 127.5 and
    // round up to 128.
    EXPECT_EQ(image->color, (engine::Color32{0, 128, 255, 128}));
    controller->loaded = true;
    At({2.5f, 1.5f, 2.5f});
    EXPECT_TRUE(Shown());
    // The height of 2.5 falls in cell y = 2, the air just above the water.
    At({2.5f, 2.5f, 2.5f});
    EXPECT_TRUE(Hidden());
    At({2.9f, 1.99f, 2.1f});  // positions truncate to the cell
    EXPECT_TRUE(Shown());
    At({-3, 1.5f, 2.5f});  // outside the world
    EXPECT_TRUE(Hidden());
}

// The runtime is declared before the physics reference because members are initialised in order
// and Install needs the runtime.
struct PhysicsScene : ::testing::Test {
    engine::Runtime rt;
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Install(rt);

    engine::BoxCollider* Box(const char* name, Vector3 at, Vector3 size, const char* tag, bool trigger) {
        auto* e = engine::Entity::Create(name);
        e->tag = tag;
        e->GetTransform().SetPosition(at);
        auto* box = e->AddComponent<engine::BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        return box;
    }
};

// A trigger box with two child renderers. Each has a material of its own, so their alphas can be
// told apart.
struct Fading : PhysicsScene {
    void SetUp() override {
        prop = Box("Flower", {0, 0, 0}, Vector3(1), "Untagged", true)
                   ->GetEntity()
                   .AddComponent<vg::FadeOnContact>();
        for (int i = 0; i < 2; ++i) {
            auto* part = engine::Entity::Create("Petal", &prop->GetEntity());
            auto* renderer = part->AddComponent<engine::MeshRenderer>();
            renderer->sharedMaterials = {std::make_shared<engine::Material>("Model/Lit")};
            renderer->sharedMaterials[0]->SetColor("_Color", {1, 1, 1, 1});
            prop->_renderers.push_back(renderer);
        }
    }
    // Reads the renderer's instance material, where the fade is written, not the shared one set up
    // above.
    float Alpha(size_t i) { return prop->_renderers[i]->InstanceMaterial(0)->GetColor("_Color").a; }
    vg::FadeOnContact* prop = nullptr;
};

TEST_F(Fading, AChunkTouchFadesEachRendererInTurnThenSwitchesThePropOff) {
    // This box overlaps the prop as well but lacks the Chunk tag, so it must not start the fade.
    Box("Other", {0.2f, 0, 0}, Vector3(1), "Untagged", false);
    rt.Step(0.1f);
    EXPECT_FALSE(prop->Faded());

    Box("Chunk[0,0,0]", {0.5f, 0, 0}, Vector3(1), "Chunk", false);
    rt.Step(0.1f);
    EXPECT_TRUE(prop->Faded());
    // The fade's first step runs in the physics step that found the touch.
    const float first = 1 - engine::Time::FixedDeltaTime();
    EXPECT_FLOAT_EQ(Alpha(0), first);  // one renderer per frame
    EXPECT_FLOAT_EQ(Alpha(1), 1.f);
    rt.Step(0.1f);
    EXPECT_FLOAT_EQ(Alpha(0), first);
    // The second renderer's turn came in a 0.1 s frame, so it lost 0.1, while the first lost only
    // one fixed step.
    EXPECT_FLOAT_EQ(Alpha(1), 0.9f);
    // At about 0.1 a turn, two renderers taking turns need some twenty frames; the limit of 40
    // ends the loop if the fade gets stuck.
    for (int i = 0; i < 40 && prop->GetEntity().ActiveSelf(); ++i) rt.Step(0.1f);
    EXPECT_FALSE(prop->GetEntity().ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(0), 0.f);
}

// Both chunks overlap the prop in the same physics step. A second routine would show as a double
// loss of alpha.
TEST_F(Fading, TouchedByTwoChunksItFadesOnlyOnce) {
    Box("Chunk[0,0,0]", {0.5f, 0, 0}, Vector3(1), "Chunk", false);
    Box("Chunk[1,0,0]", {-0.5f, 0, 0}, Vector3(1), "Chunk", false);
    rt.Step(0.1f);
    rt.Step(0.1f);
    // One fade routine: each renderer lost one step, not two.
    EXPECT_FLOAT_EQ(Alpha(0), 1 - engine::Time::FixedDeltaTime());
    EXPECT_FLOAT_EQ(Alpha(1), 0.9f);
}

// The field's trigger spans z 0.5 to 2.5, with the wall behind it at z 3. The player starts at z
// -3, clear of both.
struct Field : PhysicsScene {
    void SetUp() override {
        engine::LayerMask::SetLayerName(9, "IgnoreWorld");
        auto* wall = Box("Wall", {0, 1, 3}, {4, 2, 0.2f}, "Untagged", false);
        wall->GetEntity().layer = 9;
        auto* fxEntity = engine::Entity::Create("Shimmer");
        fx = fxEntity->AddComponent<vg::EnergyFieldFX>();
        fx->_material = std::make_shared<engine::Material>("FX/Dissolve");
        fx->_speed = 2;
        fxEntity->SetActive(false);
        {
            engine::Runtime::BuildScope scope(rt);
            field = Box("Field", {0, 1, 1.5f}, {4, 2, 2}, "Untagged", true)
                        ->GetEntity()
                        .AddComponent<vg::ForceField>();
            field->_fieldFx = fx;
        }
        player = Box("Player", {0, 1, -3}, Vector3(0.5f), "PlayerTrigger", true);
        // One step with the player outside, so that the later move counts as walking in.
        rt.Step(1 / 30.f);
    }
    void WalkTo(Vector3 p) {
        player->GetTransform().SetPosition(p);
        rt.Step(1 / 30.f);
    }
    vg::EnergyFieldFX* fx = nullptr;
    vg::ForceField* field = nullptr;
    engine::BoxCollider* player = nullptr;
};

TEST_F(Field, ThePlayerWalkingInMakesTheWallShimmerWhereTheyFaceIt) {
    // The wall is on layer 9, and the field must look for that layer alone.
    ASSERT_EQ(field->LayerMask(), 1 << 9);
    WalkTo({1, 1, 0.8f});
    ASSERT_TRUE(fx->Animating());
    EXPECT_TRUE(fx->GetEntity().ActiveSelf());
    // The player looks along +z from (1, 1, 0.8). The wall is 0.2 thick around z 3, so its near
    // face is at 2.9, and the shimmer keeps the player's x of 1.
    const Vector3 at = fx->GetTransform().Position();
    EXPECT_NEAR(at.x, 1, 1e-4);
    EXPECT_NEAR(at.y, 1.4f, 1e-4);
    EXPECT_NEAR(at.z, 2.9f, 1e-3);
    const Vector3 euler = fx->GetTransform().EulerAngles();
    EXPECT_NEAR(euler.x, 90, 0.1);

    // Still playing: walking in again elsewhere neither restarts nor moves it.
    WalkTo({0, 1, -3});
    // Taken after the player has left, so the next move is a new entry and not a stay.
    const float progress = fx->Progress();
    WalkTo({-1, 1, 0.8f});
    EXPECT_GT(fx->Progress(), progress);
    EXPECT_NEAR(fx->GetTransform().Position().x, 1, 1e-4);
    // Play returns false and changes nothing while the effect runs; once it has ended, Play
    // returns true.
    EXPECT_FALSE(fx->Play());

    for (int i = 0; i < 30 && fx->Animating(); ++i) rt.Step(1 / 30.f);
    EXPECT_FALSE(fx->Animating());
    EXPECT_FALSE(fx->GetEntity().ActiveSelf());
    EXPECT_GT(fx->_material->GetFloat("_Dissolved"), 1.f);
    EXPECT_TRUE(fx->Play());
    // Play resets the dissolve at once, with no step in between; otherwise the first frame would
    // show the finished state.
    EXPECT_EQ(fx->_material->GetFloat("_Dissolved"), 0.f);
}

TEST_F(Field, OthersAndPlayersFacingAwayLeaveItAlone) {
    player->GetEntity().tag = "Untagged";
    WalkTo({1, 1, 0.8f});
    EXPECT_FALSE(fx->Animating());
    player->GetEntity().tag = "PlayerTrigger";
    // The player goes back out first, since the second half needs a new entry to test.
    WalkTo({0, 1, -3});
    // Turned by 180 degrees the player looks along -z, away from the wall. The turn is made before
    // the step that finds the entry.
    player->GetTransform().SetEulerAngles({0, 180, 0});
    WalkTo({1, 1, 0.8f});
    EXPECT_FALSE(fx->Animating());
}

TEST(Arc, EndsSitOnItsPointsAndTheMiddleJittersWithinTheRandomness) {
    engine::Runtime rt;
    // A fixed seed gives the same jitter on each run.
    engine::Random::InitState(7);
    auto* a = engine::Entity::Create("A");
    auto* b = engine::Entity::Create("B");
    b->GetTransform().SetPosition({10, 0, 0});
    auto* e = engine::Entity::Create("Arc");
    auto* line = e->AddComponent<engine::LineRenderer>();
    line->material = std::make_shared<engine::Material>("FX/Arc");
    auto* arc = e->AddComponent<vg::Electric>();
    arc->transformPointA = a;
    arc->transformPointB = b;
    rt.Step(0.02f);
    ASSERT_EQ(line->PositionCount(), 5u);
    rt.Step(0.04f);  // past the time-out: redrawn
    EXPECT_EQ(line->positions[0], Vector3(0, 0, 0));
    EXPECT_EQ(line->positions[4], Vector3(10, 0, 0));
    // The distance is 10 and there are five points: 10 / (2 x 5) = 1, which is also the tolerance
    // used below.
    EXPECT_FLOAT_EQ(arc->randomness, 1.f);  // distance / (2 x points)
    // Five points make four gaps of 2.5. Only the three inner ones may stray.
    const float expectedX[] = {0, 2.5f, 5, 7.5f, 10};
    for (int i = 1; i < 4; ++i) {
        EXPECT_NEAR(line->positions[i].x, expectedX[i], 1.f);
        EXPECT_LE(std::abs(line->positions[i].y), 1.f);
    }
    EXPECT_FLOAT_EQ(line->material->textures["_MainTex"].scale.x, 2.f);
}

TEST(Sky, FollowsTheCameraAfterItMoved) {
    engine::Runtime rt;
    auto* camera = engine::Entity::Create("Camera");
    auto* dome = engine::Entity::Create("Sky");
    auto* sky = dome->AddComponent<vg::Skydome>();
    sky->_camera = camera;
    sky->_meshRenderer = dome->AddComponent<engine::MeshRenderer>();
    sky->_offsetY = -20;
    auto material = std::make_shared<engine::Material>("Sky/Gradient");
    sky->SetMaterial(material);
    EXPECT_EQ(sky->_meshRenderer->sharedMaterials, std::vector<std::shared_ptr<engine::Material>>{material});
    camera->GetTransform().SetPosition({5, 30, 7});
    rt.Step(1 / 30.f);
    // The dome takes the camera's x and z, and its height is 30 - 20 = 10 with the offset.
    EXPECT_EQ(dome->GetTransform().Position(), Vector3(5, 10, 7));
}

}  // namespace
}  // namespace worldtest

namespace worldtest {
namespace {

TEST(FarPlanePanel, ButtonsMoveTheFarClipAndTheTextShowsIt) {
    engine::Runtime rt;
    auto* camera = engine::Entity::Create("Camera")->AddComponent<engine::Camera>();
    camera->farClipPlane = 70;
    auto* panel = engine::Entity::Create("Panel");
    auto* util = panel->AddComponent<vg::FarPlaneUtil>();
    util->_camera = camera;
    util->_plus100 = engine::Entity::Create("+100", panel)->AddComponent<engine::Button>();
    util->_minus100 = engine::Entity::Create("-100", panel)->AddComponent<engine::Button>();
    util->_text = engine::Entity::Create("Text", panel)->AddComponent<engine::Text>();
    rt.Step(1 / 30.f);
    EXPECT_EQ(util->_text->text, "Far Plane: 70");
    util->_plus100->onClick.Invoke();
    rt.Step(1 / 30.f);
    EXPECT_EQ(util->_text->text, "Far Plane: 170");
    // Two clicks from 170 would give -30, so the panel has to hold the far plane in front of the
    // near one.
    util->_minus100->onClick.Invoke();
    util->_minus100->onClick.Invoke();
    EXPECT_GT(camera->farClipPlane, camera->nearClipPlane);
}

}  // namespace
}  // namespace worldtest

// The meadow's world objects in the running game, made by the world objects factory from the
// map's list: the portal stands in view and stepping into it sends the player to one of its
// destinations with its whoosh and sparkles; walking into the force-field gate stops the player
// and ripples the field where they face it; the arc between its poles crackles; and the toadstool
// fades out and disappears once a block is placed into it.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/motor/KinematicCharacterMotor.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/camera/PerspectiveChangerController.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerTrigger.h"
#include "scenes/player/WorldObjectTemplates.h"
#include "tests/live/LiveGame.h"
#include "world/data/WorldObjectsFactory.h"
#include "world/effects/Electric.h"
#include "world/effects/EnergyFieldFX.h"
#include "world/effects/FadeOnContact.h"
#include "world/effects/ForceField.h"
#include "world/portal/WorldPortal.h"

namespace live {
namespace {

using engine::Vector2;
using engine::Vector3;

float Flat(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class LiveWorldObjects : public LiveGame {
protected:
    void SetUp() override {
        LiveGame::SetUp();
        controller = WaitForWorld();
        ASSERT_NE(controller, nullptr) << "the meadow never finished loading";
        world = controller->GetWorld();
        player = rt.FindObjectOfType<vg::PlayerController>();
        motor = rt.FindObjectOfType<engine::KinematicCharacterMotor>();
        trigger = rt.FindObjectOfType<vg::PlayerTrigger>();
        ASSERT_TRUE(world && player && motor && trigger) << "the meadow has no player";
        ASSERT_TRUE(StepUntil(300, [&] { return Grounded(); }));
    }
    void TearDown() override {
        engine::Input::InjectKey(engine::KeyCode::W, false);
        LiveGame::TearDown();
    }

    bool Grounded() { return motor->GroundingStatus().IsStableOnGround; }
    Vector3 Feet() { return motor->TransientPosition(); }

    // The map's object of this kind, made by the world objects factory (an instance under it).
    template <class T>
    T* Placed() {
        T* found = rt.FindObjectOfType<T>(true);
        if (!found) return nullptr;
        for (engine::Entity* e = found->GetEntity().Parent(); e; e = e->Parent())
            if (e->GetComponent<vg::WorldObjectsFactory>()) return found;
        ADD_FAILURE() << found->GetEntity().GetName() << " is not one of the map's world objects";
        return nullptr;
    }

    // Puts the player on the ground at `at` (its height the ground's), the camera looking north as
    // at the start, settled.
    void StandAt(Vector3 at) {
        player->TeleportPlayer(at + Vector3(0, 0.2f, 0));
        ASSERT_TRUE(StepUntil(120, [&] { return Grounded() && Flat(Feet(), at) < 0.2f; }))
            << "the player did not land at " << at.x << "," << at.z;
        Run(10);
    }

    vg::VoxelWorldController* controller = nullptr;
    vg::World* world = nullptr;
    vg::PlayerController* player = nullptr;
    engine::KinematicCharacterMotor* motor = nullptr;
    vg::PlayerTrigger* trigger = nullptr;
};

TEST_F(LiveWorldObjects, ThePortalSendsThePlayerToOneOfItsDestinationsWithItsWhooshAndSparkles) {
    auto* portal = Placed<vg::WorldPortal>();
    ASSERT_NE(portal, nullptr) << "the meadow has no portal";
    const Vector3 at = portal->GetTransform().Position();
    ASSERT_GE(portal->_teleportSpawnPoints.size(), 2u);
    // Each destination is somewhere else, one cell above open ground the player can stand on.
    for (const Vector3& p : portal->_teleportSpawnPoints) {
        SCOPED_TRACE(testing::Message() << "destination " << p.x << "," << p.y << "," << p.z);
        EXPECT_GT(Flat(p, at), 8.f);
        const int ground = GroundHeight(*world, int(p.x), int(p.z));
        EXPECT_EQ(int(p.y), ground + 1);
        for (int y = ground; y < ground + 3; ++y) EXPECT_TRUE(Open(world->Get(int(p.x), y, int(p.z))));
    }

    // In view from a few steps south of it: the ring is drawn.
    StandAt(at + Vector3(0, 0, -5));
    Run(2);
    int ringDrawn = 0;
    for (auto* r : portal->GetEntity().GetComponentsInChildren<engine::MeshRenderer>())
        ringDrawn += r->IsVisible() ? 1 : 0;
    EXPECT_GT(ringDrawn, 8) << "the camera does not see the portal's ring";
    auto* swirl = portal->GetEntity().GetComponentInChildren<engine::ParticleSystem>();
    ASSERT_NE(swirl, nullptr);
    EXPECT_TRUE(swirl->IsPlaying() && swirl->ParticleCount() > 0) << "no sparks drift in the ring";
    EXPECT_EQ(swirl->material->renderQueue, vg::WorldObjectTemplates::ParticleRenderQueue);
    // The picture: the portal and the arc beside it, through the player's own eyes a little to
    // the west.
    StandAt(at + Vector3(-2, 0, -6));
    auto* perspective = rt.FindObjectOfType<vg::PerspectiveChangerController>();
    ASSERT_NE(perspective, nullptr);
    Tap(ScreenCentre(*perspective));
    ASSERT_TRUE(StepUntil(10, [&] { return player->IsFirstPerson; }));
    Run(30);
    Screenshot(rt, "world-objects-portal-and-arc.png");

    // Into the ring: after the delay the player is elsewhere, at one of the destinations.
    player->TeleportPlayer(at + Vector3(0, 0.2f, 0));
    ASSERT_TRUE(StepUntil(5, [&] { return portal->TeleportPending(); }))
        << "the portal did not notice the player";
    EXPECT_LT(Flat(Feet(), at), 0.5f) << "the player left before the delay";
    bool whoosh = false;
    ASSERT_TRUE(StepUntil(
        Frames(portal->_teleportDelay) + 5, [&] { return Flat(Feet(), at) > 8; },
        [&] { whoosh = whoosh || EffectPlaying(vg::WorldObjectTemplates::TeleportSound); }))
        << "the portal never sent the player away";
    const Vector3 landed = Feet();
    const auto& points = portal->_teleportSpawnPoints;
    const bool atDestination = std::any_of(points.begin(), points.end(), [&](const Vector3& p) {
        return Flat(landed, p) < 0.1f && std::abs(landed.y - p.y) < 0.1f;
    });
    EXPECT_TRUE(atDestination) << "sent to " << landed.x << "," << landed.y << "," << landed.z;
    Run(1);
    whoosh = whoosh || EffectPlaying(vg::WorldObjectTemplates::TeleportSound);
    EXPECT_TRUE(whoosh) << "the teleport made no sound through the sound manager";

    // The sparkles burst round the player, drawn over the world's see-through faces.
    engine::ParticleSystem* sparkles = nullptr;
    for (auto* ps : trigger->GetEntity().GetComponentsInChildren<engine::ParticleSystem>())
        if (ps->GetEntity().GetName().find(vg::WorldObjectTemplates::TeleportSparkles) != std::string::npos)
            sparkles = ps;
    ASSERT_NE(sparkles, nullptr) << "no sparkles came with the player";
    EXPECT_TRUE(sparkles->IsPlaying() || sparkles->ParticleCount() > 0);
    EXPECT_LT(glm::distance(sparkles->GetTransform().Position(), trigger->GetTransform().Position()), 1e-4f);
    EXPECT_EQ(sparkles->material->renderQueue, vg::WorldObjectTemplates::ParticleRenderQueue);

    // The player stays there, on the ground, and is not sent on again.
    EXPECT_TRUE(StepUntil(90, [&] { return Grounded(); })) << "the player did not land";
    Run(30);
    EXPECT_LT(Flat(Feet(), landed), 0.5f);
    EXPECT_FALSE(portal->TeleportPending());
}

TEST_F(LiveWorldObjects, WalkingIntoTheForceFieldStopsThePlayerAndRipplesItWhereTheyFaceIt) {
    auto* field = Placed<vg::ForceField>();
    ASSERT_NE(field, nullptr) << "the meadow has no force field";
    vg::EnergyFieldFX* fx = field->_fieldFx.Get();
    ASSERT_NE(fx, nullptr);
    EXPECT_FALSE(fx->GetEntity().ActiveSelf()) << "the field ripples before anyone touched it";
    engine::Entity* wall = field->GetEntity().Find("Field");
    ASSERT_NE(wall, nullptr);
    auto* wallBox = wall->GetComponent<engine::BoxCollider>();
    ASSERT_NE(wallBox, nullptr);
    const float wallFront = wall->GetTransform().Position().z - wallBox->size.z / 2;

    // From a few steps south, walking north into it.
    const Vector3 gate = field->GetTransform().Position();
    StandAt(gate + Vector3(0.5f, 0, -4));
    const float startX = Feet().x;
    engine::Input::InjectKey(engine::KeyCode::W, true);
    ASSERT_TRUE(StepUntil(90, [&] { return fx->Animating(); })) << "walking into the field showed nothing";
    const Vector3 ripple = fx->GetTransform().Position();
    EXPECT_TRUE(fx->GetEntity().ActiveInHierarchy());
    EXPECT_NEAR(ripple.x, startX, 0.3f) << "the ripple is not where the player faces the wall";
    EXPECT_NEAR(ripple.z, wallFront, 0.05f) << "the ripple is not on the wall";
    EXPECT_NEAR(ripple.y, Feet().y + field->_heightOffset, 0.2f);

    // The wall holds the player back while W stays down; the ripple dissolves and goes.
    float dissolvedBefore = fx->_material->GetFloat(vg::EnergyFieldFX::kDissolved);
    Run(5);
    EXPECT_GT(fx->_material->GetFloat(vg::EnergyFieldFX::kDissolved), dissolvedBefore);
    EXPECT_TRUE(StepUntil(60, [&] { return !fx->GetEntity().ActiveSelf(); })) << "the ripple never went";
    EXPECT_GT(fx->_material->GetFloat(vg::EnergyFieldFX::kDissolved), 1.f);
    Run(30);
    EXPECT_LT(Feet().z, wallFront) << "the player walked through the force field";
    engine::Input::InjectKey(engine::KeyCode::W, false);
}

TEST_F(LiveWorldObjects, TheArcCracklesBetweenTheTopsOfItsPoles) {
    auto* arc = Placed<vg::Electric>();
    ASSERT_NE(arc, nullptr) << "the meadow has no electric arc";
    engine::LineRenderer* line = arc->_lineRenderer.Get();
    ASSERT_NE(line, nullptr);
    engine::Entity* a = arc->transformPointA.Get();
    engine::Entity* b = arc->transformPointB.Get();
    ASSERT_TRUE(a && b);
    ASSERT_EQ(line->PositionCount(), size_t(arc->pointsCount));
    const Vector3 pa = a->GetTransform().Position(), pb = b->GetTransform().Position();
    EXPECT_GT(glm::distance(pa, pb), 1.f);

    // Every redraw: the ends on the poles, the middle points jittered round the straight line;
    // and the middle moves from one redraw to the next.
    int moved = 0;
    std::vector<Vector3> last = line->positions;
    for (int i = 0; i < 6; ++i) {
        Run(3);  // 0.1 s, past the arc's time-out
        const auto& now = line->positions;
        EXPECT_EQ(now.front(), pa);
        EXPECT_EQ(now.back(), pb);
        for (size_t k = 1; k + 1 < now.size(); ++k) {
            const Vector3 straight = pa + (pb - pa) * (float(k) / float(now.size() - 1));
            EXPECT_LE(glm::distance(now[k], straight), std::sqrt(3.f) * arc->randomness + 1e-4f);
        }
        moved += now != last ? 1 : 0;
        last = now;
    }
    EXPECT_GE(moved, 5) << "the arc stands still";
}

TEST_F(LiveWorldObjects, TheToadstoolFadesAndDisappearsOnceABlockIsPlacedIntoIt) {
    auto* toadstool = Placed<vg::FadeOnContact>();
    ASSERT_NE(toadstool, nullptr) << "the meadow has no fading prop";
    ASSERT_FALSE(toadstool->_renderers.empty());
    // The ground it stands on does not touch it.
    Run(30);
    EXPECT_FALSE(toadstool->Faded());
    EXPECT_TRUE(toadstool->GetEntity().ActiveSelf());

    // A tap with the block tool on the ground cell it stands in.
    const Vector3 at = toadstool->GetTransform().Position();
    const Vector3i cell{int(at.x), int(at.y), int(at.z)};
    StandAt(at + Vector3(0, 0, -3));
    auto* skills = rt.FindObjectOfType<vg::CharacterSkills>();
    ASSERT_NE(skills, nullptr);
    std::optional<Vector2> target =
        Aim(*skills, true, [&](const Block& block) { return block.Position() == cell; });
    ASSERT_TRUE(target) << "the toadstool's cell is not in reach";
    Tap(*target);
    ASSERT_TRUE(StepUntil(30, [&] { return world->Get(cell.x, cell.y, cell.z).IsSolid(); }))
        << "the tap placed no block";
    ASSERT_TRUE(WaitForChunks(rt));
    ASSERT_TRUE(StepUntil(10, [&] { return toadstool->Faded(); })) << "the placed block did not touch it";

    // It grows see-through, then is gone.
    auto alpha = [&] { return toadstool->_renderers.front()->InstanceMaterial(0)->GetColor("_Color").a; };
    Run(10);
    EXPECT_LT(alpha(), 1.f);
    EXPECT_TRUE(toadstool->GetEntity().ActiveSelf());
    EXPECT_TRUE(StepUntil(Frames(toadstool->_renderers.size() / toadstool->_speed) * 2, [&] {
        return !toadstool->GetEntity().ActiveSelf();
    })) << "the toadstool never disappeared";
    EXPECT_EQ(alpha(), 0.f);
}

}  // namespace
}  // namespace live

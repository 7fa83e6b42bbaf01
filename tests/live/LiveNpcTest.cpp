// The NPCs in the running game: the meadow's villager wanders about its home, a tap on it starts
// its interaction and is announced on the bus, a tap on a HUD button in front of it is the
// button's, it reacts only while the camera draws it, its voice is quieter far from the camera and
// louder on its own side, its pup follows
// the player, the flatland has its NPCs too, and a picture of the NPCs beside the player is
// written.

#include <cstdio>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/physics/Physics.h"
#include "engine/physics/motor/KinematicCharacterMotor.h"
#include "engine/physics/motor/SimpleCharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "gameplay/character/BlobShadow.h"
#include "gameplay/input/JumpButtonHandler.h"
#include "gameplay/input/VoxelInputEvents.h"
#include "gameplay/npc/LegacyNPCBehaviours.h"
#include "gameplay/npc/LegacyNPCControler.h"
#include "gameplay/npc/NPCBehaviours.h"
#include "gameplay/npc/NPCControler.h"
#include "gameplay/npc/NpcContent.h"
#include "services/events/AnalyticsController.h"
#include "tests/live/LiveGame.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/NpcInteractionMessage.h"
#include "world/World.h"
#include "world/controller/VoxelWorldController.h"

namespace live {
namespace {

using engine::Vector2;
using engine::Vector3;

// Subscribes itself by address for its whole lifetime: the destructor must take the address off
// the bus before the test's stack frame goes. It collects only what is announced after it is made,
// so a test makes it before the first tap it wants to count.
struct Announcements : vg::IMessageSubscriber<vg::NpcInteractionMessage> {
    Announcements() { vg::MessageBroadcaster::Instance().Subscribe<vg::NpcInteractionMessage>(this); }
    ~Announcements() override {
        vg::MessageBroadcaster::Instance().Unsubscribe<vg::NpcInteractionMessage>(this);
    }
    void OnMessageReceived(const vg::NpcInteractionMessage& m) override { ids.push_back(m.NpcId); }
    std::vector<std::string> ids;
};

class LiveNpcs : public LiveGame {
protected:
    // Each test calls this first, since the pointers below stay null until then. The order
    // matters: the player and the NPCs are looked up only once the world has loaded.
    void SetUpWorld() {
        controller = WaitForWorld();
        ASSERT_NE(controller, nullptr) << "the meadow never finished loading";
        motor = rt.FindObjectOfType<engine::KinematicCharacterMotor>();
        ASSERT_NE(motor, nullptr);
        // The player must have landed before any NPC is placed, because BesideThePlayer measures
        // from the motor's position and would otherwise use a height in mid-fall.
        ASSERT_TRUE(StepUntil(300, [&] { return motor->GroundingStatus().IsStableOnGround; }));
        villager = rt.FindObjectOfType<vg::NPCControler>();
        pup = rt.FindObjectOfType<vg::LegacyNPCControler>();
        ASSERT_TRUE(villager && pup) << "the meadow's NPCs were not made";
    }
    // The ground point `ahead` in front of the player and `aside` to the right, as the camera sees it.
    Vector3 BesideThePlayer(float ahead, float aside) const {
        const auto& view = engine::Camera::Main()->GetTransform();
        Vector3 forward = view.Forward(), right = view.Right();
        // The view is flattened before it is normalised, so `ahead` and `aside` are true
        // horizontal distances whatever the camera's pitch. Looking 60 degrees down, the flat part
        // of Forward is 0.5 long, and without normalising, 3 ahead would come out as 1.5. The
        // camera must not look straight down, which would leave nothing to normalise.
        forward.y = right.y = 0;
        forward = glm::normalize(forward);
        right = glm::normalize(right);
        // The height is the player's own plus 0.05, so this is a point on the ground only where
        // the ground is level with the player.
        return motor->TransientPosition() + forward * ahead + right * aside + Vector3(0, 0.05f, 0);
    }
    Vector2 ScreenPointOf(const engine::Entity& npc) const {
        // Aims 0.9 above the entity's origin, so that a tap meets the body and not the ground at
        // its feet. The depth is dropped, so the result is meaningful only for an NPC in front of
        // the camera.
        const Vector3 s =
            engine::Camera::Main()->WorldToScreenPoint(npc.GetTransform().Position() + Vector3(0, 0.9f, 0));
        return {s.x, s.y};
    }
    void Screenshot(const std::string& name) { GameFixture::Screenshot(rt, name); }

    // Borrowed pointers into the running scene: the fixture never deletes them.
    vg::VoxelWorldController* controller = nullptr;
    engine::KinematicCharacterMotor* motor = nullptr;
    vg::NPCControler* villager = nullptr;
    vg::LegacyNPCControler* pup = nullptr;
};

TEST_F(LiveNpcs, TheVillagerWandersAboutItsHome) {
    SetUpWorld();
    EXPECT_EQ(villager->GetEntity().GetName(), vg::NpcContent::VillagerTemplate);
    EXPECT_EQ(pup->GetEntity().GetName(), vg::NpcContent::PupTemplate);
    const Vector3 home = villager->InitialPosition();
    auto* wander = dynamic_cast<vg::Wander*>(villager->_defaultBehaviour.Get());
    ASSERT_NE(wander, nullptr);
    // Wandering is switched on by hand, so the test does not depend on which behaviour the
    // villager happens to be in after loading.
    villager->EnableBehaviour(wander);
    float farthest = 0;
    // Four seconds pass unmeasured, then eight are sampled frame by frame. Keeping the maximum
    // matters, because a wanderer may be back near its home when the last frame comes.
    Run(GameFixture::Frames(4));
    for (int frame = 0; frame < GameFixture::Frames(8); ++frame) {
        Run(1);
        const Vector3 p = villager->GetTransform().Position();
        // Both heights are set to 0, so that climbing or dropping a block does not count as
        // walking away.
        farthest = std::max(farthest, glm::distance(Vector3(p.x, 0, p.z), Vector3(home.x, 0, home.z)));
    }
    EXPECT_GT(farthest, 1.0f) << "it walked away from where it was made";
    // The limit comes to 7.68, measured horizontally from the initial position.
    EXPECT_LT(farthest, 4 * 1.42f + 2) << "and stayed about its area";
    EXPECT_NEAR(villager->GetTransform().Position().y, 10, 1.1f) << "on the meadow's grass";
}

TEST_F(LiveNpcs, ATapOnTheVillagerStartsItsInteractionAndATapOnAButtonDoesNot) {
    SetUpWorld();
    Announcements announcements;
    vg::NPCBehaviour* interact = villager->_interactBehaviour.Get();

    // A HUD button with the villager just behind it on screen: the button takes the press.
    auto* jump = rt.FindObjectOfType<vg::JumpButtonHandler>();
    auto* onlyJump = rt.FindObjectOfType<vg::OnlyJumpButtonHandler>();
    engine::Entity* button = nullptr;
    // The "Jump" child counts only while it is active in the hierarchy; otherwise the other
    // handler's own entity is taken. The checks run left to right, so a missing handler or child
    // is never dereferenced, and if neither button is there the pointer stays null for the
    // assertion below.
    if (jump && jump->GetEntity().Find("Jump") && jump->GetEntity().Find("Jump")->ActiveInHierarchy())
        button = jump->GetEntity().Find("Jump");
    else if (onlyJump)
        button = &onlyJump->GetEntity();
    ASSERT_NE(button, nullptr) << "no jump button on the HUD";
    const Vector2 onButton = GameFixture::ScreenCentre(*button->GetComponent<engine::Image>());
    engine::Graphic* top = engine::EventSystem::RaycastTop(onButton);
    // A graphic that carries VoxelInputEvents would mean that the press goes to the world and not
    // to the button.
    ASSERT_TRUE(top && !top->GetEntity().GetComponent<vg::VoxelInputEvents>()) << "the button is on top";
    // Standing on the grass where the button's line of sight meets it, within reach of a tap.
    const engine::Ray ray = engine::Camera::Main()->ScreenPointToRay(onButton);
    auto ground = engine::Physics::Raycast(ray.origin, ray.direction, 30);
    ASSERT_TRUE(ground.has_value());
    Vector3 back = ray.direction;
    back.y = 0;
    // Moves the villager 0.15 from the ground hit back towards the camera, so the ray enters its
    // body before it reaches the grass. With a ray running along +z that lands at z = 5, the
    // villager stands at z = 4.85.
    villager->GetTransform().SetPosition(ground->point - glm::normalize(back) * 0.15f);
    // Idle keeps it from walking out of the ray before the tap.
    villager->EnableBehaviour(villager->_idleBehaviour.Get());
    Run(1);
    // The next two checks rule out other reasons for silence: a villager out of reach, or one that
    // the ray misses, would also ignore the tap, and the test would pass without the button having
    // blocked anything.
    ASSERT_LT(glm::distance(ray.origin, villager->GetTransform().Position()),
              vg::NpcControllerCore::TapReach);
    {
        auto first = engine::Physics::Raycast(ray.origin, ray.direction, 30);
        ASSERT_TRUE(first && first->entity == &villager->GetEntity()) << "the villager is behind the button";
    }
    Tap(onButton);
    Run(2);
    EXPECT_NE(villager->CurrentBehaviour(), interact);
    EXPECT_TRUE(announcements.ids.empty());

    // In the open world, beside the player: the tap is the villager's.
    Run(30);
    // The player's position is read only now, after 30 frames, because the tap above pressed the
    // jump button.
    villager->GetTransform().SetPosition(BesideThePlayer(3, 1.5f));
    Run(1);
    Tap(ScreenPointOf(villager->GetEntity()));
    // The behaviour has to change within the tap itself, while the announcement is given two more
    // frames.
    EXPECT_EQ(villager->CurrentBehaviour(), interact);
    Run(2);
    // Comparing whole vectors also proves that there was exactly one announcement, so neither the
    // button's tap nor a repeat added another.
    EXPECT_EQ(announcements.ids, std::vector<std::string>{vg::NpcContent::VillagerTemplate});
    // The world controller heard it too, and counted it for the stay's statistics.
    ASSERT_NE(controller->Analytics(), nullptr);
    const auto* counted = controller->Analytics()->FindNpc(vg::NpcContent::VillagerTemplate);
    ASSERT_NE(counted, nullptr);
    EXPECT_EQ(counted->interactionCount, 1);
    // It turns to the player, waves or cheers, and then goes back to its own business.
    ASSERT_TRUE(StepUntil(GameFixture::Frames(4), [&] { return villager->CurrentBehaviour() != interact; }));
}

// The villager counts as on screen exactly when the camera drew its body the frame before: not
// behind the camera, not with its body hidden (then a tap where it stands is no interaction).
TEST_F(LiveNpcs, TheVillagerReactsOnlyWhileTheCameraDrawsIt) {
    SetUpWorld();
    Announcements announcements;
    engine::MeshRenderer* body = villager->_renderer.Get();
    ASSERT_NE(body, nullptr);
    villager->EnableBehaviour(villager->_idleBehaviour.Get());
    // A negative `ahead` puts it 8 behind the player, out of the camera's view. Idle, set just
    // before, keeps it there.
    villager->GetTransform().SetPosition(BesideThePlayer(-8, 0));
    Run(2);
    EXPECT_FALSE(body->IsVisible());
    EXPECT_FALSE(villager->IsVisible()) << "seen behind the camera";
    villager->GetTransform().SetPosition(BesideThePlayer(3, 1.5f));
    Run(2);
    EXPECT_TRUE(body->IsVisible());
    EXPECT_TRUE(villager->IsVisible()) << "not seen in front of the camera";

    // Only the renderer is switched off; the entity stays active in the same place, so visibility
    // is the one thing that changes between this tap and the next.
    body->SetEnabled(false);
    Run(2);
    EXPECT_FALSE(villager->IsVisible()) << "seen with its body hidden";
    Tap(ScreenPointOf(villager->GetEntity()));
    Run(2);
    EXPECT_NE(villager->CurrentBehaviour(), villager->_interactBehaviour.Get())
        << "a hidden villager answered";
    EXPECT_TRUE(announcements.ids.empty());
    body->SetEnabled(true);
    Run(2);
    // The counter-check: the same spot with the body drawn again does answer, so the silence above
    // came from the hidden body and not from a tap that missed.
    Tap(ScreenPointOf(villager->GetEntity()));
    EXPECT_EQ(villager->CurrentBehaviour(), villager->_interactBehaviour.Get())
        << "the villager in view did not";
}

TEST_F(LiveNpcs, TheVillagersVoiceIsQuieterFarFromTheCameraAndLouderOnItsSide) {
    SetUpWorld();
    engine::AudioSource* voice = villager->_audioSource.Get();
    ASSERT_NE(voice, nullptr);
    // The distances 5 and 20 are the ones that the attenuation sums further down are worked out
    // with.
    EXPECT_EQ(voice->SpatialBlend(), 1);
    EXPECT_EQ(voice->MinDistance(), 5);
    EXPECT_EQ(voice->MaxDistance(), 20);
    EXPECT_EQ(voice->RolloffMode(), engine::AudioRolloffMode::Linear);
    ASSERT_FALSE(voice->Mute()) << "sound effects are muted";
    engine::AudioListener* ears = engine::AudioListener::Current();
    ASSERT_NE(ears, nullptr) << "nothing hears the world";
    EXPECT_EQ(&ears->GetEntity(), &engine::Camera::Main()->GetEntity())
        << "the world is not heard from the camera";
    auto* interact = dynamic_cast<vg::Interact*>(villager->_interactBehaviour.Get());
    ASSERT_TRUE(interact && !interact->_sound.empty());
    villager->EnableBehaviour(villager->_idleBehaviour.Get());

    // The villager says hello from a spot beside the player; what the mixer plays it with.
    struct Heard {
        engine::StereoGain gain;
        float distance;
    };
    // The first step lets the new position take effect, the second lets the mixer work out a gain
    // for the clip. The check inside is an EXPECT because a fatal assertion cannot be used in a
    // function that returns a value.
    auto sayHelloFrom = [&](float ahead, float aside) {
        villager->GetTransform().SetPosition(BesideThePlayer(ahead, aside));
        Run(1);
        villager->PlayClip(interact->_sound.front());
        Run(1);
        EXPECT_TRUE(voice->IsPlaying());
        return Heard{voice->OutputGain(),
                     glm::distance(villager->GetTransform().Position(), ears->GetTransform().Position())};
    };
    // One villager and one voice serve all three spots, so each result is copied out before the
    // next move. Distances are taken from the listener, not from the player, which is why the
    // assertions below confirm that the spots fall inside and outside the range of 20.
    const Heard nearby = sayHelloFrom(0.5f, 0), away = sayHelloFrom(10, 0), gone = sayHelloFrom(24, 0);
    ASSERT_LT(nearby.distance, away.distance);
    ASSERT_LT(away.distance, 20) << "the far spot is out of earshot";
    ASSERT_GT(gone.distance, 20);
    EXPECT_GT(nearby.gain.left, away.gain.left)
        << "as loud " << away.distance << " away as " << nearby.distance;
    EXPECT_GT(away.gain.left, 0) << "not heard " << away.distance << " away";
    EXPECT_NEAR(away.gain.left, away.gain.right, 1e-3f) << "straight ahead: the same on both sides";
    // Dividing one gain by the other cancels whatever volume both share and leaves only the effect
    // of distance. On a straight line from full at 5 to silent at 20, distances of 8 and 14 would
    // give 0.8 and 0.4, a ratio of 2. The 1e-6 floor avoids a division by zero when the far gain
    // is 0.
    EXPECT_NEAR(
        nearby.gain.left / std::max(away.gain.left, 1e-6f),
        engine::AudioMixer::DistanceAttenuation(engine::AudioRolloffMode::Linear, nearby.distance, 5, 20) /
            engine::AudioMixer::DistanceAttenuation(engine::AudioRolloffMode::Linear, away.distance, 5, 20),
        0.05f)
        << "the voice does not fade in a straight line between 5 and 20";
    EXPECT_EQ(gone.gain.left + gone.gain.right, 0) << "heard " << gone.distance << " away";
    const Heard right = sayHelloFrom(2, 4);
    EXPECT_GT(right.gain.right, 1.5f * right.gain.left)
        << "a villager on the right is not louder on the right";
}

TEST_F(LiveNpcs, ThePupFollowsThePlayer) {
    SetUpWorld();
    // Starts 9 behind the player, so after one frame of following it is still more than 8 away.
    pup->GetTransform().SetPosition(BesideThePlayer(-9, 0));
    Run(1);
    auto distance = [&] { return glm::distance(pup->GetTransform().Position(), motor->TransientPosition()); };
    EXPECT_GT(distance(), 8);
    EXPECT_TRUE(StepUntil(GameFixture::Frames(10), [&] { return distance() < 6; })) << distance();
    auto* follow = pup->GetEntity().GetComponent<vg::LegacyFollow>();
    // Coming within 6 does not mean that it has stopped; the sitting animation is checked only
    // once the gait is Stand.
    ASSERT_TRUE(StepUntil(GameFixture::Frames(3),
                          [&] { return follow->CurrentGait() == vg::LegacyFollow::Gait::Stand; }));
    EXPECT_EQ(pup->CurrentAnimation(), "Sit");
}

TEST_F(LiveNpcs, TheNpcsStandBesideThePlayerInThePicture) {
    SetUpWorld();
    villager->EnableBehaviour(villager->_idleBehaviour.Get());
    villager->GetTransform().SetPosition(BesideThePlayer(2.5f, 1.6f));
    // The camera's rotation with a half turn about the vertical axis added, so the villager faces
    // the lens.
    villager->GetTransform().SetRotation(engine::Camera::Main()->GetTransform().Rotation() *
                                         engine::Quaternion(Vector3(0, glm::radians(180.f), 0)));
    pup->GetTransform().SetPosition(BesideThePlayer(2, -1.6f));
    // Forty frames let the shadow and the light follow the new positions before they are checked
    // and the picture is taken.
    Run(40);
    auto* shadow = villager->_blobShadow.Get();
    ASSERT_NE(shadow, nullptr);
    EXPECT_GT(shadow->_model->GetTransform().LocalScale().x, 0.5f) << "its shadow lies on the grass";
    EXPECT_GT(villager->CurrentLight(), 0.5f) << "lit by the open sky";
    Screenshot("npcs_beside_player.png");
}

// The flatland lists the same two NPCs, dropped onto its generated ground.
class LiveFlatlandNpcs : public vgtest::GameFixture<> {
protected:
    // The base fixture is set up before the game starts, and TearDown undoes the two in reverse
    // order.
    void SetUp() override {
        GameFixture::SetUp();
        Start(rt, "flatland");
    }
    void TearDown() override {
        Stop(rt);
        GameFixture::TearDown();
    }
    // This fixture holds its own runtime, so the helpers are handed `rt` explicitly.
    engine::Runtime rt;
};

TEST_F(LiveFlatlandNpcs, TheFlatlandHasItsNpcsOnTheGround) {
    ASSERT_NE(WaitForWorld(rt), nullptr) << "the flatland never finished loading";
    auto* villager = rt.FindObjectOfType<vg::NPCControler>();
    auto* pup = rt.FindObjectOfType<vg::LegacyNPCControler>();
    ASSERT_TRUE(villager && pup);
    auto* mover = villager->_characterController.Get();
    EXPECT_TRUE(StepUntil(rt, GameFixture::Frames(10), [&] { return mover->IsGrounded(); }))
        << "the villager landed on the generated ground";
    // Being grounded would also hold on a floor further down, so the height is checked too.
    EXPECT_GT(villager->GetTransform().Position().y, 1);
}

}  // namespace
}  // namespace live

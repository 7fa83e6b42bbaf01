/*
 * Assembles a playable character in code and drives it with virtual buttons and sticks, injected
 * touches and broadcast messages, then reads the outcome from the motor's position, the
 * controller's flags and the world's cells. Build wires motor, camera, skills, controller and
 * model together, initialises them and leaves the player at the spawn point. The equipped
 * character is process-wide state, so a test that needs one sets it before Build and clears it
 * afterwards. Input and messages are followed by frame steps before their effect is checked. The
 * last test runs the animation controllers without this scene.
 */
#include <gtest/gtest.h>

#include "GameplayWorldFixture.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/motor/KinematicCharacterMotor.h"
#include "engine/platform/Screen.h"
#include "gameplay/camera/OrbitCamera.h"
#include "gameplay/character/CharacterCatalogue.h"
#include "gameplay/character/CharacterContent.h"
#include "gameplay/character/CharacterModelController.h"
#include "gameplay/character/CharacterPreviewController.h"
#include "gameplay/character/PlayerBaseAnimationController.h"
#include "gameplay/input/VoxelInputEvents.h"
#include "gameplay/motor/MotorInterface.h"
#include "gameplay/movement/DefaultHorizontalMovement.h"
#include "gameplay/movement/DefaultVerticalMovement.h"
#include "gameplay/movement/FlyMovement.h"
#include "gameplay/player/FlyFuelController.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/tools/ToolContent.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/OnCharacterSubmergeMessage.h"
#include "vocabulary/messages/WorldCreationFinishedMessage.h"

namespace gameplaytest {
namespace {

using engine::VirtualInput;

// The character the scene below dresses the player in ("" for the catalogue's first).
std::string& EquippedCharacter() {
    // A function-local static outlives the fixture, so a value left here would dress the player of
    // the next test too.
    static std::string id;
    return id;
}

// Counts submerge announcements from the bus. The subscription holds a raw pointer to this
// component, so OnDestroy has to take back what OnCreate registered.
class Submerges : public engine::Component, public vg::IMessageSubscriber<vg::OnCharacterSubmergeMessage> {
public:
    int count = 0;
    void OnCreate() override {
        vg::MessageBroadcaster::Instance().Subscribe<vg::OnCharacterSubmergeMessage>(this);
    }
    void OnDestroy() override {
        vg::MessageBroadcaster::Instance().Unsubscribe<vg::OnCharacterSubmergeMessage>(this);
    }
    void OnMessageReceived(const vg::OnCharacterSubmergeMessage&) override { ++count; }
};

// The player scene in small: the motor, its interface, the orbit camera, the player controller,
// the character skills with the pickaxe, the gesture surface and the character model.
class PlayerScene : public GameplayWorld {
protected:
    void SetUp() override {
        GameplayWorld::SetUp();
        // Layer names are static state shared by the whole process. They are set before the
        // content is registered, and TearDown resets them so that they do not reach other tests.
        engine::LayerMask::SetLayerName(9, "Character");
        engine::LayerMask::SetLayerName(10, "Tools");
        // A fixed square screen gives the touch positions a known meaning: (500, 580) is centred
        // sideways and 80 pixels above the middle.
        engine::Screen::SetSize(1000, 1000);
        // The catalogue is static as well. Emptying it first means that the content registered
        // next starts the list, which the test of the fallback to the first character depends on.
        vg::CharacterCatalogue::Clear();
        vg::CharacterContent::Register(rt);
        vg::ToolContent::Register(rt);
        Mesh();
    }
    void TearDown() override {
        // Goes backwards so that the controller entity, whose components point at the surface and
        // the player, is destroyed before them. Entities that a test appends to the list go first
        // of all.
        for (auto it = built.rbegin(); it != built.rend(); ++it) rt.DestroyImmediate(*it);
        built.clear();
        vg::CharacterCatalogue::Clear();
        VirtualInput::Reset();
        engine::LayerMask::ResetLayerNames();
        GameplayWorld::TearDown();
    }

    // Builds the whole scene and brings it to the state of a started game. The spawn point serves
    // both as the player's initial position and as the place a respawn returns to. Cells that the
    // player should collide with must be set and meshed by the test beforehand, and the equipped
    // character must already be chosen.
    void Build(Vector3 spawn, Vector3 orientation) {
        {
            // Every reference between the components is assigned inside this scope, so the wiring
            // is complete before the first frame step that follows it.
            engine::Runtime::BuildScope scope(rt);
            player = engine::Entity::Create("Player");
            player->tag = "Player";
            player->GetTransform().SetPosition(spawn);
            motor = player->AddComponent<engine::KinematicCharacterMotor>();
            motor->CapsuleRadius = 0.4f;
            motor->CapsuleHeight = 1.8f;
            // Half of the height, 1.8 / 2 = 0.9, which puts the bottom of the capsule at the
            // entity's own position. That is why the motor's position can be read as the position
            // of the feet.
            motor->CapsuleYOffset = 0.9f;
            motorInterface = player->AddComponent<vg::MotorInterface>();
            motorInterface->_motor = motor;
            auto* head = engine::Entity::Create("Follow", player);
            head->GetTransform().SetLocalPosition({0, 1.6f, 0});
            auto* modelAnchor = engine::Entity::Create("Model", player);

            orbit = cameraEntity->AddComponent<vg::OrbitCamera>();
            orbit->_thirdPersonFollow = head;
            orbit->_firstPersonFollow = head;
            orbit->_followTransform = head;
            // An empty mask selects no layer, so the terrain around the player does not count as
            // an obstruction for the camera.
            orbit->ObstructionLayers = orbit->AlphaLayer = 0;

            surfaceEntity = engine::Entity::Create("Surface");
            surface = surfaceEntity->AddComponent<vg::VoxelInputEvents>();

            skillsEntity = engine::Entity::Create("Skills");
            skills = skillsEntity->AddComponent<vg::CharacterSkills>();
            skills->_camera = camera;
            skills->_motorTransform = player;
            skills->_characterEvents = surface;
            // Both views need their own pickaxe entry. The pointer comparison inside the loop
            // picks the model template that belongs to the set being filled.
            for (auto* set :
                 {&skills->_toolsController._firstPersonTools, &skills->_toolsController._thirdPersonTools}) {
                vg::ToolData pickaxe;
                pickaxe._toolType = vg::ToolKind::Pickaxe;
                pickaxe._characterTool = set == &skills->_toolsController._firstPersonTools
                                             ? vg::ToolContent::PickaxeFirstPerson
                                             : vg::ToolContent::PickaxeThirdPerson;
                set->_tools.push_back(pickaxe);
            }

            controllerEntity = engine::Entity::Create("PlayerController");
            controller = controllerEntity->AddComponent<vg::PlayerController>();
            controller->_camera = orbit;
            controller->_motorInterface = motorInterface;
            controller->_skills = skills;
            controller->_defaultHorizontalMovement = std::make_shared<vg::DefaultHorizontalMovement>();
            controller->_defaultVerticalMovement = std::make_shared<vg::DefaultVerticalMovement>();
            controller->_flyFuel = controllerEntity->AddComponent<vg::FlyFuelController>();

            models = controllerEntity->AddComponent<vg::CharacterModelController>();
            // The callback returns a copy of the string as it stands when the model controller
            // asks, so changing the static before Build is enough to change the character.
            models->_equippedCharacterSource = [] { return EquippedCharacter(); };
            models->_playerController = controller;
            models->_modelAnchor = modelAnchor;
            recorder = controllerEntity->AddComponent<Submerges>();
        }
        // Only the entities declared by this class are listed; the camera and skills entities
        // belong to the base fixture.
        built = {player, surfaceEntity, controllerEntity};
        rt.Step(kStep);  // start steps

        vg::PlayerController::WorldControllerHooks hooks;
        // Each call is kept in order, so a test can check both that the controller reported at all
        // and what it reported last.
        hooks.SetIfCharacterCanFly = [this](bool canFly, bool limited) {
            canFlyCalls.push_back(canFly);
            (void)limited;
        };
        hooks.JumpEnable = [this] { ++jumpEnables; };
        hooks.FlyEnable = [this] { ++flyEnables; };
        hooks.FinishedWorldLoad = [] { return true; };
        // The controller gets its world and hooks before the model controller is initialised,
        // because equipping a character works on the controller through _playerController. The
        // respawn comes after unfreezing and starting, while the player is not yet flying, since a
        // flyer above the world would ignore it.
        controller->Init(spawn, orientation, *world, hooks);
        skills->Init(*world, nullptr);
        skills->SetRespawnPlayer([this] { controller->RespawnPlayer(); });
        models->Init(false);
        controller->UnfreezePlayer();
        controller->StartPlayer();
        controller->RespawnPlayer();
        vg::MessageBroadcaster::Instance().BroadcastMessage(vg::WorldCreationFinishedMessage("gameplay"));
        rt.Step(kStep);
    }

    // Reads the motor's working position instead of the transform, so a teleport or respawn can be
    // checked at once, without a frame in between.
    Vector3 Feet() const { return motor->TransientPosition(); }
    // Feeds one gesture through both channels, the engine's touch list and the pointer events of
    // the surface. The touch begins and ends one step apart, which keeps it short enough to count
    // as a tap.
    void Tap(Vector2 at) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        rt.Step(kStep);
        engine::PointerEventData data;
        data.position = at;
        surface->OnPointerDown(data);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        rt.Step(kStep);
        surface->OnPointerUp(data);
    }
    // Same two channels as Tap, but the touch is reported as stationary in each frame between its
    // start and end. The number of those frames is truncated: 1.3 seconds at 0.02 seconds a step
    // gives about 65.
    void LongPress(Vector2 at, float seconds) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        rt.Step(kStep);
        engine::PointerEventData data;
        data.position = at;
        surface->OnPointerDown(data);
        for (int i = 0; i < int(seconds / kStep); ++i) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Stationary, at);
            rt.Step(kStep);
        }
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        rt.Step(kStep);
        surface->OnPointerUp(data);
    }

    std::vector<engine::Entity*> built;
    engine::Entity* player = nullptr;
    engine::Entity* surfaceEntity = nullptr;
    engine::Entity* controllerEntity = nullptr;
    engine::KinematicCharacterMotor* motor = nullptr;
    vg::MotorInterface* motorInterface = nullptr;
    vg::OrbitCamera* orbit = nullptr;
    vg::VoxelInputEvents* surface = nullptr;
    vg::PlayerController* controller = nullptr;
    vg::CharacterModelController* models = nullptr;
    Submerges* recorder = nullptr;
    std::vector<bool> canFlyCalls;
    int jumpEnables = 0, flyEnables = 0;
};

TEST_F(PlayerScene, AnUnknownEquippedCharacterFallsBackToTheFirst) {
    EquippedCharacter() = std::string("no-such-character");
    Build({4.5f, 2, 4.5f}, {20, 0, 0});
    // Clearing this early is harmless to the checks below, because the id was already resolved
    // while Build ran.
    EquippedCharacter().clear();
    EXPECT_EQ(models->CurrentCharacterId(), vg::CharacterContent::WalkerId);
    ASSERT_NE(models->CurrentModel(), nullptr);
    EXPECT_FALSE(canFlyCalls.empty());
    EXPECT_FALSE(canFlyCalls.back());
}

TEST_F(PlayerScene, WalkJumpOntoAStepPlaceWithATapRemoveWithALongPress) {
    // A platform one block high, from three cells ahead (+z) to the world's edge.
    for (int x = 3; x <= 6; ++x)
        for (int z = 8; z < 16; ++z) Set(x, 2, z, BlockType::Block_002);
    Mesh();
    Build({4.5f, 2, 4.5f}, {25, 0, 0});
    EXPECT_FALSE(controller->IsFirstPerson);
    Run(20);
    EXPECT_NEAR(Feet().y, 2, 0.05f);

    // The stick stays pushed until it is set back to 0, so the jump below is made on the move and
    // carries the player forward onto the platform.
    VirtualInput::SetAxis("JoystickVertical", 1);
    Run(40);
    EXPECT_GT(Feet().z, 6);
    VirtualInput::SetButtonDown("Jump");
    // The button is held for exactly one step, so a frame sees it pressed before it is released.
    rt.Step(kStep);
    VirtualInput::SetButtonUp("Jump");
    Run(30);
    VirtualInput::SetAxis("JoystickVertical", 0);
    Run(30);
    // The platform starts at z = 8 and fills the cells at y = 2, so its top is at y = 3. Being
    // past 8.2 at that height means the player landed on it and is not standing against its side.
    EXPECT_GT(Feet().z, 8.2f);
    EXPECT_NEAR(Feet().y, 3, 0.05f);  // on top of the platform

    // Tap just above the player's head on the screen: the ray passes over it onto the platform.
    skills->ToolsController().CurrentTool()->_range = 20;
    // One screen point serves for the pick, the tap and the long press. The pick runs first to
    // record which empty cell the tap should fill.
    const Vector2 ahead{500, 580};
    engine::RaycastHit hit;
    Block target = skills->GetBlock(hit, ahead, true, true);
    // A pick that hits nothing returns a block without a chunk, and its position would be
    // meaningless for the rest of the test.
    ASSERT_NE(target.GetChunk(), nullptr);
    Vector3i cell = target.Position();
    ASSERT_EQ(At(cell.x, cell.y, cell.z), BlockType::Air);
    Tap(ahead);
    // No block was selected in this test, so this is the kind that the skills place by default.
    EXPECT_EQ(At(cell.x, cell.y, cell.z), BlockType::Block_001);
    Run(40);  // the pickaxe's swing ends and the chunk is rebuilt
    // The long press finds its block by a ray against the colliders, so the new block must be part
    // of them or the ray would go past it to the platform.
    Mesh();

    LongPress(ahead, 1.3f);
    EXPECT_FALSE(Block::IsSolid(At(cell.x, cell.y, cell.z)));  // open air again (sky air counts)
}

TEST_F(PlayerScene, PerspectiveMessagesToggleTheViewAndTheModelLayer) {
    Build({4.5f, 2, 4.5f}, {20, 0, 0});
    Run(40);
    EXPECT_TRUE(controller->CharacterShown());
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::ChangePerspectiveMessage{});
    // A single frame is enough to enter first person and hide the model. The way back is given 40
    // frames, because the model shows again only once the camera has moved far enough away.
    Run(1);
    EXPECT_TRUE(controller->IsFirstPerson);
    EXPECT_FALSE(controller->CharacterShown());
    EXPECT_FLOAT_EQ(motor->MaxStepHeight, 1);
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::ChangePerspectiveMessage{});
    Run(40);
    EXPECT_FALSE(controller->IsFirstPerson);
    EXPECT_TRUE(controller->CharacterShown());
    // A camera closer than 2 units hides the model.
    orbit->ThirdPersonDistance = 0.3f;
    // Called after the new distance is set, so the camera travels to 0.3 units. The controller is
    // still in third person; the model is hidden by distance alone.
    orbit->LeaveCameraFirstPerson();
    Run(60);
    EXPECT_FALSE(controller->CharacterShown());
}

TEST_F(PlayerScene, LimitedFlightNeedsFuelAndDropsToTheGroundWhenEmpty) {
    EquippedCharacter() = std::string(vg::CharacterContent::LimitedFlyerId);
    Build({4.5f, 2, 4.5f}, {20, 0, 0});
    EquippedCharacter().clear();
    ASSERT_TRUE(controller->HasLimitedFlight());
    auto* fuel = controllerEntity->GetComponent<vg::FlyFuelController>();
    ASSERT_TRUE(fuel->Enabled());
    Run(2);
    // Pressing and releasing without a step in between still counts: the press is kept until the
    // following frames read it.
    VirtualInput::SetButtonDown("FlyEnable");
    VirtualInput::SetButtonUp("FlyEnable");
    Run(2);
    EXPECT_TRUE(controller->IsFlying());
    EXPECT_GE(flyEnables, 1);
    // Longer than a full tank lasts, so flight has to end by itself, with no button pressed.
    Run(int(10.5f / kStep));
    EXPECT_FALSE(controller->IsFlying());
    EXPECT_FALSE(fuel->CanActivateFly());
    // With the fuel used up, the same request that worked before must be refused.
    VirtualInput::SetButtonDown("FlyEnable");
    VirtualInput::SetButtonUp("FlyEnable");
    Run(2);
    EXPECT_FALSE(controller->IsFlying());
}

TEST_F(PlayerScene, RespawnIgnoresAFlyerButTeleportAndTheWorldFloorDoNot) {
    EquippedCharacter() = std::string(vg::CharacterContent::FlyerId);
    Build({4.5f, 2, 4.5f}, {20, 0, 0});
    EquippedCharacter().clear();
    Run(2);
    VirtualInput::SetButtonDown("FlyEnable");
    VirtualInput::SetButtonUp("FlyEnable");
    Run(30);
    ASSERT_TRUE(controller->IsFlying());
    // The position is copied before the respawn, and no frame runs before the comparison, so even
    // the flyer's own drift cannot blur the exact check.
    Vector3 up = Feet();
    EXPECT_GT(up.y, 2.5f);
    controller->RespawnPlayer();
    EXPECT_EQ(Feet(), up);
    controller->TeleportPlayer({10.5f, 6, 10.5f});
    EXPECT_EQ(Feet(), Vector3(10.5f, 6, 10.5f));
    // Below the world a flyer is brought back.
    motor->SetPosition({10.5f, -3, 10.5f}, true);
    // At y = -3 the exception for flyers no longer holds, and the player returns to the spawn
    // point that was passed to Build.
    controller->RespawnPlayer();
    EXPECT_EQ(Feet(), Vector3(4.5f, 2, 4.5f));
}

TEST_F(PlayerScene, JumpsKeepTheirEventsAfterLeavingWaterByTheGroundState) {
    Build({4.5f, 2, 4.5f}, {20, 0, 0});
    Run(20);
    int jumps = 0;
    // The listener is added before the states are switched, so it has to survive the change of
    // movement state. Expecting exactly one call catches a lost connection as well as one that was
    // made twice.
    motorInterface->JumpCallback.Add([&] { ++jumps; });
    controller->SetSwimmingState(false);
    controller->SetGroundState(false);
    Run(5);
    VirtualInput::SetButtonDown("Jump");
    rt.Step(kStep);
    VirtualInput::SetButtonUp("Jump");
    Run(5);
    EXPECT_EQ(jumps, 1);
}

TEST_F(PlayerScene, APreviewOfAFlyerTurnsWithDragsAndLeavesThePlayerAlone) {
    Build({4.5f, 2, 4.5f}, {20, 0, 0});
    auto* window = engine::Entity::Create("Window");
    // Appended last, so TearDown destroys the window and its children before the player scene.
    built.push_back(window);
    auto* parent = engine::Entity::Create("Turntable", window);
    auto* preview = window->AddComponent<vg::CharacterPreviewController>();
    preview->_characterPreviewParent = parent;
    preview->_characterHolder = parent;
    preview->UpdateCharacter({vg::CharacterContent::ModelTemplateName(vg::CharacterContent::FlyerId), true});
    ASSERT_NE(preview->CharacterAnimator(), nullptr);
    EXPECT_TRUE(preview->CharacterAnimator()->IsFlying());
    // The player wears the walker here. The preview shows a flyer, and its flying state must not
    // appear on the player's own model.
    auto* playerModel = models->CurrentModel()->GetComponent<vg::PlayerBaseAnimationController>();
    EXPECT_FALSE(playerModel->IsFlying());
    engine::PointerEventData drag;
    drag.delta = {50, 0};
    preview->OnDrag(drag);
    float yaw = parent->GetTransform().LocalEulerAngles().y;
    // Euler angles may come back in the range 0 to 360, where a turn of -10 degrees reads as 350;
    // 350 - 360 = -10. The drag of 50 to the right thus turns the parent 0.2 degrees per unit, the
    // opposite way.
    EXPECT_NEAR(yaw > 180 ? yaw - 360 : yaw, -10, 1e-3f);
}

TEST_F(PlayerScene, StrongJumpersShowTheJumpEffectOnEveryJumpAndFastWalkersTheSpeedEffect) {
    Build({4.5f, 2, 4.5f}, {20, 0, 0});
    // A child of the controller entity, so it is destroyed along with it.
    auto* speedEntity = engine::Entity::Create("Speed", controllerEntity);
    controller->_speedParticle = speedEntity->AddComponent<engine::ParticleSystem>();
    struct Case {
        float jump, ground;
        bool fly, everyJump, speed;
    };
    // The first two rows sit on either side of the jump threshold: 1.75 counts as a strong jumper,
    // 1.74 does not. The last two have the same ground speed, 10 / 6 or about 1.67, and show that
    // the ability to fly suppresses the speed effect.
    const Case cases[] = {{1.75f, 1, false, true, false},
                          {1.74f, 1, false, false, false},
                          {1, 10 / 6.0f, false, false, true},
                          {1, 10 / 6.0f, true, false, false}};
    // All rows go through the same controller, so the last one also proves that an effect switched
    // on by the row before is switched off again.
    for (const auto& c : cases) {
        auto vertical = std::make_shared<vg::DefaultVerticalMovement>();
        vertical->JumpSpeedMultiplier = c.jump;
        auto horizontal = std::make_shared<vg::DefaultHorizontalMovement>();
        horizontal->MaxGroundSpeedMultiplier = c.ground;
        controller->UpdateMovementController(
            horizontal, vertical, c.fly ? std::make_shared<vg::FlyMovement>() : nullptr, nullptr, false);
        EXPECT_EQ(controller->JumpEffectOnEveryJump(), c.everyJump) << c.jump;
        EXPECT_EQ(speedEntity->ActiveSelf(), c.speed) << c.ground << " fly " << c.fly;
    }
}

TEST_F(PlayerScene, AnUnlimitedFlyerIgnoresAFurtherFlyEnable) {
    EquippedCharacter() = std::string(vg::CharacterContent::FlyerId);
    Build({4.5f, 2, 4.5f}, {20, 0, 0});
    EquippedCharacter().clear();
    Run(2);
    VirtualInput::SetButtonDown("FlyEnable");
    VirtualInput::SetButtonUp("FlyEnable");
    Run(2);
    ASSERT_TRUE(controller->IsFlying());
    // The count is taken once flight has begun, so only a second activation could change it.
    int enables = flyEnables;
    VirtualInput::SetButtonDown("FlyEnable");
    VirtualInput::SetButtonUp("FlyEnable");
    Run(2);
    EXPECT_EQ(flyEnables, enables);
    // Landing through the jump-enable button puts the ground state back.
    VirtualInput::SetButtonDown("JumpEnable");
    VirtualInput::SetButtonUp("JumpEnable");
    Run(2);
    EXPECT_FALSE(controller->IsFlying());
}

TEST_F(PlayerScene, AWalkerWithWaterAtItsFeetButDryAboveIsPutBackOnTheGround) {
    Build({4.5f, 2, 4.5f}, {20, 0, 0});
    Run(10);
    // The feet at (4.5, 2, 4.5) are in this cell, while the one above it stays dry. The model
    // shows the water state, but the controller does not keep swimming.
    Set(4, 2, 4, BlockType::Water);
    Run(2);
    EXPECT_FALSE(controller->IsSwimming());
    auto* animation = models->CurrentModel()->GetComponent<vg::PlayerBaseAnimationController>();
    EXPECT_TRUE(animation->IsOverWater());
    // Water over the feet as well: swimming stays.
    Set(4, 3, 4, BlockType::Water);
    Set(4, 2, 4, BlockType::Air);
    // Two frames with the feet cell empty let the player leave the water, so refilling it counts
    // as a new entry, this time with water in the cell above.
    Run(2);
    Set(4, 2, 4, BlockType::Water);
    // A height of 2.2 still lies in the cell at y = 2, so the feet are in the refilled water.
    motor->SetPosition({4.5f, 2.2f, 4.5f}, true);
    Run(2);
    EXPECT_TRUE(controller->IsSwimming());
}

using Animation = GameplayWorld;

TEST_F(Animation, EachModelKeepsItsOwnStateAndWaterReentryIsAnnouncedAgain) {
    auto* e = engine::Entity::Create("Model");
    auto* animator = e->AddComponent<engine::Animator>();
    auto* a = e->AddComponent<vg::PlayerBaseAnimationController>();
    a->_animator = animator;
    auto* preview = engine::Entity::Create("Preview")->AddComponent<vg::PlayerBaseAnimationController>();
    auto* submerges = engine::Entity::Create("Recorder")->AddComponent<Submerges>();
    // Subscribes the recorder before the first change to water, so that this announcement is
    // counted too.
    submerges->OnCreate();

    a->SetOverWater(true);
    EXPECT_EQ(a->PreviousState(), vg::PlayerBaseAnimationController::CharacterState::Water);
    a->Jumped();
    EXPECT_EQ(a->PreviousState(), vg::PlayerBaseAnimationController::CharacterState::JumpedOnWater);
    a->TriggerLanding();
    Run(1);
    // One announcement comes from entering the water and one from landing back in it after the
    // jump. They are counted after a frame because the bus delivers during a step.
    EXPECT_EQ(submerges->count, 2);

    // The second controller sits on an entity of its own, so flying there must leave the first
    // one's state untouched.
    preview->StartFlying();
    EXPECT_TRUE(preview->IsFlying());
    EXPECT_FALSE(a->IsFlying());
    preview->SetIsFalling();  // ignored while flying
    EXPECT_EQ(preview->PreviousState(), vg::PlayerBaseAnimationController::CharacterState::Air);

    a->SetOverWater(false);
    a->Jumped();
    // A jump from the ground clears all four state flags in the animator, including the water flag
    // that the earlier part of the test had set.
    EXPECT_FALSE(animator->GetBool("onFloor"));
    EXPECT_FALSE(animator->GetBool("onAir"));
    EXPECT_FALSE(animator->GetBool("onWater"));
    EXPECT_FALSE(animator->GetBool("Falling"));
}

}  // namespace
}  // namespace gameplaytest

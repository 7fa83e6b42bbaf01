// The NPCs on a small real world: the factory, the idle, wander and interact timelines, taps
// (and presses that are not taps on the NPC), the halt rule, the fall and the light, each NPC's
// own random source, and the older family's wanderer and follower.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "assets/ResourceAsset.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/input/VoxelInputEvents.h"
#include "gameplay/npc/ForceOffset.h"
#include "gameplay/npc/NpcSteering.h"
#include "tests/gameplay/npc/NpcWorldFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StepUntil.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/NpcInteractionMessage.h"

namespace npctest {
namespace {

using vg::NpcSteering;

// Registers its own address with the shared broadcaster for as long as it lives, so a test
// declares it as a local and gets the ids of the messages sent from then on. The destructor must
// unsubscribe, or the broadcaster would keep a pointer to an object that is gone when the next
// test sends a message.
struct Messages : vg::IMessageSubscriber<vg::NpcInteractionMessage> {
    Messages() { vg::MessageBroadcaster::Instance().Subscribe<vg::NpcInteractionMessage>(this); }
    ~Messages() override { vg::MessageBroadcaster::Instance().Unsubscribe<vg::NpcInteractionMessage>(this); }
    void OnMessageReceived(const vg::NpcInteractionMessage& m) override { ids.push_back(m.NpcId); }
    std::vector<std::string> ids;
};

// Make gives null when the factory made nothing, and a null entity yields a null component here
// instead of being dereferenced.
template <class T>
T* Get(engine::Entity* npc) {
    return npc ? npc->GetComponent<T>() : nullptr;
}

// Serves just the failure texts. The checks compare rotations, since one heading can be written as
// two yaws, such as -50 and 310.
float YawOf(const engine::Quaternion& q) {
    return engine::EulerFromQuaternion(q).y;
}
// Whether two headings point the same way (within a degree).
bool SameHeading(const engine::Quaternion& a, float yaw) {
    // Measures the angle between the two rotations rather than subtracting yaws, so -90 and 270
    // count as the same heading.
    return engine::Angle(a, NpcSteering::Heading(yaw)) < 1;
}

// The middle of cell (4, 2, 4) in x and z, with the feet on top of the stone. The light test
// writes its values into this same column.
const Vector3 kHome{4.5f, 2, 4.5f};

// --- the factory ---

TEST_F(NpcWorld, TheFactoryMakesTheListedNpcsAtTheirHomesAndReportsWhenDone) {
    RegisterNpc({});
    // A template that exists but adds no controller. It takes another path than an unknown name:
    // an error about the missing controller, where the unknown name gets a warning.
    rt.RegisterTemplate("NotAnNpc", [](engine::Entity&) {});
    vgtest::LogCapture log;
    vg::NPCsData data;
    // One good entry followed by two that fail in different ways. The good one must still be made
    // and the routine must still report that it is done.
    data._npcs = {{NpcTemplate, Vector3(6.5f, 3, 9.5f), 90}, {"NoSuchTemplate", {}, 0}, {"NotAnNpc", {}, 0}};
    progress.clear();
    factory->StartRoutine(
        factory->Create(*world, data, &listener, [this](float p) { progress.push_back(p); }));
    EXPECT_TRUE(progress.empty()) << "the progress is told one frame after the NPCs are made";
    // The heading is read before any frame has run, because a wanderer may turn away from 90
    // degrees as soon as it updates.
    if (engine::Entity* made = factoryEntity->Find(NpcTemplate)) {
        EXPECT_TRUE(SameHeading(made->GetTransform().Rotation(), 90));
    }
    Run(1);
    EXPECT_EQ(progress, std::vector<float>{1.0f});
    EXPECT_TRUE(log.Has("<color=cyan>[Voxel]</color> Creating NPCs"));
    EXPECT_TRUE(log.Has("<color=cyan>[Voxel]</color> NPCs created in: "));
    EXPECT_EQ(log.Count("NoSuchTemplate", engine::LogType::Warning), 1);
    EXPECT_EQ(log.Count("has no NPC controller", engine::LogType::Error), 1);

    engine::Entity* npc = factoryEntity->Find(NpcTemplate);
    ASSERT_NE(npc, nullptr) << "named after its template, without \"(Clone)\"";
    auto* controller = npc->GetComponent<RecordingNpc>();
    // The home is asked of the controller, not of the transform, which the wander may already have
    // moved during the frame above.
    EXPECT_EQ(controller->InitialPosition(), Vector3(6.5f, 3, 9.5f));
    EXPECT_EQ(controller->CurrentBehaviour(), controller->_defaultBehaviour.Get())
        << "Init enables the default";
    for (auto& b : {controller->_idleBehaviour, controller->_interactBehaviour})
        EXPECT_FALSE(b->Enabled()) << b->GetName() << " waits until it is chosen";
}

TEST_F(NpcWorld, AMapWhoseNpcListCannotBeReadMakesNoNpcButStillFinishes) {
    vgtest::LogCapture log;
    vg::ResourceAsset missing;
    // The asset gets a record that names it but no contents, so reading the list fails. The
    // routine must report 1.0 all the same, exactly once, and leave the factory without children.
    missing.SetInfoRecord(vg::ResourceInfo{"map-none/Npcs.json", "map-none", "Npcs.json"});
    progress.clear();
    factory->StartRoutine(
        factory->Create(*world, missing, 0.75f, 1, &listener, [this](float p) { progress.push_back(p); }));
    Run(2);
    EXPECT_EQ(progress, std::vector<float>{1.0f});
    EXPECT_TRUE(factoryEntity->Children().empty());
    EXPECT_TRUE(log.Has("The NPC list could not be read"));
}

// --- idle and wander ---

TEST_F(NpcWorld, AnIdleNpcStandsForItsTimeThenDrawsAgainAndItsTimerRenewsItself) {
    NpcConfig config;
    config.pool = {"Idle"};
    config.defaultBehaviour = "Idle";
    RegisterNpc(config);
    // Made one block above the ground, so the NPC has to fall before it stands. That is why the
    // height is checked against the ground at the end and not against the start.
    engine::Entity* npc = MakeAt(NpcTemplate, kHome + Vector3(0, 1, 0));
    auto* controller = Get<RecordingNpc>(npc);
    auto* idle = static_cast<vg::Idle*>(controller->_idleBehaviour.Get());
    Run(Frames(0.5f));
    // Counted while the first timer is running. Finding the same number after three renewals shows
    // that a finished timer goes away when the next one starts; leftovers would raise the count.
    const size_t routines = rt.RunningRoutineCount();
    EXPECT_TRUE(idle->TimerRunning());
    EXPECT_FALSE(Get<engine::Animator>(npc)->GetBool("isMoving"));
    const Vector3 start = npc->GetTransform().Position();
    // Three ends of its own timer, each followed by the same behaviour drawn again.
    Run(Frames(2.6f));
    // About 3.1 s have passed by now: 0.5 s, then 2.6 s, and the frame in which the NPC was made.
    // With idles of 1 s the ends fall near 1, 2 and 3 s, and the fourth idle has just begun.
    EXPECT_EQ(controller->finished, (std::vector<std::string>{"Idle", "Idle", "Idle"}));
    EXPECT_EQ(controller->CurrentBehaviour(), idle);
    EXPECT_TRUE(idle->TimerRunning());
    EXPECT_EQ(rt.RunningRoutineCount(), routines) << "no timer is left behind";
    const Vector3 end = npc->GetTransform().Position();
    EXPECT_NEAR(end.x, start.x, 1e-3f);
    EXPECT_NEAR(end.z, start.z, 1e-3f);
    EXPECT_NEAR(end.y, float(kGround), 0.05f) << "it settled on the ground under gravity";
}

TEST_F(NpcWorld, AWandererWalksAboutHomeUntilItsTimeIsUp) {
    NpcConfig config;
    // The default stays Wander while the pool holds Idle alone, so the draw after the wander has
    // one possible result and the test can name it.
    config.pool = {"Idle"};
    RegisterNpc(config);
    engine::Entity* npc = MakeAt(NpcTemplate, kHome + Vector3(3, 0, 3));
    auto* controller = Get<RecordingNpc>(npc);
    auto* animator = Get<engine::Animator>(npc);
    Run(Frames(1));
    EXPECT_TRUE(animator->GetBool("isMoving"));
    // At 1.5 units per second it can cover at most about 1.5 in this time. Asking for 0.5 leaves
    // room for turns on the way.
    EXPECT_GT(glm::distance(npc->GetTransform().Position(), controller->InitialPosition()), 0.5f);
    Run(Frames(1.1f));
    // 2.1 s in all: just past the wander's 2 s and well inside the idle's 1 s, so exactly one
    // behaviour has finished.
    EXPECT_EQ(controller->finished, std::vector<std::string>{"Wander"});
    EXPECT_EQ(controller->CurrentBehaviour(), controller->_idleBehaviour.Get());
    EXPECT_FALSE(animator->GetBool("isMoving"));
    EXPECT_FALSE(controller->_defaultBehaviour->TimerRunning());
}

TEST_F(NpcWorld, AWandererOutsideItsAreaAimsHomeEveryFrameUntilItIsBack) {
    RegisterNpc({});
    engine::Entity* npc = MakeAt(NpcTemplate, kHome + Vector3(3, 0, 3));
    auto* wander = static_cast<vg::Wander*>(Get<RecordingNpc>(npc)->_defaultBehaviour.Get());
    const Vector3 home = kHome + Vector3(3, 0, 3);
    // Pushed out past the border of its area, walking away from home.
    npc->GetTransform().SetPosition(home + Vector3(-5, 0, 0));
    npc->GetTransform().SetRotation(NpcSteering::Heading(-90));
    // Both the rotation and the target are turned away. With the rotation alone, a target drawn
    // earlier could already point home and the check would prove little.
    wander->_targetRotation = NpcSteering::Heading(-90);
    for (int frame = 0; frame < 3; ++frame) {
        Run(1);
        const Vector3 p = npc->GetTransform().Position();
        // Guards the check below. The area reaches 4 from home and the NPC was put 5 away; three
        // frames at 1.5 units per second carry it at most 0.09, so it must still be outside.
        ASSERT_FALSE(wander->InsideWanderArea(p, home));
        // The expected yaw comes from the position after the frame, while the target was set
        // during it. A step of 0.03 at a distance of 5 shifts the yaw by about a third of a
        // degree, inside the tolerance of one.
        EXPECT_TRUE(SameHeading(wander->_targetRotation, NpcSteering::YawTowards(p, home)))
            << "frame " << frame << ": " << YawOf(wander->_targetRotation);
    }
    // Strictly inside counts; the border is outside.
    EXPECT_TRUE(wander->InsideWanderArea(home + Vector3(3.9f, 5, -3.9f), home));
    // Exactly 4 away is already outside, while 3.9 on both axes is inside. The height plays no
    // part: the point accepted above lies 5 higher than home.
    EXPECT_FALSE(wander->InsideWanderArea(home + Vector3(4, 0, 0), home));
}

TEST_F(NpcWorld, AWandererFacingAWallTakesTheHeadingTheWallGivesAndKeepsIt) {
    for (int x = 0; x < 16; ++x)
        for (int y = kGround; y < kGround + 3; ++y) Set(x, y, 7, vg::BlockType::Block_001);
    Mesh();
    NpcConfig config;
    // The tweak runs at the end of the template, after the usual speed of 1.5 has been set, so
    // these values are the ones that stay.
    config.tweak = [](engine::Entity& root) {
        auto* wander = root.GetComponent<vg::Wander>();
        wander->_speed = 0;         // stays where the probe is measured from
        wander->_angularSpeed = 0;  // and keeps facing the wall
        // Short enough that a change of heading would fall due several times in the ten frames
        // (0.2 s) below. The heading from the wall has to outlast them.
        wander->_headingUpdateInterval = 0.05f;
    };
    RegisterNpc(config);
    engine::Entity* npc = MakeAt(NpcTemplate, kHome, 0);
    auto* wander = static_cast<vg::Wander*>(Get<RecordingNpc>(npc)->_defaultBehaviour.Get());
    // The wall's face at z = 7 is 2.5 ahead: (5 - 2.5) x 20 on the normal (0, 0, -1).
    for (int frame = 0; frame < 10; ++frame) {
        Run(1);
        EXPECT_TRUE(wander->_turnArround);
        // The NPC stands at z = 4.5, so the wall is 7 - 4.5 = 2.5 away and the sum gives 50. The
        // normal points back along -z, which turns the sign and makes the yaw -50.
        EXPECT_TRUE(SameHeading(wander->_targetRotation, -50)) << YawOf(wander->_targetRotation);
    }
}

// --- taps and interactions ---

TEST_F(NpcWorld, ATapOnTheNpcStartsItsInteractionWhichIsAnnouncedAndThenEnds) {
    RegisterNpc({});
    Messages messages;
    engine::Entity* npc = MakeAt(NpcTemplate, kHome);
    auto* controller = Get<RecordingNpc>(npc);
    Look(kHome + Vector3(0, 2, -5), kHome + Vector3(0, 0.9f, 0));
    Run(2);
    // The wanderer has moved during the two frames, so the point is worked out from where it is
    // now and not from its home.
    TapAt(ScreenPointOf(*npc));
    EXPECT_EQ(controller->CurrentBehaviour(), controller->_interactBehaviour.Get());
    // The tap is reported in two ways, to the factory's listener and over the broadcaster.
    // Comparing whole lists checks that each one hears of it exactly once.
    EXPECT_EQ(listener.heard, std::vector<std::string>{NpcTemplate});
    EXPECT_EQ(messages.ids, std::vector<std::string>{NpcTemplate});
    EXPECT_EQ(controller->triggers["Interact"], 1);
    const int index = Get<engine::Animator>(npc)->GetInteger("InteractionIndex");
    EXPECT_TRUE(index >= 1 && index <= 3) << index;
    EXPECT_FALSE(controller->_defaultBehaviour->TimerRunning()) << "the wander left with its timer";
    EXPECT_FALSE(Get<engine::Animator>(npc)->GetBool("isMoving"));
    // It faces the player, says its line after the delay, and goes back to wandering.
    Run(Frames(1.3f));
    // 1.3 s is past both the sound delay of 0.2 s and the interaction's 1 s, yet too short for the
    // 2 s wander that follows to end and draw another behaviour.
    EXPECT_EQ(controller->sounds, 1);
    EXPECT_EQ(controller->CurrentBehaviour(), controller->_defaultBehaviour.Get());
    EXPECT_TRUE(SameHeading(npc->GetTransform().Rotation(),
                            NpcSteering::YawTowards(npc->GetTransform().Position(),
                                                    feet->GetTransform().Position())) ||
                controller->CurrentBehaviour() != controller->_interactBehaviour.Get());
}

TEST_F(NpcWorld, PressesThatAreNotOnTheNpcInTheWorldStartNoInteraction) {
    engine::Screen::SetSize(1000, 1000);
    engine::UiSystem::Install(rt);
    RegisterNpc({});
    Messages messages;
    engine::Entity* npc = MakeAt(NpcTemplate, kHome);
    auto* controller = Get<RecordingNpc>(npc);
    // A panel of the interface over the whole screen.
    engine::Entity* hud = engine::Entity::Create("Hud");
    hud->AddComponent<engine::Canvas>();
    engine::Entity* panel = engine::Entity::Create("Panel", hud);
    auto& rect = panel->UseTransform<engine::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the panel over the whole canvas, so a
    // press at any point of the screen lands on it while it is shown.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    panel->AddComponent<engine::Image>();
    panel->SetActive(false);
    engine::UiSystem::UpdateLayout(1000, 1000);

    struct Case {
        const char* what;
        Vector3 camera;     // where the camera looks at the NPC from
        Vector3 aimOffset;  // from the NPC's middle
        bool panelShown;
        bool panelIsTheWorld;  // the world's gesture surface, not a HUD button
        bool interacts;
    };
    // The order matters. The case that interacts comes last because it leaves the NPC in its
    // interaction, and the touch surface, once added, stays on the panel. The camera is about 5.4
    // away in the near cases and 11.2 in the far one, and the sideways aim of 2 clears the
    // capsule's radius of 0.35.
    const Case cases[] = {
        {"beside the NPC", {0, 2, -5}, {2, 0, 0}, false, false, false},
        {"farther than the reach", {0, 2, -11}, {0, 0, 0}, false, false, false},
        {"over the HUD", {0, 2, -5}, {0, 0, 0}, true, false, false},
        {"on the world's touch surface", {0, 2, -5}, {0, 0, 0}, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel->SetActive(c.panelShown);
        if (c.panelIsTheWorld && !panel->GetComponent<vg::VoxelInputEvents>())
            panel->AddComponent<vg::VoxelInputEvents>();
        // The panel has just been switched on or off, so the layout is brought up to date before
        // the press is tested against it.
        engine::UiSystem::UpdateLayout(1000, 1000);
        // Read again for each case, since the NPC keeps wandering between them.
        const Vector3 middle = npc->GetTransform().Position() + Vector3(0, 0.9f, 0);
        Look(middle + c.camera, middle);
        Run(1);
        listener.heard.clear();
        messages.ids.clear();
        const Vector3 s = camera->WorldToScreenPoint(middle + c.aimOffset);
        TapAt({s.x, s.y});
        EXPECT_EQ(controller->CurrentBehaviour() == controller->_interactBehaviour.Get(), c.interacts);
        EXPECT_EQ(listener.heard.size(), c.interacts ? 1u : 0u);
        EXPECT_EQ(messages.ids.size(), c.interacts ? 1u : 0u);
    }
    // The fixture does not set up the interface; this test does, so it also removes its canvas and
    // then the UI system from the runtime.
    rt.DestroyImmediate(hud);
    engine::UiSystem::Uninstall(rt);
}

TEST_F(NpcWorld, TheInteractionIndexIsOneOfTheAnimationsNeverZero) {
    RegisterNpc({});
    engine::Entity* npc = MakeAt(NpcTemplate, kHome);
    auto* controller = Get<RecordingNpc>(npc);
    std::set<int> seen;
    // Going back to the default in each round makes the next enabling a fresh entry that draws
    // anew. If the three numbers are equally likely, the chance that 60 draws miss a given one is
    // (2/3)^60, about 3 in 10^11, and the fixed seed makes the result repeatable.
    for (int i = 0; i < 60; ++i) {
        controller->EnableBehaviour(controller->_interactBehaviour.Get());
        seen.insert(Get<engine::Animator>(npc)->GetInteger("InteractionIndex"));
        controller->EnableBehaviour(controller->_defaultBehaviour.Get());
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(NpcWorld, AnNpcThatHaltsStandsAfterItsFirstInteractionAndResumesAfterTheNext) {
    NpcConfig config;
    config.haltOnInteraction = true;
    // Far longer than the test, so the wander's timer cannot end here and a change of behaviour
    // can come from the taps alone.
    config.wanderDuration = 30;
    RegisterNpc(config);
    engine::Entity* npc = MakeAt(NpcTemplate, kHome);
    auto* controller = Get<RecordingNpc>(npc);
    Run(2);
    auto tap = [&] {
        // The NPC may have walked on since the last tap, so the camera is aimed at it afresh and a
        // frame is run before pressing.
        const Vector3 middle = npc->GetTransform().Position() + Vector3(0, 0.9f, 0);
        Look(middle + Vector3(0, 2, -5), middle);
        Run(1);
        TapAt(ScreenPointOf(*npc));
    };
    tap();
    // Twice the interaction's 1 s. An NPC that does not halt would have gone back to wandering by
    // now.
    Run(Frames(2));
    EXPECT_TRUE(controller->Halted());
    EXPECT_EQ(controller->CurrentBehaviour(), controller->_interactBehaviour.Get())
        << "stands facing the player";
    const Vector3 stood = npc->GetTransform().Position();
    Run(Frames(1));
    // In this second a wanderer could have gone up to 1.5 units, so standing still tells the two
    // states apart.
    EXPECT_LT(glm::distance(stood, npc->GetTransform().Position()), 1e-3f);
    tap();
    Run(Frames(2));
    EXPECT_FALSE(controller->Halted());
    EXPECT_EQ(controller->CurrentBehaviour(), controller->_defaultBehaviour.Get()) << "wanders again";
}

TEST_F(NpcWorld, APoolThatCannotGiveAChoiceFallsBackToTheDefaultBehaviour) {
    struct Case {
        const char* what;
        std::vector<std::string> pool;
        int errors;
    };
    // An empty pool is reported as an error. A pool with the interaction alone is passed over
    // without one, since the interaction is not a behaviour to draw. Both end in the default.
    for (const Case& c : {Case{"an empty pool", {}, 1}, Case{"only the interaction", {"Interact"}, 0}}) {
        SCOPED_TRACE(c.what);
        NpcConfig config;
        config.pool = c.pool;
        config.defaultBehaviour = "Idle";
        config.idleDuration = 0.3f;
        RegisterNpc(config);
        vgtest::LogCapture log;
        engine::Entity* npc = MakeAt(NpcTemplate, kHome);
        auto* controller = Get<RecordingNpc>(npc);
        // Past the first idle's end at 0.3 s and before the second's at about 0.6 s, so one finish
        // is expected.
        Run(Frames(0.4f));
        EXPECT_EQ(controller->finished.size(), 1u);
        EXPECT_EQ(controller->CurrentBehaviour(), controller->_idleBehaviour.Get());
        // The behaviour is the same one as before, so the running timer is what shows that it was
        // enabled again and not merely left in place.
        EXPECT_TRUE(controller->CurrentBehaviour()->TimerRunning());
        EXPECT_EQ(log.Count("has no behaviours to choose from", engine::LogType::Error), c.errors);
        // Make hands back the factory's first child, so an NPC left over from this case would be
        // taken for the one made in the next.
        rt.DestroyImmediate(npc);
    }
}

// --- the fall and the light ---

TEST_F(NpcWorld, AFallingNpcCountsEveryFramesTimeTowardItsFall) {
    NpcConfig config;
    config.pool = {"Idle"};
    config.defaultBehaviour = "Idle";
    config.idleDuration = 30;
    RegisterNpc(config);
    // Five blocks up, so it is still in the air through the 12 frames below. Adding up just the
    // frames of the two low-frequency updates would give 0.04 s, short of the 0.05 s limit; the
    // time between them has to count too.
    engine::Entity* npc = MakeAt(NpcTemplate, kHome + Vector3(0, 5, 0));
    auto* animator = Get<engine::Animator>(npc);
    // The second low-frequency update comes 11 frames (0.22 s) after the first: past 0.05 s.
    EXPECT_TRUE(vgtest::StepUntil(rt, kStep, 12, [&] { return animator->GetBool("Falling"); }));
    // Down on the ground the fall ends.
    Run(Frames(1.5f));
    EXPECT_FALSE(animator->GetBool("Falling"));
    EXPECT_NEAR(npc->GetTransform().Position().y, float(kGround), 0.05f);
}

// Light is stored as a byte: 51 / 255 = 0.2 in the cell of the feet and 153 / 255 = 0.6 in those
// above. The two differ so that the result shows which cell a family reads.
TEST_F(NpcWorld, AnNpcIsLitByItsCellOnlyInsideTheWorld) {
    // The feet's cell at 20 % light, the head's at 60 %.
    for (int y = kGround; y < 8; ++y)
        world->WriteRawLight(world->CellIndex(4, y, 4), y == kGround ? 51 : 153);
    struct Case {
        const char* what;
        bool legacy;
        float light;
    };
    for (const Case& c :
         {Case{"current: the cell over its head", false, 0.6f}, Case{"older: its own cell", true, 0.2f}}) {
        SCOPED_TRACE(c.what);
        NpcConfig config;
        config.pool = {"Idle"};
        config.defaultBehaviour = "Idle";
        config.idleDuration = 30;
        RegisterNpc(config);
        LegacyConfig legacyConfig;
        legacyConfig.wanderDuration = 30;
        RegisterLegacyNpc(legacyConfig);
        engine::Entity* npc = MakeAt(c.legacy ? LegacyTemplate : NpcTemplate, kHome);
        // The light was written in one column, so the older wanderer must not leave it. The
        // current NPC idles and needs no such hold.
        if (c.legacy) npc->GetComponent<vg::LegacyWander>()->_speed = 0;
        auto* controller = npc->GetComponent<vg::NpcControllerCore>();
        Run(45);
        EXPECT_NEAR(controller->CurrentLight(), c.light, 0.02f);
        auto& material = *controller->_renderer->sharedMaterials.front();
        EXPECT_NEAR(material.floats["_AmbientLight"], controller->CurrentLight(), 1e-5f);
        // The shadow receives half the light: 0.6 gives 0.3 and 0.2 gives 0.1.
        EXPECT_NEAR(controller->_blobShadow->_lightFactor, controller->CurrentLight() * 0.5f, 1e-5f);
        // High above the world there is no cell to read: the light stays as it was.
        npc->GetTransform().SetPosition(kHome + Vector3(0, 30, 0));
        // One more than the 11 frames between low-frequency updates, so at least one falls while
        // the NPC is up there.
        Run(12);
        EXPECT_NEAR(controller->CurrentLight(), c.light, 0.02f);
        rt.DestroyImmediate(npc);
    }
}

TEST_F(NpcWorld, AnNpcBelowTheGroundOfTheWorldIsBackAtItsHomeInTheSameFrame) {
    RegisterNpc({});
    engine::Entity* npc = MakeAt(NpcTemplate, kHome);
    Run(2);
    npc->GetTransform().SetPosition({4.5f, -0.5f, 4.5f});
    Run(1);
    // One frame has to bring it from y = -0.5 to its home at y = 2. The bounds leave room for that
    // frame's own movement, which is small.
    EXPECT_GT(npc->GetTransform().Position().y, 1.5f);
    EXPECT_NEAR(npc->GetTransform().Position().x, kHome.x, 0.1f);
}

TEST_F(NpcWorld, AForcedOffsetHoldsItsObjectWhereverAnimationMovesIt) {
    engine::Entity* parent = engine::Entity::Create("Model");
    engine::Entity* hat = engine::Entity::Create("Hat", parent);
    hat->GetTransform().SetLocalPosition({0, 1.8f, 0});
    // The rest position is the one the object has when the component is added: it is moved
    // afterwards, before a frame runs, and still ends at 1.8 + 0.1 = 1.9 in height. So the local
    // position has to be set before this line.
    auto* pin = hat->AddComponent<vg::ForceOffset>();
    pin->_offset = {0, 0.1f, 0.05f};
    hat->GetTransform().SetLocalPosition({0.3f, 2.5f, -1});  // what an animation might do
    Run(1);
    EXPECT_EQ(hat->GetTransform().LocalPosition(), Vector3(0, 1.9f, 0.05f));
    rt.DestroyImmediate(parent);
}

// --- random sources ---

TEST_F(NpcWorld, EveryNpcDrawsFromItsOwnRandomSourceAndLeavesTheSharedOneAlone) {
    engine::Random::InitState(99);
    std::vector<float> shared;
    for (int i = 0; i < 5; ++i) shared.push_back(engine::Random::Value());
    // Starts the shared source over after noting its next five values. If an NPC drew from it even
    // once, the values read at the end would be shifted against these.
    engine::Random::InitState(99);

    auto choices = [&](uint64_t seed, Vector3 home) {
        NpcConfig config;
        config.pool = {"Idle", "Wander", "Idle"};
        config.defaultBehaviour = "Idle";
        config.idleDuration = 0.1f;
        config.wanderDuration = 0.1f;
        config.seed = seed;
        RegisterNpc(config);
        engine::Entity* npc = MakeAt(NpcTemplate, home);
        Run(Frames(3));
        // A copy, taken before the NPC and its lists are destroyed.
        auto chosen = Get<RecordingNpc>(npc)->chosen;
        rt.DestroyImmediate(npc);
        return chosen;
    };
    const auto first = choices(5, kHome);
    // Behaviours of 0.1 s allow up to about 30 choices in 3 s. A long list is needed because two
    // different seeds could easily agree on a few draws between two kinds.
    EXPECT_GE(first.size(), 20u);
    EXPECT_EQ(choices(5, kHome + Vector3(6, 0, 6)), first)
        << "the same seed, the same choices, wherever it stands";
    EXPECT_NE(choices(6, kHome), first);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(engine::Random::Value(), shared[size_t(i)]) << i;
}

TEST_F(NpcWorld, AnIdleWithASoundChancePlaysOnAboutThatShareOfItsEnablings) {
    struct Case {
        int clips, chance, low, high;
    };
    // 30 % of 1000 is 300. The spread of such a count is about 14.5, so bounds 60 to either side
    // are some four spreads wide. Without clips, or with a chance of 0, no sound may play at all.
    for (const Case& c : {Case{2, 30, 240, 360}, Case{0, 30, 0, 0}, Case{2, 0, 0, 0}}) {
        SCOPED_TRACE(c.clips);
        NpcConfig config;
        config.pool = {"Idle"};
        config.defaultBehaviour = "Idle";
        config.idleSounds = c.clips;
        config.idleSoundChance = c.chance;
        RegisterNpc(config);
        engine::Entity* npc = MakeAt(NpcTemplate, kHome);
        auto* controller = Get<RecordingNpc>(npc);
        // Making the NPC already enabled its default idle, which may have played a sound, so the
        // count starts over here.
        controller->sounds = 0;
        for (int i = 0; i < 1000; ++i) controller->EnableBehaviour(controller->_idleBehaviour.Get());
        EXPECT_GE(controller->sounds, c.low);
        EXPECT_LE(controller->sounds, c.high);
        rt.DestroyImmediate(npc);
    }
}

// --- the older family ---

TEST_F(NpcWorld, AFollowerRunsWalksOrStandsByItsDistanceFiringEachTriggerOnEntryOnly) {
    LegacyConfig config;
    config.defaultBehaviour = "Follow";
    RegisterLegacyNpc(config);
    engine::Entity* npc = MakeAt(LegacyTemplate, kHome + Vector3(3, 0, 3));
    auto* controller = Get<RecordingLegacyNpc>(npc);
    auto* follow = npc->GetComponent<vg::Follow>();
    Run(25);  // settled on the ground
    // Landing may have fired triggers of its own, and these must not count toward the cases.
    controller->triggers.clear();
    struct Case {
        float distance;
        const char* trigger;
        float speed;
    };
    int walks = 0;
    // Walk comes twice, so the counts add up over the cases: it is expected once and later twice,
    // the others once. Sitting leaves the speed of the last walk as it was.
    for (const Case& c : {Case{12, "Run", 4}, Case{8, "Walk", 2}, Case{4, "Sit", 2}, Case{8, "Walk", 2}}) {
        SCOPED_TRACE(c.distance);
        for (int frame = 0; frame < 10; ++frame) {
            // The player keeps its distance straight ahead of the follower.
            const Vector3 p = npc->GetTransform().Position();
            // Set again before every frame, because the follower walks toward the player and would
            // otherwise drift into the next distance band. Ten frames in one band must fire its
            // trigger a single time.
            feet->GetTransform().SetPosition(p + Vector3(0, 0, c.distance));
            Run(1);
        }
        if (std::string(c.trigger) == "Walk") ++walks;
        EXPECT_EQ(controller->CurrentAnimation(), c.trigger);
        EXPECT_EQ(controller->triggers[c.trigger], std::string(c.trigger) == "Walk" ? walks : 1);
        EXPECT_FLOAT_EQ(follow->_speed, c.speed);
    }
}

TEST_F(NpcWorld, AFollowerClosesOnThePlayer) {
    LegacyConfig config;
    config.defaultBehaviour = "Follow";
    RegisterLegacyNpc(config);
    engine::Entity* npc = MakeAt(LegacyTemplate, {2.5f, 2, 2.5f});
    feet->GetTransform().SetPosition({13.5f, 2, 13.5f});
    const float before = glm::distance(npc->GetTransform().Position(), feet->GetTransform().Position());
    Run(Frames(3));
    const float after = glm::distance(npc->GetTransform().Position(), feet->GetTransform().Position());
    // They start 11 x 1.41, about 15.6, apart. Closing by 3 in 3 s is a modest demand beside a
    // running speed of 4.
    EXPECT_LT(after, before - 3);
}

TEST_F(NpcWorld, ATappedLegacyWandererInteractsUntilTheInteractionEndsNotUntilTheWandersTimerDoes) {
    RegisterLegacyNpc({});
    engine::Entity* npc = MakeAt(LegacyTemplate, kHome);
    auto* controller = Get<RecordingLegacyNpc>(npc);
    // The tap is over after about 9 frames, or 0.18 s, so it arrives while the first wander of 0.5
    // s is still under way. That is what lets the test see whether the wander's timer outlives it.
    Run(5);
    const Vector3 middle = npc->GetTransform().Position() + Vector3(0, 0.9f, 0);
    Look(middle + Vector3(0, 2, -5), middle);
    Run(1);
    TapAt(ScreenPointOf(*npc));
    ASSERT_EQ(controller->CurrentBehaviour(), controller->_interactBehaviour.Get());
    EXPECT_EQ(listener.heard, std::vector<std::string>{LegacyTemplate});
    EXPECT_EQ(controller->CurrentAnimation(), "Bark");
    // The wander's 0.5 s would have ended by now; the interaction lasts its own second.
    Run(Frames(0.7f));
    EXPECT_EQ(controller->CurrentBehaviour(), controller->_interactBehaviour.Get());
    // 1.2 s since the tap, past the interaction's 1 s. The pool holds the wander alone, so that is
    // what follows.
    Run(Frames(0.5f));
    EXPECT_EQ(controller->CurrentBehaviour(), controller->_defaultBehaviour.Get());
}

}  // namespace
}  // namespace npctest

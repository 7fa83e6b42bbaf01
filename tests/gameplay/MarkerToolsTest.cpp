/*
 * Steps a small engine runtime in fixed 0.02 s frames and checks what the block marker, the
 * long-press ring and the character's tools show afterwards, along with the choice of character
 * sounds. The marker and ring tests need just the runtime, while the tool tests build on the world
 * fixture, where the skills are made first and the current tool is then read from their tools
 * controller. Fades and swings move on with the stepped time, so the number of steps before a
 * check decides what it sees.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "GameplayWorldFixture.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "gameplay/character/CharacterConfigData.h"
#include "gameplay/marker/CubeSelectionSign.h"
#include "gameplay/marker/LongPressFeedBackController.h"
#include "gameplay/tools/CharacterToolNone.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/ToolChangedMessage.h"

namespace gameplaytest {
namespace {

class Markers : public ::testing::Test {
protected:
    engine::Runtime rt;
};

TEST_F(Markers, ASecondSetupWithinASecondKeepsTheMarkerAtFullColour) {
    auto* sign = engine::Entity::Create("Marker")->AddComponent<vg::CubeSelectionSign>();
    sign->_frontBackMaterial = std::make_shared<engine::Material>();
    sign->Setup(Block(BlockType::Block_001, 3, 4, 5), vg::CubeSelectionSign::SelectionType::Normal);
    for (int i = 0; i < 40; ++i) rt.Step(0.02f);  // 0.8 s
    // The wait begun by the first Setup must be dropped here. Were it still running, the marker
    // would be fading or back at the origin by the time it is checked at 1.6 s.
    sign->Setup(Block(BlockType::Block_001, 7, 4, 5), vg::CubeSelectionSign::SelectionType::Error);
    for (int i = 0; i < 40; ++i) rt.Step(0.02f);  // 1.6 s after the first
    // The marker sits in the middle of the second block's cell, half a unit in from its corner on
    // each axis.
    EXPECT_EQ(sign->GetTransform().Position(), Vector3(7.5f, 4.5f, 5.5f));
    EXPECT_FLOAT_EQ(sign->CurrentColor().a, sign->_errorColor.a);
    EXPECT_EQ(sign->GetTransform().LocalScale(), Vector3(1.05f));
}

TEST_F(Markers, AMarkerFadesOutAndRestsAtTheOrigin) {
    auto* sign = engine::Entity::Create("Marker")->AddComponent<vg::CubeSelectionSign>();
    sign->_fadeOutSpeed = 5;
    sign->Setup(Block(BlockType::Block_001, 3, 4, 5), vg::CubeSelectionSign::SelectionType::Deletion);
    for (int i = 0; i < 80; ++i) rt.Step(0.02f);
    // Alpha ends below zero, not at it, so code that reads the colour after a fade must not take 0
    // as its lowest value.
    EXPECT_LT(sign->CurrentColor().a, 0);
    EXPECT_EQ(sign->GetTransform().Position(), Vector3(0));
}

TEST_F(Markers, ABoxMarkerIsCentredOnTheBoxAndTiledBySize) {
    auto* sign = engine::Entity::Create("Marker")->AddComponent<vg::CubeSelectionSign>();
    sign->_topBottomMaterial = std::make_shared<engine::Material>();
    engine::Bounds box = engine::Bounds::FromMinMax({0, 0, 0}, {3, 0, 1});
    sign->Setup(Block(BlockType::Block_001, 2, 2, 2), vg::CubeSelectionSign::SelectionType::Normal, box);
    // The box is relative to the block: its centre (1.5, 0, 0.5) plus the block's (2, 2, 2) and
    // half a cell gives x = 4 and z = 3. The height gets 0.52 in place of 0.5, which puts this
    // flat box at 2.52.
    EXPECT_EQ(sign->GetTransform().Position(), Vector3(2 + 1.5f + 0.5f, 2 + 0.52f, 2 + 0.5f + 0.5f));
    EXPECT_EQ(sign->GetTransform().LocalScale(), Vector3(3.05f, 0.05f, 1.05f));
    // Tiling takes the bare box size, 3 by 1, without the 0.05 that pads the scale, so the texture
    // repeats once per cell.
    EXPECT_EQ(sign->_topBottomMaterial->textures["_MainTex"].scale, engine::Vector2(3, 1));
}

TEST_F(Markers, TheRingIgnoresHideWhileHiddenAndShowStopsAHide) {
    auto* ringEntity = engine::Entity::Create("Ring");
    auto* ring = ringEntity->AddComponent<vg::LongPressFeedBackController>();
    auto* outer = engine::Entity::Create("Outer", ringEntity)->AddComponent<engine::Image>();
    ring->_outerCircleImage = outer;
    ringEntity->SetActive(false);
    ring->Hide();
    EXPECT_FALSE(ringEntity->ActiveSelf());
    ring->Show({10, 20});
    for (int i = 0; i < 10; ++i) rt.Step(0.02f);
    EXPECT_NEAR(ring->OuterAlpha(), 0.5f, 0.01f);
    ring->Hide();
    rt.Step(0.02f);
    // The hide is one frame old at this point. If it went on beside the new fade-in, it would
    // switch the ring off within the next 0.2 s, as the last hide below does. Reaching 0.5 again
    // after ten frames also shows that the fade-in starts afresh.
    ring->Show({30, 20});
    for (int i = 0; i < 10; ++i) rt.Step(0.02f);
    EXPECT_TRUE(ringEntity->ActiveSelf());
    EXPECT_NEAR(ring->OuterAlpha(), 0.5f, 0.01f);
    ring->Hide();
    for (int i = 0; i < 10; ++i) rt.Step(0.02f);
    EXPECT_FALSE(ringEntity->ActiveSelf());
}

using Tools = GameplayWorld;

// Keeps the announced kinds in order of arrival, repeats included, so a test can check how often a
// tool was announced as well as which one.
class ToolAnnouncements : public engine::Component, public vg::IMessageSubscriber<vg::ToolChangedMessage> {
public:
    std::vector<vg::ToolKind> seen;
    void OnCreate() override { vg::MessageBroadcaster::Instance().Subscribe<vg::ToolChangedMessage>(this); }
    void OnDestroy() override {
        vg::MessageBroadcaster::Instance().Unsubscribe<vg::ToolChangedMessage>(this);
    }
    void OnMessageReceived(const vg::ToolChangedMessage& m) override { seen.push_back(m.ToolTypeSelected); }
};

TEST_F(Tools, SwitchingTheViewKeepsThePickaxeAndAnnouncesItAgain) {
    auto* recorder = engine::Entity::Create("Recorder")->AddComponent<ToolAnnouncements>();
    // Subscribed before the skills exist, so that the announcement of their very first tool is
    // recorded too.
    recorder->OnCreate();
    MakeSkills();
    Run(1);
    auto* firstPerson = skills->ToolsController().CurrentTool();
    skills->EnterThirdPerson(nullptr);
    Run(1);
    auto* thirdPerson = skills->ToolsController().CurrentTool();
    EXPECT_NE(firstPerson, thirdPerson);
    // The tool of the other view is switched off but still exists, which is why its pointer can be
    // used here.
    EXPECT_FALSE(firstPerson->GetEntity().ActiveSelf());
    EXPECT_TRUE(thirdPerson->GetEntity().ActiveSelf());
    // One entry comes from the start and one from the change of view, although the kind stays the
    // same.
    EXPECT_EQ(recorder->seen, (std::vector<vg::ToolKind>{vg::ToolKind::Pickaxe, vg::ToolKind::Pickaxe}));
}

TEST_F(Tools, AToolToTrySelectsThatToolAtTheStart) {
    // The template has to be known before Init, because the tool data below refers to it by name.
    rt.RegisterTemplate("TestEmptyHand", [](engine::Entity& root) {
        root.AddComponent<vg::CharacterToolNone>()->_type = vg::ToolKind::RobotHand;
    });
    skillsEntity = engine::Entity::Create("Skills");
    skills = skillsEntity->AddComponent<vg::CharacterSkills>();
    for (auto* set :
         {&skills->_toolsController._firstPersonTools, &skills->_toolsController._thirdPersonTools}) {
        vg::ToolData hand;
        hand._toolType = vg::ToolKind::RobotHand;
        hand._characterTool = "TestEmptyHand";
        set->_tools.push_back(hand);
    }
    // Set before Init, which reads it to choose the starting tool.
    skills->_toolToTry = vg::ToolKind::RobotHand;
    skills->Init(*world, nullptr);
    EXPECT_EQ(skills->CurrentToolSelected(), vg::ToolKind::RobotHand);
    // This query is true for the robot hand as well, so it does not tell a pickaxe from an empty
    // hand.
    EXPECT_TRUE(skills->ToolsController().IsToolPickAxeType());
}

TEST_F(Tools, PickaxePreviewFollowsTheSelectedKind) {
    EXPECT_EQ(vg::CharacterToolPickaxe::StateFor(BlockType::Foliage_007),
              vg::CharacterToolPickaxe::CharacterToolPickaxeState::AsteriskBlock);
    EXPECT_EQ(vg::CharacterToolPickaxe::StateFor(BlockType::HalfTop_BrickA_080),
              vg::CharacterToolPickaxe::CharacterToolPickaxeState::HalfBlock);
    EXPECT_EQ(vg::CharacterToolPickaxe::StateFor(BlockType(120)),
              vg::CharacterToolPickaxe::CharacterToolPickaxeState::Custom3DModel);
    auto* e = engine::Entity::Create("Pickaxe");
    auto* pickaxe = e->AddComponent<vg::CharacterToolPickaxe>();
    auto* full = engine::Entity::Create("Full", e);
    auto* extruded = engine::Entity::Create("Extruded", e);
    pickaxe->_fullBlockMeshRenderer = full;
    pickaxe->_extrudedBlockMeshRenderer = extruded;
    pickaxe->_leftMaterial = std::make_shared<engine::Material>();
    pickaxe->_topMaterial = std::make_shared<engine::Material>();
    pickaxe->ShowPreview(BlockType::Lamp);
    EXPECT_FLOAT_EQ(pickaxe->_topMaterial->GetFloat("_Emissive"), 1);
    EXPECT_TRUE(full->ActiveSelf());
    // The scale 0.0625 is 1/16, so one tile is a sixteenth of the texture along each side. The
    // offset (0.125, 0.25) is then two tiles along the first axis and four along the second.
    EXPECT_EQ(pickaxe->_topMaterial->textures["_MainTex"].offset, engine::Vector2(0.125f, 0.25f));
    EXPECT_EQ(pickaxe->_topMaterial->textures["_MainTex"].scale, engine::Vector2(0.0625f, 0.0625f));
    // The same materials and meshes serve the next preview, so whatever the lamp switched on, its
    // glow and the full block, has to be undone here.
    pickaxe->ShowPreview(BlockType::Foliage_007);
    EXPECT_FLOAT_EQ(pickaxe->_topMaterial->GetFloat("_Emissive"), 0);
    EXPECT_FALSE(full->ActiveSelf());
    EXPECT_TRUE(extruded->ActiveSelf());
    EXPECT_FLOAT_EQ(pickaxe->_leftMaterial->GetColor("_Color").a, 0);
}

TEST_F(Tools, WithoutAnIdleClipAFinishedSwingRefusesPlacingButNotRemoval) {
    auto* e = engine::Entity::Create("Tool");
    auto* clips = e->AddComponent<engine::ClipPlayer>();
    clips->playAutomatically = false;
    clips->AddClip(std::make_shared<engine::AnimationClip>("interact", 0.2f, false), "interact");
    auto* tool = e->AddComponent<vg::CharacterToolNone>();
    tool->_animation = clips;
    tool->OnCreate();
    // The qualified call runs the base class rule itself, whatever the derived tool may override.
    EXPECT_TRUE(tool->vg::CharacterTool::CanStartOperation(false));
    EXPECT_FALSE(tool->vg::CharacterTool::CanStartOperation(true));
    tool->Play();
    EXPECT_FALSE(tool->vg::CharacterTool::CanStartOperation(true));  // just started
    // Five frames are 0.1 s, half of the 0.2 s clip and so beyond the 40 % mark at 0.08 s. The
    // swing is still running, which is why the other argument is refused now.
    for (int i = 0; i < 5; ++i) rt.Step(0.02f);
    EXPECT_TRUE(tool->vg::CharacterTool::CanStartOperation(true));  // past 40 % of the swing
    EXPECT_FALSE(tool->vg::CharacterTool::CanStartOperation(false));
}

TEST(CharacterConfig, WorldSoundsOverlayOnlyTheFirstMatchingEntry) {
    auto clip = [](const char* n) {
        return std::make_shared<engine::AudioClip>(n, std::vector<float>{0}, 1, 100);
    };
    vg::CharacterConfigData c;
    c._defaultSounds.JumpSound = clip("jump");
    c._defaultSounds.LandSound = clip("land");
    vg::SpecificModelActionSound first;
    first.WorldId = "w";
    first.JumpSound = clip("jump-w");
    vg::SpecificModelActionSound second;
    second.WorldId = "w";
    second.LandSound = clip("land-w2");
    // Both entries name the same world but fill different sounds, so the order in this list
    // decides what the combined look-up returns.
    c._specificSounds = {first, second};
    auto all = c.GetAllCharacterSounds("w");
    EXPECT_EQ(all.JumpSound->Name(), "jump-w");
    // The first entry has no land sound, and the gap is filled from the defaults, not from the
    // second entry.
    EXPECT_EQ(all.LandSound->Name(), "land");
    EXPECT_EQ(c.GetLandSound("w")->Name(), "land-w2");  // single look-ups search every entry
    EXPECT_EQ(c.GetJumpSound("other")->Name(), "jump");
    EXPECT_THROW(all.GetFootstepSound(vg::FootstepTypes(9)), std::invalid_argument);
    EXPECT_FALSE(c.CanFly());
}

}  // namespace
}  // namespace gameplaytest

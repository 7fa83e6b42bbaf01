#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "gameplay/character/CharacterCatalogue.h"
#include "gameplay/character/CharacterPropertiesHolder.h"
#include "gameplay/character/PlayerBaseAnimationController.h"
#include "gameplay/character/PlayerModelRendersHolder.h"
#include "gameplay/input/VirtualJoystickController.h"
#include "gameplay/input/VoxelInputEvents.h"
#include "gameplay/player/PlayerSceneContent.h"
#include "gameplay/tools/CharacterToolPickaxe.h"

namespace gameplaytest {
namespace {

TEST(Content, CharactersToolsAndHudBuildWhatThePartsUse) {
    engine::Runtime rt;
    vg::CharacterCatalogue::Clear();
    vg::PlayerSceneContent::Register(rt);
    const auto& all = vg::CharacterCatalogue::GetAllCharacterConfigurations();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->CharacterId(), "initial_male_01");
    EXPECT_TRUE(all[0]->GetSwimMovement() && !all[0]->CanFly());
    EXPECT_TRUE(all[1]->CanFly() && !all[1]->HasLimitedFlight());
    EXPECT_TRUE(all[2]->CanFly() && all[2]->HasLimitedFlight());
    for (const auto& c : all) {
        engine::Entity* model = rt.Instantiate(c->ModelTemplate());
        ASSERT_NE(model, nullptr) << c->CharacterId();
        auto* properties = model->GetComponent<vg::CharacterPropertiesHolder>();
        ASSERT_NE(properties, nullptr);
        EXPECT_NE(properties->LeftHand(), nullptr);
        EXPECT_EQ(properties->TrailAnchor().size(), 2u);
        EXPECT_NE(model->GetComponent<vg::PlayerBaseAnimationController>(), nullptr);
        // The shadow mesh takes no ambient light.
        for (auto* r : model->GetComponent<vg::PlayerModelRendersHolder>()->Renders())
            EXPECT_EQ(r->GetEntity().GetName().find("BlobMesh"), std::string::npos);
        EXPECT_TRUE(c->_defaultSounds.JumpSound && c->_defaultSounds.StoneFootStepSound);
    }
    for (const char* name : {vg::ToolContent::PickaxeFirstPerson, vg::ToolContent::PickaxeThirdPerson}) {
        engine::Entity* tool = rt.Instantiate(name);
        ASSERT_NE(tool, nullptr);
        auto* pickaxe = tool->GetComponent<vg::CharacterToolPickaxe>();
        ASSERT_NE(pickaxe, nullptr);
        ASSERT_NE(pickaxe->_animation.Get(), nullptr);
        EXPECT_NE(pickaxe->_animation->GetClip("idle"), nullptr);
        EXPECT_NE(pickaxe->_animation->GetClip("interact"), nullptr);
    }
    for (const char* name :
         {vg::HudControls::Joystick, vg::HudControls::JumpButtons, vg::HudControls::JumpOnlyButton,
          vg::HudControls::FlyButtons, vg::HudControls::GestureSurface, vg::HudControls::PerspectiveButton})
        EXPECT_NE(rt.Instantiate(name), nullptr) << name;
    vg::CharacterCatalogue::Clear();
}

}  // namespace
}  // namespace gameplaytest

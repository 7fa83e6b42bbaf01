/*
 * Registers the player's content in a fresh Runtime, instantiates templates by name, and checks
 * that the built entities carry the components, children, clips and textures that are looked up on
 * them. The character catalogue is static and outlives each Runtime, so every test clears it
 * before registering and again at its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "gameplay/character/CharacterCatalogue.h"
#include "gameplay/character/CharacterContent.h"
#include "gameplay/character/CharacterPropertiesHolder.h"
#include "gameplay/character/PlayerBaseAnimationController.h"
#include "gameplay/character/PlayerModelRendersHolder.h"
#include "gameplay/input/VirtualJoystickController.h"
#include "gameplay/input/VoxelInputEvents.h"
#include "gameplay/player/PlayerSceneContent.h"
#include "gameplay/tools/CharacterToolPickaxe.h"
#include "gameplay/tools/ToolContent.h"

namespace gameplaytest {
namespace {

TEST(Content, CharactersToolsAndHudBuildWhatThePartsUse) {
    engine::Runtime rt;
    // A failed ASSERT leaves a test before its closing Clear, so clearing here as well keeps that
    // test's entries out of this one.
    vg::CharacterCatalogue::Clear();
    vg::PlayerSceneContent::Register(rt);
    const auto& all = vg::CharacterCatalogue::GetAllCharacterConfigurations();
    // An ASSERT rather than an EXPECT, because the lines below index entries 0 to 2. They also fix
    // the order: the first swims and cannot fly, the second flies without limit, the third with
    // one.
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
        // Stops the test here if the animation is missing, since the next lines go through it to
        // find the clips by name.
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

TEST(Content, EveryCharacterHasAFaceAndASoftRoundShadow) {
    engine::Runtime rt;
    vg::CharacterCatalogue::Clear();
    vg::PlayerSceneContent::Register(rt);
    for (const auto& c : vg::CharacterCatalogue::GetAllCharacterConfigurations()) {
        SCOPED_TRACE(c->CharacterId());
        engine::Entity* model = rt.Instantiate(c->ModelTemplate());
        ASSERT_NE(model, nullptr);
        engine::Entity* head = model->Find("Head");
        ASSERT_NE(head, nullptr);
        // Two eyes and a mouth on the side the character faces (+z), drawn as the model is.
        for (const char* feature : {"EyeL", "EyeR", "Mouth"}) {
            engine::Entity* e = head->Find(feature);
            ASSERT_NE(e, nullptr) << feature;
            EXPECT_GT(e->GetTransform().LocalPosition().z, 0.2f) << feature;
            const auto& renders = model->GetComponent<vg::PlayerModelRendersHolder>()->Renders();
            // Compares entity addresses, not names, so the face part found under this very head
            // must be in the holder's list of renderers.
            EXPECT_TRUE(
                std::any_of(renders.begin(), renders.end(), [&](auto& r) { return &r->GetEntity() == e; }))
                << feature << " takes no ambient light";
        }
        // The shadow: dark in the middle, fading to nothing before the rim, never a hard square.
        engine::Entity* blob = model->Find("BlobMesh");
        ASSERT_NE(blob, nullptr);
        auto* renderer = blob->GetComponent<engine::MeshRenderer>();
        ASSERT_TRUE(renderer && !renderer->sharedMaterials.empty());
        auto texture = renderer->sharedMaterials[0]->textures["_MainTex"].texture;
        ASSERT_NE(texture, nullptr) << "a plain shadow";
        const int w = texture->Width(), h = texture->Height();
        // Maps 0..1 onto the first to last pixel and rounds down: with a width of 64, u = 0.5
        // reads column 31 and u = 0.25 column 15.
        auto alpha = [&](float u, float v) {
            return texture->GetPixel(int(u * (w - 1)), int(v * (h - 1))).a;
        };
        EXPECT_GT(alpha(0.5f, 0.5f), 100);
        // The four corners, then the middle of one edge on each axis: a shadow that reached the
        // border there would be cut off in a straight line.
        for (auto [u, v] :
             {std::pair{0.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 0.f}, {0.f, 0.5f}})
            EXPECT_EQ(alpha(u, v), 0) << u << ", " << v;
        EXPECT_GT(alpha(0.5f, 0.25f), 0);
        EXPECT_LT(alpha(0.5f, 0.25f), alpha(0.5f, 0.5f)) << "a hard edge";
        // Swapping u and v reads a point just as far from the centre along the other axis. The
        // match is exact, without tolerance, so the picture must be symmetric there.
        EXPECT_EQ(alpha(0.5f, 0.25f), alpha(0.25f, 0.5f)) << "not round";
    }
    vg::CharacterCatalogue::Clear();
}

TEST(Content, EveryEffectHasItsPicture) {
    engine::Runtime rt;
    vg::CharacterCatalogue::Clear();
    vg::PlayerSceneContent::Register(rt);
    std::vector<std::string> templates = {vg::CharacterContent::TrailTemplate,
                                          vg::ToolContent::PickaxeFirstPerson,
                                          vg::ToolContent::PickaxeThirdPerson};
    // Taking the models from the catalogue covers a newly registered character without a change
    // here. This has to come after Register, which fills the catalogue.
    for (const auto& c : vg::CharacterCatalogue::GetAllCharacterConfigurations())
        templates.push_back(c->ModelTemplate());
    // Counts the effects found, because the checks sit inside the inner loop: if no template had a
    // particle system, they would all be skipped and the test would pass without having looked at
    // anything.
    int effects = 0;
    for (const std::string& name : templates) {
        engine::Entity* root = rt.Instantiate(name);
        ASSERT_NE(root, nullptr) << name;
        for (auto* effect : root->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            ++effects;
            SCOPED_TRACE(name + "/" + effect->GetEntity().GetName());
            ASSERT_NE(effect->material, nullptr) << "drawn as plain squares";
            auto texture = effect->material->textures["_MainTex"].texture;
            ASSERT_NE(texture, nullptr);
            // Round, not square: the corners are clear.
            EXPECT_EQ(texture->GetPixel(0, 0).a, 0);
            // Nearly opaque in the middle, on a scale up to 255, so a picture that is clear
            // throughout cannot pass the corner check alone.
            EXPECT_GT(texture->GetPixel(texture->Width() / 2, texture->Height() / 2).a, 200);
            EXPECT_LT(effect->startSize, 0.15f) << "a square the size of the hand";
        }
    }
    EXPECT_GT(effects, 0);
    vg::CharacterCatalogue::Clear();
}

}  // namespace
}  // namespace gameplaytest

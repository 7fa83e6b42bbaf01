// The radio and the TV set placed in the running meadow: each shows its model at its cell, a tap
// on the radio clicks and plays its track as the music until the next tap brings back the
// meadow's own, and taps on the TV light its screen, change its picture and switch it off; the
// house's lamp glows at its own brightness.

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/audio/AudioManager.h"
#include "assets/loading/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/motor/KinematicCharacterMotor.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/player/BlockModelTemplates.h"
#include "tests/live/LiveGame.h"
#include "world/BlockBase.h"
#include "world/BlockBaseList.h"
#include "world/BlockTypes.h"
#include "world/models/AdditiveCustom3DModel.h"
#include "world/models/Radio3DModel.h"
#include "world/models/TV3DModel.h"

namespace live {
namespace {

using engine::Vector2;
using engine::Vector3;
using vg::BlockType;

// The music is playing the clip `name`.
bool MusicPlaying(const std::string& name) {
    vg::AudioManager* audio = vg::AudioManager::Instance();
    engine::AudioSource* music = audio ? audio->BackgroundAudioSource() : nullptr;
    return music && music->IsPlaying() && music->Clip() &&
           music->Clip()->Name().find(name) != std::string::npos;
}

class LiveBlockModels : public LiveGame {
protected:
    // Into the meadow, standing; its theme gains a radio and a TV kind naming the game's models.
    void SetUp() override {
        LiveGame::SetUp();
        controller = WaitForWorld();
        ASSERT_NE(controller, nullptr) << "the meadow never finished loading";
        skills = rt.FindObjectOfType<vg::CharacterSkills>();
        motor = rt.FindObjectOfType<engine::KinematicCharacterMotor>();
        ASSERT_TRUE(skills && motor);
        ASSERT_TRUE(StepUntil(300, [&] { return motor->GroundingStatus().IsStableOnGround; }));
        Run(30);
        std::vector<std::pair<BlockType, std::shared_ptr<vg::BlockBase>>> kinds;
        for (auto [type, name] : {std::pair{BlockType::RadioXEast, vg::BlockModelTemplates::Radio},
                                  std::pair{BlockType::TVXEast, vg::BlockModelTemplates::TV}}) {
            auto kind = std::make_shared<vg::BlockBase>();
            kind->name = name;
            kind->model = name;
            kind->cannotAttachBlocks = true;
            kinds.emplace_back(type, kind);
        }
        AddBlockKinds(kinds);
    }

    // Places the kind on open ground in view and gives the model that appears at its cell.
    vg::Custom3DModel* Place(BlockType type) {
        std::optional<Vector3i> found;
        Aim(*skills, true, [&](const Block& block) {
            const Vector3 c = block.Center();
            const Vector3 feet = motor->TransientPosition();
            if (Block::IsSolid(block.Type()) || std::hypot(c.x - feet.x, c.z - feet.z) < 2.f) return false;
            found = block.Position();
            return true;
        });
        if (!found) {
            ADD_FAILURE() << "no open ground in reach";
            return nullptr;
        }
        return PlaceAt(type, *found);
    }

    // Places the kind at `at` and gives the model that appears at its cell.
    vg::Custom3DModel* PlaceAt(BlockType type, Vector3i at) {
        vg::World& world = *controller->GetWorld();
        cell = at;
        if (!world.Get(cell.x, cell.y, cell.z)
                 .Create(
                     type, [&](Block& b) { cell = b.Position(); }, false)) {
            ADD_FAILURE() << "the block was not placed";
            return nullptr;
        }
        world.RefreshChunkMesh(world.Get(cell.x, cell.y, cell.z));
        vg::Custom3DModel* model = nullptr;
        if (!StepUntil(120, [&] { return (model = vg::Custom3DModel::At(cell.x, cell.y, cell.z)); })) {
            ADD_FAILURE() << "the block shows no model";
            return nullptr;
        }
        const Vector3 centre = world.Get(cell.x, cell.y, cell.z).Center();
        EXPECT_LT(glm::distance(model->GetTransform().Position(), centre), 0.01f)
            << "the model does not stand at its block's centre";
        return model;
    }

    // A tap on the model's cell, as the player would aim it.
    void TapModel() {
        Run(45);
        std::optional<Vector2> target;
        for (bool creation : {false, true})
            if (!target)
                target = Aim(*skills, creation, [&](const Block& block) { return block.Position() == cell; });
        ASSERT_TRUE(target) << "the model is not in view";
        Tap(*target);
    }

    vg::VoxelWorldController* controller = nullptr;
    vg::CharacterSkills* skills = nullptr;
    engine::KinematicCharacterMotor* motor = nullptr;
    Vector3i cell{};
};

TEST_F(LiveBlockModels, ATapOnARadioPlaysItsTrackWithItsAerialUpAndTheNextBringsBackTheMeadowsMusic) {
    auto* radio = dynamic_cast<vg::Radio3DModel*>(Place(BlockType::RadioXEast));
    ASSERT_NE(radio, nullptr) << "the radio block has no radio model";
    ASSERT_FALSE(radio->_bgm.empty()) << "the radio has no track";
    engine::Entity* rod = radio->GetEntity().Find("Aerial");
    ASSERT_NE(rod, nullptr);
    auto upright = [&] { return glm::dot(rod->GetTransform().Up(), Vector3(0, 1, 0)); };
    EXPECT_LT(upright(), 0.5f) << "the aerial of a radio that is off stands up";
    ASSERT_TRUE(StepUntil(600, [] { return MusicPlaying("Music_Meadow"); })) << "the meadow plays no music";

    TapModel();
    bool clicked = false;
    EXPECT_TRUE(StepUntil(
        600,
        [&] {
            vg::AudioManager* audio = vg::AudioManager::Instance();
            engine::AudioSource* music = audio ? audio->BackgroundAudioSource() : nullptr;
            return music && music->IsPlaying() && music->Clip() == radio->_bgm[0] && clicked;
        },
        [&] { clicked = clicked || EffectPlaying(vg::BlockModelTemplates::ButtonSound); }))
        << "the radio's track did not take over the music (clicked: " << clicked << ")";
    EXPECT_EQ(radio->CurrentBGM(), 0);
    EXPECT_GT(upright(), 0.95f) << "the aerial did not stand up while the radio plays";

    TapModel();
    EXPECT_TRUE(StepUntil(600, [] { return MusicPlaying("Music_Meadow"); }))
        << "switched off, the radio did not bring back the meadow's music";
    EXPECT_EQ(radio->CurrentBGM(), -1);
    Run(30);
    EXPECT_LT(upright(), 0.5f) << "the aerial stayed up with the radio off";
}

TEST_F(LiveBlockModels, TapsOnATvLightItsScreenChangeItsPictureAndSwitchItOff) {
    auto* tv = dynamic_cast<vg::TV3DModel*>(Place(BlockType::TVXEast));
    ASSERT_NE(tv, nullptr) << "the TV block has no TV model";
    engine::Entity& set = tv->GetEntity();
    engine::Entity* glow = set.Find("Glow");
    engine::Entity* first = set.Find("Channel1");
    engine::Entity* second = set.Find("Channel2");
    ASSERT_TRUE(glow && first && second);
    auto showing = [&](bool lit, bool one, bool two) {
        return glow->ActiveSelf() == lit && first->ActiveSelf() == one && second->ActiveSelf() == two;
    };
    EXPECT_TRUE(showing(false, false, false)) << "the TV is lit as placed";

    struct Step {
        bool lit, one, two;
        const char* what;
    };
    for (const Step& step : {Step{true, true, false, "the first tap did not switch on the first channel"},
                             Step{true, false, true, "the second tap did not change to the second channel"},
                             Step{false, false, false, "the third tap did not switch the TV off"}}) {
        TapModel();
        bool clicked = false;
        EXPECT_TRUE(StepUntil(
            60, [&] { return showing(step.lit, step.one, step.two); },
            [&] { clicked = clicked || EffectPlaying(vg::BlockModelTemplates::ButtonSound); }))
            << step.what;
        // A channel change clicks; switching off is silent.
        if (step.lit) {
            EXPECT_TRUE(clicked || EffectPlaying(vg::BlockModelTemplates::ButtonSound)) << step.what;
        }
    }
    EXPECT_FALSE(tv->IsOn());
}

// Every model the meadow's theme names in its block list is a template the running game builds,
// into a model that can stand in for its block.
TEST_F(LiveBlockModels, EveryModelTheMeadowsThemeNamesIsATemplateOfTheGame) {
    std::shared_ptr<vg::BlockBaseList> blocks;
    try {
        blocks = vg::Resources::Load<vg::BlockBaseList>("GreenHillsBlocks.json");
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    ASSERT_TRUE(blocks) << "the meadow's theme has no block list";
    std::vector<std::string> missing;
    int models = 0;
    for (const vg::BlockBaseListItem& item : blocks->list) {
        if (!item.blockBase || item.blockBase->Model().empty()) continue;
        ++models;
        engine::Entity* copy =
            rt.HasTemplate(item.blockBase->Model()) ? rt.Instantiate(item.blockBase->Model()) : nullptr;
        if (!copy || !copy->GetComponent<vg::Custom3DModel>()) missing.push_back(item.blockBase->Model());
        if (copy) rt.Destroy(copy);
    }
    EXPECT_GT(models, 0) << "the theme names no models";
    EXPECT_EQ(missing, std::vector<std::string>{}) << "models the game cannot build";
}

// The house's lamp glows in a warm shell that keeps its own material values: the block light that
// dims a radio in the house's far corner is never applied to it.
TEST_F(LiveBlockModels, TheHouseLampsGlowKeepsItsBrightnessWhereALitModelDims) {
    vg::World& world = *controller->GetWorld();
    std::optional<Vector3i> lamp;
    for (int y = 0; y < world.WorldVisibleSizeY() && !lamp; ++y)
        for (int z = 0; z < world.WorldVisibleSizeZ() && !lamp; ++z)
            for (int x = 0; x < world.WorldVisibleSizeX() && !lamp; ++x)
                if (world.Get(x, y, z).Type() == BlockType::Lamp) lamp = Vector3i{x, y, z};
    ASSERT_TRUE(lamp) << "the meadow has no lamp";
    auto* glow = dynamic_cast<vg::AdditiveCustom3DModel*>(vg::Custom3DModel::At(lamp->x, lamp->y, lamp->z));
    ASSERT_NE(glow, nullptr) << "the lamp shows no glow that keeps its own light";
    auto* shell = glow->GetEntity().GetComponentInChildren<engine::MeshRenderer>();
    ASSERT_TRUE(shell && !shell->sharedMaterials.empty());
    const std::shared_ptr<engine::Material> material = shell->sharedMaterials[0];
    EXPECT_LT(glm::distance(glow->GetTransform().Position(), world.Get(lamp->x, lamp->y, lamp->z).Center()),
              0.01f);

    // A radio on the floor in the corner farthest from the lamp, under the roof: the block light
    // dims it there.
    auto* radio = PlaceAt(BlockType::RadioXEast, {lamp->x - 3, lamp->y - 3, lamp->z - 3});
    ASSERT_NE(radio, nullptr);
    ASSERT_TRUE(WaitForChunks(rt));
    Run(10);
    EXPECT_GT(radio->LightFactor(), 0.f);
    EXPECT_LT(radio->LightFactor(), 0.8f) << "the corner is not dim";
    EXPECT_EQ(shell->sharedMaterials[0], material) << "the glow's material was replaced";
    EXPECT_FLOAT_EQ(material->GetFloat("_AmbientLight", 0), 1.f) << "the glow was dimmed";
    EXPECT_LT(glow->LightFactor(), 0.f) << "the block light was applied to the glow";
}

}  // namespace
}  // namespace live

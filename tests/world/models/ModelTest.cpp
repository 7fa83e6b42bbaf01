/*
 * Checks block models from placement to removal: a block type is written into the world, the chunk
 * rebuild brings up a pooled model for it, and the test reads that model's transform, light,
 * animation, sound or music. Writing air and rebuilding again sends the model back to the pool.
 * The radio and TV tests drive their models through PlayInteraction, one call per tap, and compare
 * the state after each tap.
 */
#include "ModelTestSupport.h"

namespace worldtest {
namespace {

using engine::Vector3;

TEST_F(ModelWorld, APlacedModelStandsAtTheBlockCentreAndGoesBackToThePoolWithIt) {
    auto* table = Place<vg::Custom3DModel>(2, 3, 4, BlockType::TableXEast);
    ASSERT_NE(table, nullptr);
    // The block's corner is (2, 3, 4), so its centre lies half a unit further along each axis.
    EXPECT_EQ(table->GetTransform().Position(), Vector3(2.5f, 3.5f, 4.5f));
    EXPECT_EQ(table->Type, BlockType::TableXEast);
    rt.Step(1 / 30.f);
    // Block picking knows models by name and tag.
    EXPECT_EQ(table->GetEntity().GetName().find("(Clone)"), std::string::npos);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test and the name may carry any suffix.
    EXPECT_EQ(table->GetEntity().GetName().rfind("Table", 0), 0u);
    EXPECT_EQ(table->GetEntity().tag, "Custom3DModel");
    EXPECT_EQ(table->_model->tag, "Custom3DModel");

    world->Get(2, 3, 4).SetType(BlockType::Air);
    Rebuild();
    // The pooled entity is switched off rather than destroyed, which is why the old pointer can
    // still be read here; only the lookup by cell forgets it.
    EXPECT_FALSE(table->GetEntity().ActiveSelf());
    EXPECT_EQ(vg::Custom3DModel::At(2, 3, 4), nullptr);
}

TEST_F(ModelWorld, EachModelIsLitByItsOwnCellsWithoutTouchingTheSharedMaterial) {
    auto* lit = Place<vg::Custom3DModel>(1, 3, 1, BlockType::TableXEast);
    auto* dark = Place<vg::Custom3DModel>(5, 3, 5, BlockType::TableXEast);
    ASSERT_TRUE(lit && dark);
    // Only one table gets the bright cell: 255 / 255 gives 1, while the other keeps the
    // surrounding 60 / 255.
    world->Get(1, 5, 1).SetLight(255);  // two above the first table (its bounds reach its top)
    Rebuild();
    ASSERT_EQ(lit->Materials().size(), 1u);
    EXPECT_FLOAT_EQ(lit->Materials()[0]->GetFloat("_AmbientLight"), 1.f);
    EXPECT_FLOAT_EQ(dark->Materials()[0]->GetFloat("_AmbientLight"), 60 / 255.f);
    EXPECT_NE(lit->Materials()[0], modelMaterial);
    // Both tables were built from this one material, so a light value written to it would show on
    // both of them.
    EXPECT_FALSE(modelMaterial->HasFloat("_AmbientLight"));
}

TEST_F(ModelWorld, AGlowingModelKeepsItsOwnLight) {
    auto* glow = Place<vg::AdditiveCustom3DModel>(2, 2, 2, BlockType::Vase1X);
    ASSERT_NE(glow, nullptr);
    auto* renderer = glow->GetEntity().GetComponent<engine::MeshRenderer>();
    EXPECT_FLOAT_EQ(renderer->sharedMaterials[0]->GetFloat("_AmbientLight"), 0.7f);
    // The factor stays at -1 and the material keeps the 0.7 its template gave it, although the
    // cells around it are lit at 60.
    EXPECT_EQ(glow->LightFactor(), -1.f);
}

TEST_F(ModelWorld, AModelReachingOneBlockUpTakesItsLightFromTwoAbove) {
    struct Case {
        Vector3i cell;
        int light;
        float factor;
    };
    // Door at (3, 2, 3) filling (3, 3, 3).
    const Case cases[] = {
        {{3, 4, 3}, 204, 204 / 255.f},  // two above its own cell
        {{3, 3, 3}, 255, 60 / 255.f},   // its own fill cell is not read
        {{3, 1, 3}, 153, 153 / 255.f},  // below
        {{4, 2, 3}, 102, 102 / 255.f},  // beside
    };
    // Each round lights one cell more brightly than the 60 everywhere else, so the factor tells
    // whether that cell was read: 204 above gives 0.8, while 255 in the fill cell still gives 60 /
    // 255.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.light);
        auto* door = Place<vg::DoorModel>(3, 2, 3, BlockType::DoorXEast);
        ASSERT_NE(door, nullptr);
        // Filling with air also overwrites the door and its fill cell, so both types are written
        // again before the light is set.
        world->Fill(BlockType::Air, 60);
        world->Get(3, 2, 3).SetType(BlockType::DoorXEast);
        world->Get(3, 3, 3).SetType(BlockType::ModelFill);
        world->Get(c.cell.x, c.cell.y, c.cell.z).SetLight(c.light);
        // The light is refreshed directly instead of through Rebuild, whose relighting could
        // replace the value set by hand.
        world->Get(3, 2, 3).Set3DModelLight();
        EXPECT_FLOAT_EQ(door->LightFactor(), c.factor);
        // Sends the door back to the pool, so the next round places it afresh.
        world->Get(3, 2, 3).SetType(BlockType::Air);
        Rebuild();
    }
}

TEST_F(ModelWorld, ARadioCyclesOffTrackOneTrackTwoOffFlippingWhenItTurnsOnAndOff) {
    // Gives the radio something to fall back to: after the last track, the next music must be the
    // map's own again.
    audioManager->SetDefaultMapBackgroundMusic(mapMusic);
    auto* radio = Place<vg::Radio3DModel>(2, 2, 2, BlockType::RadioXEast);
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->CurrentBGM(), -1);
    EXPECT_EQ(radio->CurrentState, vg::ModelState::First);

    struct Step {
        int track;
        vg::ModelState state;
        const char* playing;
        std::shared_ptr<engine::AudioClip> music;
    };
    // The state changes only when the radio goes on or off, so moving from track 0 to track 1
    // stays in Second, with "close" still the playing clip.
    const Step steps[] = {{0, vg::ModelState::Second, "close", track1},
                          {1, vg::ModelState::Second, "close", track2},
                          {-1, vg::ModelState::First, "open", mapMusic}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.track);
        // Silences the click of the previous tap, so the check below can only be met by a new one.
        soundManager->StopAllSFX();
        radio->PlayInteraction();
        EXPECT_EQ(radio->CurrentBGM(), s.track);
        EXPECT_EQ(radio->CurrentState, s.state);
        EXPECT_TRUE(radio->_modelAnimation->IsPlaying(s.playing));
        EXPECT_EQ(audioManager->NextBackgroundMusic(), s.music);
        EXPECT_TRUE(EffectPlayed(click));
        rt.Step(1 / 30.f);
    }
}

TEST_F(ModelWorld, APooledRadioComesBackSwitchedOff) {
    auto* radio = Place<vg::Radio3DModel>(2, 2, 2, BlockType::RadioXEast);
    ASSERT_NE(radio, nullptr);
    radio->PlayInteraction();
    ASSERT_EQ(radio->CurrentBGM(), 0);
    // The radio is put away while track 0 is selected, so whatever it fails to reset would show up
    // in the next placement.
    world->Get(2, 2, 2).SetType(BlockType::Air);
    Rebuild();
    auto* again = Place<vg::Radio3DModel>(4, 2, 4, BlockType::RadioXEast);
    ASSERT_EQ(again, radio);  // the same pooled copy
    EXPECT_EQ(again->CurrentBGM(), -1);
    EXPECT_EQ(again->CurrentState, vg::ModelState::First);
    EXPECT_FALSE(again->_modelAnimation->IsPlaying());
}

// With two channels the taps run from -1 to 0, to 1 and back to -1, so the third tap switches the
// set off.
TEST_F(ModelWorld, ATvSwitchesOnThroughItsChannelsAndOffAgain) {
    auto* tv = Place<vg::TV3DModel>(2, 2, 2, BlockType::TVXEast);
    ASSERT_NE(tv, nullptr);
    engine::ClipPlayer& anim = *tv->_modelAnimation;

    tv->PlayInteraction();
    EXPECT_TRUE(tv->IsOn());
    EXPECT_EQ(tv->CurrentChannel(), 0);
    EXPECT_TRUE(anim.IsPlaying("on"));
    // The switch-on clip and the channel clip play side by side; a change of channel replaces only
    // the latter.
    EXPECT_TRUE(anim.IsPlaying("ch1"));
    EXPECT_TRUE(EffectPlayed(zap));

    soundManager->StopAllSFX();
    tv->PlayInteraction();
    EXPECT_EQ(tv->CurrentChannel(), 1);
    EXPECT_FALSE(anim.IsPlaying("ch1"));
    EXPECT_TRUE(anim.IsPlaying("ch2"));
    EXPECT_TRUE(EffectPlayed(zap));

    // Without this, the zap of the second tap could still be playing and the check that switching
    // off is silent would mean nothing.
    soundManager->StopAllSFX();
    tv->PlayInteraction();
    EXPECT_FALSE(tv->IsOn());
    EXPECT_EQ(tv->CurrentChannel(), -1);
    EXPECT_TRUE(anim.IsPlaying("off"));
    EXPECT_FALSE(anim.IsPlaying("ch2"));
    EXPECT_FALSE(EffectPlayed(zap));
    EXPECT_EQ(tv->CurrentState, vg::ModelState::First);
}

TEST_F(ModelWorld, ATvWithoutChannelsFlipsOnAndOffInOneTapAndStaysOff) {
    auto* tv = Place<vg::TV3DModel>(2, 2, 2, BlockType::TVXWest);
    ASSERT_NE(tv, nullptr);
    tv->PlayInteraction();
    EXPECT_FALSE(tv->IsOn());
    EXPECT_EQ(tv->CurrentChannel(), -1);
    EXPECT_EQ(tv->CurrentState, vg::ModelState::First);
    EXPECT_TRUE(tv->_modelAnimation->IsPlaying("open"));  // flipped twice: back to the first state
    EXPECT_FALSE(tv->_modelAnimation->IsPlaying("on"));
}

TEST_F(ModelWorld, ModelsWithoutManagersOrClipsStaySilent) {
    auto* radio = Place<vg::Radio3DModel>(2, 2, 2, BlockType::RadioXEast);
    ASSERT_NE(radio, nullptr);
    // This entity carries the listener and both audio managers, so the audioManager and
    // soundManager pointers must not be used after this line.
    rt.DestroyImmediate(&soundManager->GetEntity());
    radio->_sound = nullptr;
    radio->PlayInteraction();
    // The track still advances from -1 to 0, so the radio's state does not depend on anything
    // being audible.
    EXPECT_EQ(radio->CurrentBGM(), 0);
}

}  // namespace
}  // namespace worldtest

/*
 * Registers one entity template per model, maps block types to those templates, starts the pool
 * and installs the pooled models, then builds a one-chunk world for the tests. Place and Rebuild
 * are the route from a block type to a live model: they write the cell, refresh the chunk mesh and
 * wait for the light. The order in SetUp matters, since templates and block types are in place
 * before the pool starts and the pool is ready before any chunk is built.
 */
#pragma once
// A world with a pool of block models (a table, a door, a radio and two TV sets), the audio
// managers and their sounds.

#include <memory>

#include "assets/audio/AudioManager.h"
#include "assets/audio/SoundManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "tests/world/WorldTestSupport.h"
#include "ui/pooling/DynamicObjectPool.h"
#include "world/PooledBlockModels.h"
#include "world/WorldHooks.h"
#include "world/models/AdditiveCustom3DModel.h"
#include "world/models/Custom3DModel.h"
#include "world/models/DoorModel.h"
#include "world/models/Radio3DModel.h"
#include "world/models/TV3DModel.h"

namespace worldtest {

// Every call makes a separate clip. The tests compare clips by pointer, so two clips of the same
// name would still count as different.
inline std::shared_ptr<engine::AudioClip> Sound(const std::string& name) {
    return std::make_shared<engine::AudioClip>(name, std::vector<float>(2000, 0.1f), 1, 1000);
}

class ModelWorld : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::AudioMixer::Instance().Install(rt);
        auto* audio = engine::Entity::Create("Audio");
        audio->AddComponent<engine::AudioListener>();
        audioManager = audio->AddComponent<vg::AudioManager>();
        soundManager = audio->AddComponent<vg::SoundManager>();

        modelMaterial = std::make_shared<engine::Material>("Model/Lit");
        // The templates capture the fixture and read its sounds and material when they run, so
        // those members must be set by then. Here the renderer sits on a child entity and _model
        // points to that child, unlike the door, whose _model is the root itself.
        rt.RegisterTemplate("Table", [this](engine::Entity& root) {
            auto* model = root.AddComponent<vg::Custom3DModel>();
            auto* mesh = engine::Entity::Create("Mesh", &root);
            mesh->AddComponent<engine::MeshRenderer>()->sharedMaterials = {modelMaterial};
            model->_model = mesh;
        });
        rt.RegisterTemplate("Door", [this](engine::Entity& root) {
            root.AddComponent<vg::DoorModel>()->_model = &root;
            root.AddComponent<engine::MeshRenderer>()->sharedMaterials = {modelMaterial};
        });
        rt.RegisterTemplate("Glow", [](engine::Entity& root) {
            auto* model = root.AddComponent<vg::AdditiveCustom3DModel>();
            model->_model = &root;
            auto material = std::make_shared<engine::Material>("Model/Lit");
            // This template creates its own material with a preset light, so a test can tell
            // whether the model's lighting overwrote it.
            material->SetFloat("_AmbientLight", 0.7f);
            root.AddComponent<engine::MeshRenderer>()->sharedMaterials = {material};
        });
        rt.RegisterTemplate("Radio", [this](engine::Entity& root) {
            auto* radio = root.AddComponent<vg::Radio3DModel>();
            // The clip names must match what the model plays: "close" goes with the second state
            // and "open" with the first.
            radio->_modelAnimation = Player(root, {"open", "close"});
            radio->_sound = click;
            radio->_bgm = {track1, track2};
        });
        rt.RegisterTemplate("TV", [this](engine::Entity& root) {
            auto* tv = root.AddComponent<vg::TV3DModel>();
            tv->_modelAnimation = Player(root, {"open", "close", "on", "off", "ch1", "ch2"});
            tv->_turnOnAnimation = "on";
            tv->_turnOffAnimation = "off";
            // The number of entries here sets how many taps the TV stays on: two channels make the
            // third tap switch it off.
            tv->_channelAnimation = {"ch1", "ch2"};
            tv->_changeChannelSound = zap;
        });
        // A set without channel clips or a channel sound, for the case where there is nothing to
        // show once it is on.
        rt.RegisterTemplate("BlankTV", [](engine::Entity& root) {
            auto* tv = root.AddComponent<vg::TV3DModel>();
            tv->_modelAnimation = Player(root, {"open", "close", "on", "off"});
            tv->_turnOnAnimation = "on";
            tv->_turnOffAnimation = "off";
        });

        auto list = TestTheme();
        // The model name must equal a registered template name. The fill lists offsets from the
        // block's own cell, so the door's {0, 1, 0} placed at (3, 2, 3) also occupies (3, 3, 3).
        auto add = [&](BlockType type, const char* model, std::vector<Vector3i> fill = {}) {
            auto base = Base(model);
            base->model = model;
            base->modelFill = std::move(fill);
            list.list.push_back({"", type, base, ""});
        };
        add(BlockType::TableXEast, "Table");
        add(BlockType::DoorXEast, "Door", {{0, 1, 0}});
        add(BlockType::RadioXEast, "Radio");
        add(BlockType::Vase1X, "Glow");
        add(BlockType::TVXEast, "TV");
        add(BlockType::TVXWest, "BlankTV");
        vg::BlockTypes::Init(list);

        engine::Entity::Create("Pool")->AddComponent<vg::DynamicObjectPool>();
        rt.Step(1 / 30.f);
        rt.Step(1 / 30.f);  // the pool sets itself up a frame after it starts
        // Installed only after the two steps above, when the pool has set itself up, and before
        // the chunk is added.
        vg::PooledBlockModels::Install();

        // Sky light 60, so the relight after a model spawns leaves every open cell at 60.
        MakeWorld({1, 1, 1}, 60);
        world->Fill(BlockType::Air, 60);
        chunk = &AddChunkObject(0, 0, 0);
    }
    void TearDown() override {
        // The hooks are static and would otherwise carry over into the next test, so they are
        // emptied before the world goes away.
        vg::WorldHooks::Get() = {};
        WorldFixture::TearDown();
    }

    static engine::ClipPlayer* Player(engine::Entity& root, std::initializer_list<const char*> clips) {
        auto* player = root.AddComponent<engine::ClipPlayer>();
        // With automatic play off, any clip found playing was started by the model itself; the
        // pooled radio test relies on this when it expects nothing to play.
        player->playAutomatically = false;
        for (const char* name : clips)
            player->AddClip(std::make_shared<engine::AnimationClip>(name, 1.f), name);
        return player;
    }

    // Puts a model block into the world and rebuilds its chunk, as a placed block would be.
    template <class T>
    T* Place(int x, int y, int z, BlockType type) {
        // The type alone creates nothing; the model appears during the rebuild and is then looked
        // up by its cell. The result is null when no model stands there or it is not a T. That
        // only records a failure and the test runs on, so callers must check the pointer before
        // using it.
        world->Get(x, y, z).SetType(type);
        Rebuild();
        auto* model = dynamic_cast<T*>(vg::Custom3DModel::At(x, y, z));
        EXPECT_NE(model, nullptr);
        return model;
    }
    void Rebuild() {
        // Used both to bring models up and to put them away. Waiting for the lighting afterwards
        // means light read by a test is settled, not half updated.
        world->GetChunk(0, 0, 0)->RefreshChunkMesh();
        world->WaitForLighting();
    }

    // Whether the clip was handed to one of the sound manager's channels.
    bool EffectPlayed(const std::shared_ptr<engine::AudioClip>& clip) const {
        // A channel counts only while it is playing, so stopping all effects between two taps is
        // enough to tell a new sound from an old one.
        for (auto* channel : soundManager->Channels())
            if (channel->Clip() == clip && channel->IsPlaying()) return true;
        return false;
    }

    // Initialised with the fixture object, before SetUp runs, so the templates can hand them out.
    std::shared_ptr<engine::AudioClip> click = Sound("click"), zap = Sound("zap"), track1 = Sound("track1"),
                                       track2 = Sound("track2"), mapMusic = Sound("map");
    // Shared by the table and door templates; the light test checks that no per-model value ends
    // up in it.
    std::shared_ptr<engine::Material> modelMaterial;
    // These pointers are borrowed: the components belong to their entities, not to the fixture.
    vg::AudioManager* audioManager = nullptr;
    vg::SoundManager* soundManager = nullptr;
    vg::ChunkObject* chunk = nullptr;
};

}  // namespace worldtest

#pragma once
// The real game for live checks: the start-up scene, the shell and the player scene as the
// executable registers them, entered into the meadow, stepped frame by frame and touched
// through scripted input.

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/audio/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "gameplay/skills/CharacterSkills.h"
#include "tests/support/GameFixture.h"
#include "vocabulary/Vector3i.h"
#include "world/Block.h"
#include "world/BlockBaseList.h"
#include "world/BlockTypes.h"
#include "world/World.h"

namespace live {

using vg::Block;
using vg::Vector3i;

// Neither solid nor water (air, or the ground's height marker).
inline bool Open(const Block& b) {
    return !b.IsSolid() && !b.IsWater();
}

// The height of the ground (the first open cell above solid ground) of a column; -1 when none.
inline int GroundHeight(const vg::World& world, int x, int z) {
    for (int y = world.WorldVisibleSizeY() - 2; y > 0; --y)
        if (world.Get(x, y, z).IsSolid()) return y + 1;
    return -1;
}

// The centre of a flat, dry 3 x 3 patch of ground with room above it, searched outwards from
// `near`, away from the cells in `avoid`.
inline std::optional<Vector3i> FlatGround(const vg::World& world, Vector3i near,
                                          const std::vector<Vector3i>& avoid) {
    for (int r = 2; r < 40; ++r)
        for (int dx = -r; dx <= r; ++dx)
            for (int dz = -r; dz <= r; ++dz) {
                const int x = near.x + dx, z = near.z + dz;
                if (x < 3 || z < 3 || x >= world.WorldVisibleSizeX() - 3 ||
                    z >= world.WorldVisibleSizeZ() - 3)
                    continue;
                const int h = GroundHeight(world, x, z);
                if (h < 1 || h + 5 >= world.WorldVisibleSizeY()) continue;
                bool flat = true;
                for (int ax = -1; ax <= 1 && flat; ++ax)
                    for (int az = -1; az <= 1 && flat; ++az) {
                        flat = GroundHeight(world, x + ax, z + az) == h;
                        for (int y = h; y < h + 5 && flat; ++y) flat = Open(world.Get(x + ax, y, z + az));
                    }
                for (const Vector3i& other : avoid)
                    flat = flat && std::abs(other.x - x) + std::abs(other.z - z) > 8;
                if (flat) return Vector3i{x, h, z};
            }
    return std::nullopt;
}
// A sound-effect channel is playing the clip `name`.
inline bool EffectPlaying(const std::string& name) {
    vg::SoundManager* sounds = vg::SoundManager::Instance();
    if (!sounds) return false;
    return std::any_of(sounds->Channels().begin(), sounds->Channels().end(), [&](engine::AudioSource* s) {
        return s && s->IsPlaying() && s->Clip() && s->Clip()->Name().find(name) != std::string::npos;
    });
}

// The world's block table with `kinds` added (the meadow's theme names no model kinds), every
// kind it has kept.
inline void AddBlockKinds(const std::vector<std::pair<vg::BlockType, std::shared_ptr<vg::BlockBase>>>& kinds) {
    vg::BlockBaseList theme;
    for (int t = 0; t < 256; ++t)
        if (const vg::BlockBase* base = vg::BlockTypes::Find(vg::BlockType(t)))
            theme.list.push_back({"", vg::BlockType(t), std::make_shared<vg::BlockBase>(*base), ""});
    for (const auto& [type, kind] : kinds) theme.list.push_back({"", type, kind, ""});
    vg::BlockTypes::Init(theme, vg::BlockBase::DestroyParticleMaterial());
}

// The game is started into the meadow for every test, on its own runtime.
class LiveGame : public vgtest::GameFixture<> {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Start(rt, "meadow");
    }
    void TearDown() override {
        Stop(rt);
        GameFixture::TearDown();
    }

    vg::VoxelWorldController* WaitForWorld() { return GameFixture::WaitForWorld(rt); }
    // Steps (calling `each` before every frame) until `done` holds, at most `frames` frames.
    bool StepUntil(int frames, const std::function<bool()>& done, const std::function<void()>& each = {}) {
        return GameFixture::StepUntil(rt, frames, done, each);
    }
    void Run(int frames) { GameFixture::Run(rt, frames); }
    void Tap(engine::Vector2 at) { GameFixture::Tap(rt, at); }
    // The first screen point over the lower middle of the view whose ray picks a block that
    // `wanted` accepts.
    std::optional<engine::Vector2> Aim(vg::CharacterSkills& skills, bool creation,
                                       const std::function<bool(const Block&)>& wanted) {
        for (float y = 340; y >= 150; y -= 10)  // below the block panel
            for (float x : {640.f, 600.f, 680.f, 560.f, 720.f}) {
                engine::RaycastHit hit;
                Block block = skills.GetBlock(hit, {x, y}, creation, creation);
                if (block.GetChunk() && wanted(block)) return engine::Vector2(x, y);
            }
        return std::nullopt;
    }

    engine::Runtime rt;
};

}  // namespace live

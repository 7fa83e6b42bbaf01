/*
 * Extends the gameplay world with a recorder on the message bus and with helpers that make tools,
 * fill and count boxes of cells, and wait for light. A test usually fills some cells, makes a
 * tool, runs frames, and then compares the cells with what the recorder received.
 */
#pragma once
// A small real world with the skills and the player's motor, for the drill, the TNT and the
// multi-block builder.

#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "BlockBusRecorder.h"
#include "GameplayWorldFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/marker/CubeSelectionSign.h"
#include "gameplay/motor/AddImpact.h"
#include "gameplay/motor/MotorInterface.h"
#include "gameplay/player/PlayerTrigger.h"
#include "gameplay/skills/OnBlockCreatedMessage.h"
#include "gameplay/skills/OnBlockDestroyedMessage.h"
#include "gameplay/tools/CharacterToolDrill.h"
#include "gameplay/tools/CharacterToolMultiBlock.h"
#include "gameplay/tools/CharacterToolTNT.h"
#include "gameplay/tools/MultiBlockToolAreaController.h"
#include "gameplay/tools/ToolTwoStepController.h"
#include "tests/support/StepUntil.h"
#include "ui/pooling/DynamicObjectPool.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace gameplaytest {

using Counts = std::map<BlockType, int>;
using MBState = vg::CharacterToolMultiBlock::MultiBlockState;

using BlockBus = BlockBusRecorder;

class BlockTools : public GameplayWorld {
protected:
    void SetUp() override {
        GameplayWorld::SetUp();
        bus = engine::Entity::Create("Bus")->AddComponent<BlockBus>();
    }
    // Undoes SetUp in reverse: the recorder and the tools go first, while the world they were made
    // in still stands.
    void TearDown() override {
        rt.DestroyImmediate(&bus->GetEntity());
        for (auto* e : extra) rt.DestroyImmediate(e);
        GameplayWorld::TearDown();
    }

    // A tool of type T on its own entity, set up with the camera as its view.
    template <class T>
    T* MakeTool(const char* name) {
        engine::Entity* e = engine::Entity::Create(name);
        extra.push_back(e);
        auto* tool = e->AddComponent<T>();
        // Only the view is supplied. The other six arguments are null, so a tool tested here has
        // to manage without them.
        tool->Setup(nullptr, nullptr, nullptr, nullptr, &cameraEntity->GetTransform(), nullptr, nullptr);
        return tool;
    }
    // Both corners are included: from (0, 0, 0) to (1, 2, 0) sets 2 * 3 * 1 = 6 cells. If from
    // exceeds to on one axis, nothing is set.
    void Fill(Vector3i from, Vector3i to, BlockType type) {
        for (int x = from.x; x <= to.x; ++x)
            for (int y = from.y; y <= to.y; ++y)
                for (int z = from.z; z <= to.z; ++z) Set(x, y, z, type);
    }
    int Count(Vector3i from, Vector3i to, BlockType type) const {
        int n = 0;
        for (int x = from.x; x <= to.x; ++x)
            for (int y = from.y; y <= to.y; ++y)
                for (int z = from.z; z <= to.z; ++z) n += At(x, y, z) == type;
        return n;
    }
    // Cells neither solid nor water (air, or air the relight marked open to the sky).
    int CountOpen(Vector3i from, Vector3i to) const {
        int n = 0;
        for (int x = from.x; x <= to.x; ++x)
            for (int y = from.y; y <= to.y; ++y)
                for (int z = from.z; z <= to.z; ++z) {
                    const Block b = world->Get(x, y, z);
                    n += !b.IsSolid() && !b.IsWater();
                }
        return n;
    }
    // Frames run on both sides of the wait: the first ones let block changes take effect, the last
    // two let the world go on with the finished light.
    void RunUntilLit(int steps) {
        Run(steps);
        world->WaitForLighting();
        Run(2);
    }

    BlockBus* bus = nullptr;
    // Entities that TearDown destroys. A test that destroys one itself must also take it off this
    // list, or TearDown would be handed a stale pointer.
    std::vector<engine::Entity*> extra;
};

}  // namespace gameplaytest

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/ITriggerListener.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace engine::test {
namespace {

using Log = std::vector<std::string>;

// Writes "<own entity> enter|stay|exit <other entity>" lines.
class Recorder : public Component, public ITriggerListener {
public:
    Log* log = nullptr;
    bool recordStay = false;
    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        Write("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override {
        if (recordStay) Write("stay", other);
    }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }

private:
    void Write(const char* what, Collider& other) {
        log->push_back(GetEntity().GetName() + " " + what + " " + other.GetEntity().GetName());
    }
};

// Outlives the runtime: tearing the runtime down still ends pairs, and their exits are written here.
struct LogHolder {
    Log log;
};

struct TriggerWorld : LogHolder, PhysicsTestWorld {
    SphereCollider* zone = nullptr;
    BoxCollider* mover = nullptr;
    Recorder* zoneEar = nullptr;
    Recorder* moverEar = nullptr;

    TriggerWorld() {
        zone = Sphere("zone", Vector3(0), 1, true);
        mover = Box("mover", Vector3(5, 0, 0));
        zoneEar = zone->GetEntity().AddComponent<Recorder>();
        moverEar = mover->GetEntity().AddComponent<Recorder>();
        zoneEar->log = moverEar->log = &log;
    }
    void MoveIn() { mover->GetTransform().SetPosition(Vector3(1, 0, 0)); }
    void MoveOut() { mover->GetTransform().SetPosition(Vector3(5, 0, 0)); }
    Log Take() { return std::exchange(log, {}); }
};

TEST(Triggers, EnterOnceStayWhileInsideExitOnce) {
    TriggerWorld w;
    w.zoneEar->recordStay = true;
    w.FixedStep();
    EXPECT_TRUE(w.Take().empty());

    w.MoveIn();
    w.FixedStep();
    EXPECT_EQ(w.Take(), (Log{"zone enter mover", "mover enter zone"}));
    w.FixedStep();
    w.FixedStep();
    EXPECT_EQ(w.Take(), (Log{"zone stay mover", "zone stay mover"}));

    w.MoveOut();
    w.FixedStep();
    EXPECT_EQ(w.Take(), (Log{"zone exit mover", "mover exit zone"}));
    w.FixedStep();
    EXPECT_TRUE(w.Take().empty());

    // A frame without a fixed step hears nothing even when the mover passes through.
    w.MoveIn();
    w.rt.Step(0.001f);
    w.MoveOut();
    w.rt.Step(0.001f);
    EXPECT_TRUE(w.Take().empty());
}

struct EndCase {
    const char* what;
    std::function<void(TriggerWorld&)> end;
    Log expected;  // what the end itself produces, through the next fixed step
    bool canComeBack;
    std::function<void(TriggerWorld&)> back;
};

TEST(Triggers, PairEndsWhenAColliderGoesAway) {
    const EndCase cases[] = {
        {"zone collider disabled",
         [](TriggerWorld& w) { w.zone->SetEnabled(false); },
         {"zone exit mover", "mover exit zone"},
         true,
         [](TriggerWorld& w) { w.zone->SetEnabled(true); }},
        {"mover collider disabled",
         [](TriggerWorld& w) { w.mover->SetEnabled(false); },
         {"zone exit mover", "mover exit zone"},
         true,
         [](TriggerWorld& w) { w.mover->SetEnabled(true); }},
        {"mover entity deactivated",
         [](TriggerWorld& w) { w.mover->GetEntity().SetActive(false); },
         {"zone exit mover"},
         true,
         [](TriggerWorld& w) { w.mover->GetEntity().SetActive(true); }},
        {"mover entity destroyed (deferred)",
         [](TriggerWorld& w) { w.rt.Destroy(&w.mover->GetEntity()); },
         {"zone exit mover"},
         false,
         nullptr},
        {"mover entity destroyed now",
         [](TriggerWorld& w) { w.rt.DestroyImmediate(&w.mover->GetEntity()); },
         {"zone exit mover"},
         false,
         nullptr},
        {"zone collider component destroyed",
         [](TriggerWorld& w) { w.rt.DestroyImmediate(w.zone); },
         {"zone exit mover", "mover exit zone"},
         false,
         nullptr},
        {"no longer a trigger",
         [](TriggerWorld& w) { w.zone->isTrigger = false; },
         {"zone exit mover", "mover exit zone"},
         true,
         [](TriggerWorld& w) { w.zone->isTrigger = true; }},
    };
    for (const EndCase& c : cases) {
        TriggerWorld w;
        w.MoveIn();
        w.FixedStep();
        w.Take();
        c.end(w);
        w.FixedStep();
        EXPECT_EQ(w.Take(), c.expected) << c.what;
        w.FixedStep();
        EXPECT_TRUE(w.Take().empty()) << c.what;
        if (!c.canComeBack) continue;
        c.back(w);
        w.FixedStep();
        EXPECT_EQ(w.Take(), (Log{"zone enter mover", "mover enter zone"})) << c.what;
    }
}

TEST(Triggers, OnlyPairsWithATriggerAndCollidingLayers) {
    TriggerWorld w;
    BoxCollider* solid = w.Box("solid", Vector3(1.8f, 0, 0));  // overlaps the mover once it moves in
    solid->GetEntity().AddComponent<Recorder>()->log = &w.log;
    w.mover->GetEntity().layer = 8;
    Physics::IgnoreLayerCollision(0, 8);
    w.MoveIn();
    w.FixedStep();
    EXPECT_EQ(w.Take(), (Log{}));  // zone and mover on ignored layers; mover and solid have no trigger

    Physics::IgnoreLayerCollision(0, 8, false);
    w.FixedStep();
    EXPECT_EQ(w.Take(), (Log{"zone enter mover", "mover enter zone"}));

    // Trigger against trigger counts, once per pair of colliders; two colliders of one entity never pair.
    w.Sphere("other", Vector3(-1, 0, 0), 0.5f, true);
    w.zone->GetEntity().AddComponent<BoxCollider>();
    w.FixedStep();
    EXPECT_EQ(w.Take(), (Log{"zone enter other", "zone enter other"}));
}

TEST(Triggers, DisabledListenersAndOtherEntitiesHearNothing) {
    TriggerWorld w;
    w.moverEar->SetEnabled(false);
    Entity* child = Entity::Create("child", &w.zone->GetEntity());
    child->AddComponent<Recorder>()->log = &w.log;
    w.MoveIn();
    w.FixedStep();
    EXPECT_EQ(w.Take(), (Log{"zone enter mover"}));
}

TEST(Triggers, ListenersMayDestroyOrDisableDuringTheCall) {
    {
        TriggerWorld w;
        w.zoneEar->onEnter = [&w](Collider& other) { w.rt.DestroyImmediate(&other.GetEntity()); };
        w.MoveIn();
        w.FixedStep();
        // The mover died inside the zone's enter call: it hears nothing more, the zone its exit.
        EXPECT_EQ(w.Take(), (Log{"zone enter mover", "zone exit mover"}));
        w.FixedStep();
        EXPECT_TRUE(w.Take().empty());
    }
    {
        TriggerWorld w;
        w.zoneEar->onEnter = [&w](Collider&) { w.zone->SetEnabled(false); };
        w.MoveIn();
        w.FixedStep();
        // The mover had not heard its enter yet, so it hears no exit either.
        EXPECT_EQ(w.Take(), (Log{"zone enter mover", "zone exit mover"}));
    }
    {
        // A trigger made by a listener starts pairing from the next step.
        TriggerWorld w;
        w.zoneEar->onEnter = [&w](Collider&) {
            if (!w.rt.FindEntity("late")) w.Sphere("late", Vector3(1, 0, 0), 0.5f, true);
        };
        w.MoveIn();
        w.FixedStep();
        EXPECT_EQ(w.Take(), (Log{"zone enter mover", "mover enter zone"}));
        w.FixedStep();
        Log log = w.Take();
        EXPECT_EQ(std::count(log.begin(), log.end(), "mover enter late"), 1) << testing::PrintToString(log);
    }
}

TEST(Triggers, AThrowingListenerDoesNotStopTheOthers) {
    struct Quiet {  // the failure is logged with its stack; keep it off the test output
        Quiet() { engine::Log::SetStderrEnabled(false); }
        ~Quiet() { engine::Log::SetStderrEnabled(true); }
    } quiet;
    TriggerWorld w;
    w.zoneEar->onEnter = [](Collider&) { throw std::runtime_error("listener failed"); };
    auto* second = w.zone->GetEntity().AddComponent<Recorder>();
    second->log = &w.log;
    w.MoveIn();
    w.FixedStep();
    EXPECT_EQ(w.Take(), (Log{"zone enter mover", "zone enter mover", "mover enter zone"}));
    w.FixedStep();
    EXPECT_TRUE(w.Take().empty());  // entered once, even though a call failed
}

TEST(Triggers, TriggerEntersBlockFaces) {
    TriggerWorld w;
    auto* chunk = Entity::Create("chunk")->AddComponent<MeshCollider>();
    chunk->sharedMesh = CubesMesh({{3, -1, -1}, {3, 0, -1}});
    chunk->GetEntity().AddComponent<Recorder>()->log = &w.log;
    w.FixedStep();
    EXPECT_TRUE(w.Take().empty());
    w.zone->GetTransform().SetPosition(Vector3(2.5f, 0, 0));  // sphere reaches x = 3.5
    w.FixedStep();
    EXPECT_EQ(w.Take(), (Log{"zone enter chunk", "chunk enter zone"}));
    // Re-meshed without the blocks: the pair ends.
    chunk->sharedMesh->ClearTriangles();
    w.FixedStep();
    EXPECT_EQ(w.Take(), (Log{"zone exit chunk", "chunk exit zone"}));
}

}  // namespace
}  // namespace engine::test

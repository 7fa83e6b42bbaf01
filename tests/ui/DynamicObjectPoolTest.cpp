/*
 * Tests a pool that lends out copies of templates, and the timer that gives them back. The fixture
 * registers templates with the runtime and adds the pool component, which needs two frames to set
 * itself up before it lends anything. Create looks for a pool by template name, takes the next
 * free copy in rotation, places and activates it; ReturnObject deactivates it and puts it back
 * under the pool's entity. Being active is what marks a copy as lent. Frames last 0.1 s, so timer
 * and refusal limits can be counted in steps.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "ui/pooling/AutoDestroy.h"
#include "ui/pooling/DynamicObjectPool.h"

namespace {

using engine::Entity;
using vg::DynamicObjectPool;
using vg::PoolDescription;
using vg::PoolTemplate;

// Collects error lines while alive.
struct ErrorLines {
    std::vector<std::string> lines;
    // The hook captures `this`, so the object must stay where it was made; `lines` is declared
    // first and exists before the hook can fire.
    int hook = engine::Log::AddHook([this](const std::string& m, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Error) lines.push_back(m);
    });
    ~ErrorLines() { engine::Log::RemoveHook(hook); }
};

PoolDescription Configured(std::string name, int size, bool growable) {
    PoolDescription d;
    d._template = std::move(name);
    d._poolSize = size;
    d._growable = growable;
    return d;
}

class DynamicObjectPoolTest : public ::testing::Test {
protected:
    DynamicObjectPoolTest() {
        // The unusual scale shows whether a copy keeps its local scale when it is put under the
        // pool.
        rt.RegisterTemplate("Spark", [](Entity& root) { root.GetTransform().SetLocalScale({2, 2, 2}); });
        rt.RegisterTemplate("Smoke", [](Entity&) {});
        // Away from the origin, so that mixing up local and world positions would show in the
        // tests.
        poolEntity->GetTransform().SetPosition({100, 0, 0});
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) rt.Step(0.1f);
    }
    // Adds the pool with its configured pools and runs the two frames of its set-up.
    DynamicObjectPool* MakePool(std::vector<PoolDescription> pools) {
        pool = poolEntity->AddComponent<DynamicObjectPool>();
        // Must be set before the first step, because set-up reads the list to fill the pools.
        pool->pools = std::move(pools);
        Step(2);
        return pool;
    }
    // The slot number is the last four characters of a copy's name: "Spark(Clone) 0003" gives
    // "0003". Names must have at least four characters.
    static std::string Slot(Entity* e) { return e ? e->GetName().substr(e->GetName().size() - 4) : "null"; }

    engine::Runtime rt;
    Entity* poolEntity = Entity::Create("Pool");
    DynamicObjectPool* pool = nullptr;
};

TEST_F(DynamicObjectPoolTest, InstanceLivesWithTheComponent) {
    EXPECT_EQ(DynamicObjectPool::Instance(), nullptr);
    MakePool({});
    EXPECT_EQ(DynamicObjectPool::Instance(), pool);
    // Destroying the entity has to clear the static instance too, or the next test would find a
    // dead pool.
    rt.DestroyImmediate(poolEntity);
    EXPECT_EQ(DynamicObjectPool::Instance(), nullptr);
}

TEST_F(DynamicObjectPoolTest, RequestsBeforeTheFirstFrameSetUpAnswerNull) {
    ErrorLines errors;
    pool = poolEntity->AddComponent<DynamicObjectPool>();
    pool->pools = {Configured("Spark", 2, false)};
    EXPECT_EQ(pool->Create(PoolTemplate{"Spark"}), nullptr);
    EXPECT_EQ(pool->Create(std::string("Spark")), nullptr);
    Step();
    // One frame is not enough; set-up completes in the second.
    EXPECT_FALSE(pool->IsSetUp());
    EXPECT_EQ(pool->Create(PoolTemplate{"Spark"}), nullptr);
    Step();
    ASSERT_TRUE(pool->IsSetUp());
    EXPECT_NE(pool->Create(PoolTemplate{"Spark"}), nullptr);
    // Asking too early is answered with null quietly, and the count below shows that it added no
    // extra pool.
    EXPECT_TRUE(errors.lines.empty());
    EXPECT_EQ(pool->PoolCount(), 1u);
}

TEST_F(DynamicObjectPoolTest, ConfiguredPoolIsFilledWithNamedInactiveCopies) {
    MakePool({Configured("Spark", 3, false)});
    PoolDescription* sparks = pool->FindPool("Spark");
    ASSERT_NE(sparks, nullptr);
    // A pool of three is full after the two set-up frames, unlike one of five.
    EXPECT_EQ(sparks->FilledCount(), 3);
    ASSERT_EQ(poolEntity->ChildCount(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        Entity* copy = sparks->Pool[i].Get();
        EXPECT_EQ(copy->GetName(), "Spark(Clone) 000" + std::to_string(i));
        EXPECT_FALSE(copy->ActiveSelf());
        // Idle copies are children of the pool's entity, which the child count above relies on.
        EXPECT_EQ(copy->Parent(), poolEntity);
        EXPECT_EQ(copy->GetTransform().LocalScale(), engine::Vector3(2, 2, 2)) << "local scale kept";
    }
}

TEST_F(DynamicObjectPoolTest, PoolsSizedInFivesFillOneCopyPerFrame) {
    MakePool({Configured("Spark", 5, false)});
    PoolDescription* sparks = pool->FindPool("Spark");
    // The set-up frames leave one copy and each further frame adds one: 1, then 2, then 2 + 3 = 5.
    EXPECT_EQ(sparks->FilledCount(), 1);
    Step();
    EXPECT_EQ(sparks->FilledCount(), 2);
    Step(3);
    EXPECT_EQ(sparks->FilledCount(), 5);
}

TEST_F(DynamicObjectPoolTest, BorrowedCopyIsPlacedAndActivated) {
    MakePool({Configured("Spark", 2, false)});
    Entity* copy = pool->Create(PoolTemplate{"Spark"}, {1, 2, 3});
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->ActiveSelf());
    // A world position: the pool's own offset of 100 must not be added.
    EXPECT_EQ(copy->GetTransform().Position(), engine::Vector3(1, 2, 3));
}

TEST_F(DynamicObjectPoolTest, CopiesAreHandedOutInRotation) {
    MakePool({Configured("Spark", 4, false)});
    Entity* a = pool->Create(std::string("Spark"));
    Entity* b = pool->Create(std::string("Spark"));
    Entity* c = pool->Create(std::string("Spark"));
    EXPECT_EQ(Slot(a) + Slot(b) + Slot(c), "000000010002");
    // Points at the slot where the next search begins, one past the last copy lent.
    EXPECT_EQ(pool->FindPool("Spark")->Iterator, 3);
    pool->ReturnObject(a);
    pool->ReturnObject(b);
    // Slot 0 is free again, but the search starts after the last slot handed out.
    EXPECT_EQ(Slot(pool->Create(std::string("Spark"))), "0003");
    // The search wraps round after the last slot and reaches the returned copies.
    EXPECT_EQ(Slot(pool->Create(std::string("Spark"))), "0000");
    EXPECT_EQ(Slot(pool->Create(std::string("Spark"))), "0001");
    // All four are lent and the pool is fixed, so there is nothing left to give.
    EXPECT_EQ(pool->Create(std::string("Spark")), nullptr);
}

TEST_F(DynamicObjectPoolTest, NewTemplateGetsAGrowingPoolOfOne) {
    MakePool({});
    // Asking with a PoolTemplate makes a pool when none has that name.
    Entity* first = pool->Create(PoolTemplate{"Smoke"}, {0, 1, 0});
    ASSERT_NE(first, nullptr);
    PoolDescription* smoke = pool->FindPool("Smoke");
    ASSERT_NE(smoke, nullptr);
    EXPECT_TRUE(smoke->_growable);
    EXPECT_EQ(smoke->_poolSize, 1);
    // The single copy is still lent, so the pool grows by one instead of refusing.
    Entity* second = pool->Create(PoolTemplate{"Smoke"});
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(smoke->_poolSize, 2);
    // The slot list and the configured size have to grow together.
    EXPECT_EQ(smoke->Pool.size(), 2u);
    EXPECT_EQ(Slot(second), "0001");
}

TEST_F(DynamicObjectPoolTest, TemplatesWithTheSameNameShareThePool) {
    MakePool({Configured("Spark", 1, false)});
    PoolTemplate one{"Spark"};
    PoolTemplate another{"Spark"};
    EXPECT_NE(pool->Create(one), nullptr);
    // Pools are matched by name, not by template object, so the second request meets the pool
    // whose one copy is out.
    EXPECT_EQ(pool->Create(another), nullptr) << "the configured fixed pool, not a new one";
    EXPECT_EQ(pool->PoolCount(), 1u);
}

TEST_F(DynamicObjectPoolTest, UnknownNameIsAnErrorAndAddsNoPool) {
    MakePool({});
    ErrorLines errors;
    // The name is neither a pool nor a registered template; it must leave no empty pool behind.
    EXPECT_EQ(pool->Create(std::string("Nope")), nullptr);
    EXPECT_EQ(errors.lines, (std::vector<std::string>{"Prefab not found: Nope"}));
    EXPECT_EQ(pool->PoolCount(), 0u);
}

TEST_F(DynamicObjectPoolTest, FullFixedPoolRefusesForThirtyFramesWithoutScanning) {
    MakePool({Configured("Spark", 3, false)});
    std::vector<Entity*> lent;
    for (int i = 0; i < 3; ++i) lent.push_back(pool->Create(std::string("Spark")));
    // Read before the refusal, as the waiting time is counted from this value of the pool's own
    // frame counter.
    int refusedAt = pool->frame;
    EXPECT_EQ(pool->Create(std::string("Spark")), nullptr);
    // A refusal spares the pool from searching again for 30 frames: refused at frame 2, it would
    // look again at frame 32.
    EXPECT_EQ(pool->FindPool("Spark")->DenyUntilFrame, refusedAt + 30);
    pool->ReturnObject(lent[1]);  // free now, but nobody looks
    // Covers frames 1 to 29 after the refusal; the step after the loop makes it 30.
    for (int k = 1; k < 30; ++k) {
        Step();
        ASSERT_EQ(pool->Create(std::string("Spark")), nullptr) << "frame " << k << " after the refusal";
    }
    Step();
    EXPECT_EQ(pool->frame, refusedAt + 30);
    // Slot 1 is the one free copy, so the renewed search has to find it.
    EXPECT_EQ(pool->Create(std::string("Spark")), lent[1]);
}

TEST_F(DynamicObjectPoolTest, ReturnedCopyGoesBackUnderThePoolKeepingItsPlace) {
    MakePool({Configured("Spark", 1, false)});
    Entity* holder = Entity::Create("Holder");
    Entity* copy = pool->Create(std::string("Spark"), {5, 0, 0});
    copy->SetParent(holder);
    holder->GetTransform().SetPosition({0, 3, 0});
    // Taken after the holder has moved, so it is the place the copy has when it is returned.
    engine::Vector3 where = copy->GetTransform().Position();
    pool->ReturnObject(copy);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->Parent(), poolEntity);
    // Changing the parent back to the pool must keep the world position, although the pool stands
    // elsewhere.
    EXPECT_EQ(copy->GetTransform().Position(), where);
    pool->ReturnObject(nullptr);  // ignored
}

TEST_F(DynamicObjectPoolTest, GrowingWhileFillingNeverReplacesALentCopy) {
    MakePool({Configured("Spark", 5, true)});
    PoolDescription* sparks = pool->FindPool("Spark");
    ASSERT_EQ(sparks->FilledCount(), 1);
    Entity* first = pool->Create(std::string("Spark"));
    Entity* grown = pool->Create(std::string("Spark"));  // slots 1..4 are not filled yet
    ASSERT_NE(grown, nullptr);
    // The new copy goes behind the five configured slots, at index 5, and leaves slots 1 to 4 to
    // the filling.
    EXPECT_EQ(Slot(grown), "0005");
    // Enough frames for the filling to finish: the lent copy, the grown one and slots 1 to 4 make
    // 6.
    Step(10);
    EXPECT_EQ(sparks->FilledCount(), 6);
    EXPECT_EQ(sparks->Pool[0].Get(), first);
    // Filling must pass over a slot that already has a copy, or a lent one would drop out of the
    // pool.
    EXPECT_EQ(sparks->Pool[5].Get(), grown);
    EXPECT_EQ(poolEntity->ChildCount(), 6u) << "no copy made twice";
}

TEST_F(DynamicObjectPoolTest, GrowablePoolOfAnUnbuildableTemplateGivesUp) {
    MakePool({});
    ErrorLines errors;
    EXPECT_EQ(pool->Create(PoolTemplate{"Missing"}), nullptr);
    // No copy can be built, so growing has to stop after a try instead of adding slots without
    // end.
    EXPECT_LE(pool->FindPool("Missing")->Pool.size(), 2u);
}

TEST_F(DynamicObjectPoolTest, AutoDestroyGivesTheCopyBackAfterItsTime) {
    rt.RegisterTemplate("Puff", [](Entity& root) {
        auto* timer = root.AddComponent<vg::AutoDestroy>();
        // In frames of 0.1 s the timer stands at 0.2 after two and passes 0.25 in the third.
        timer->_time = 0.25f;
        timer->_returnToPool = true;
    });
    MakePool({Configured("Puff", 1, false)});
    Entity* puff = pool->Create(std::string("Puff"));
    ASSERT_NE(puff, nullptr);
    Entity* holder = Entity::Create("Holder");
    // Moved elsewhere while lent, so the check of the parent below proves a real return to the
    // pool.
    puff->SetParent(holder);
    Step(2);
    EXPECT_TRUE(puff->ActiveSelf());
    Step();
    EXPECT_FALSE(puff->ActiveSelf());
    EXPECT_EQ(puff->Parent(), poolEntity);
    // Borrowed again, the timer starts over.
    EXPECT_EQ(pool->Create(std::string("Puff")), puff);
    // Three full frames again: time from the first loan must not carry over.
    Step(3);
    EXPECT_FALSE(puff->ActiveSelf());
}

TEST_F(DynamicObjectPoolTest, ABorrowedEffectPlaysItsParticlesAfreshAndStopsWhenGivenBack) {
    rt.RegisterTemplate("Burst", [](Entity& root) {
        // One system on the root and one on a child, since borrowing has to start both.
        for (Entity* e : {&root, Entity::Create("Sparks", &root)}) {
            auto* particles = e->AddComponent<engine::ParticleSystem>();
            // With this off and looping on, a system plays because the borrowing started it and
            // does not stop by itself.
            particles->playOnAwake = false;
            particles->loop = true;
        }
        // The return flag keeps its default, which gives the copy back.
        auto* timer = root.AddComponent<vg::AutoDestroy>();
        timer->_time = 0.25f;
    });
    MakePool({Configured("Burst", 1, false)});
    // The second round borrows the same copy, whose systems were stopped by the return and must
    // start again.
    for (int borrow = 0; borrow < 2; ++borrow) {
        SCOPED_TRACE(borrow);
        Entity* burst = pool->Create(std::string("Burst"));
        ASSERT_NE(burst, nullptr);
        auto systems = burst->GetComponentsInChildren<engine::ParticleSystem>(true);
        ASSERT_EQ(systems.size(), 2u);
        for (auto* particles : systems) EXPECT_TRUE(particles->IsPlaying()) << "borrowing plays every system";
        Step(3);
        EXPECT_FALSE(burst->ActiveSelf());
        EXPECT_FALSE(burst->GetComponent<engine::ParticleSystem>()->IsPlaying()) << "given back, it stops";
    }
}

TEST_F(DynamicObjectPoolTest, AutoDestroyWithoutReturnDestroysTheObject) {
    Entity* e = nullptr;
    Entity* child = nullptr;
    {
        engine::Runtime::BuildScope scope(rt);
        e = Entity::Create("Throwaway");
        child = Entity::Create("Child", e);
        auto* timer = e->AddComponent<vg::AutoDestroy>();
        timer->_returnToPool = false;
        timer->_time = 0.15f;
    }
    // The references turn false once their object is destroyed, so the test can ask without
    // touching a dead pointer.
    engine::Ref<Entity> ref(e), childRef(child);
    // After one frame 0.1 of 0.15 s has passed; the second brings it to 0.2 and destroys the
    // object with its child.
    Step();
    EXPECT_TRUE(ref);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
}

TEST_F(DynamicObjectPoolTest, AutoDestroyWithoutAPoolParksTheObject) {
    Entity* e = nullptr;
    {
        engine::Runtime::BuildScope scope(rt);
        e = Entity::Create("Orphan");
        // The timer wants to return the object, but this test never adds a pool.
        e->AddComponent<vg::AutoDestroy>()->_time = 0.05f;
    }
    Step();
    engine::Ref<Entity> ref(e);
    // The object still exists and is merely switched off, since there is no pool to take it.
    ASSERT_TRUE(ref);
    EXPECT_FALSE(e->ActiveSelf());
}

}  // namespace

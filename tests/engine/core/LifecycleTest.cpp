/*
 * Checks when components receive their lifecycle callbacks and when entities and components are
 * really freed. Recorder components write labelled entries to the fixture's journal, and the tests
 * compare either the whole journal or the calls of one label. Creation, enabling, activation and
 * reparenting act at once, while OnStart and the frame calls need a Step and Destroy waits for the
 * end of one. Ref handles show whether an object still exists without touching memory that may be
 * gone.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "tests/engine/core/CoreTestSupport.h"

using namespace engine;
using coretest::CallsOf;
using coretest::Journal;
using coretest::Recorder;

namespace {

struct LifecycleTest : ::testing::Test {
    Journal journal;  // outlives the runtime, whose teardown still writes to it
    Runtime rt;
    Recorder* Add(Entity* e, const std::string& label) { return e->AddComponent<Recorder>(&journal, label); }
    // Entries are stored as "label:call", such as "p:OnCreate". This keeps those of one label and
    // drops the prefix, so a test can ignore what other components logged in between.
    Journal Calls(const std::string& label) const { return CallsOf(journal, label); }
};

// Reads a configured field in OnCreate, as a component set up by a builder would.
class Configured : public Component {
public:
    int speed = 0;
    // Starts at -1 so that "OnCreate has not run" differs from "OnCreate saw the default speed of
    // 0".
    int speedSeenOnCreate = -1;
    bool enabledSeenOnCreate = false;
    void OnCreate() override {
        speedSeenOnCreate = speed;
        enabledSeenOnCreate = true;
    }
};

}  // namespace

TEST_F(LifecycleTest, CreateAndEnableRunInsideAddComponent) {
    Entity* e = Entity::Create("e");
    Add(e, "a");
    // Checked before any Step: both calls have already happened when AddComponent returns. OnStart
    // then comes with the first Step and is not repeated by the second.
    EXPECT_EQ(Calls("a"), (Journal{"OnCreate", "OnEnable"}));
    rt.Step(0.1f);
    rt.Step(0.1f);
    EXPECT_EQ(Calls("a"), (Journal{"OnCreate", "OnEnable", "OnStart", "OnFrame", "OnAfterFrame", "OnFrame",
                                   "OnAfterFrame"}));
}

TEST_F(LifecycleTest, BuilderComponentsAwakenWhenTheBuilderReturnsWithTheirFieldsSet) {
    Configured* seen = nullptr;
    // Inside a builder AddComponent does not call OnCreate yet, unlike outside one. The callbacks
    // are held back until the builder returns, so the speed set after AddComponent is what
    // OnCreate reads. The child entity made in the builder is held back in the same way.
    rt.RegisterTemplate("Thing", [&](Entity& root) {
        auto* c = root.AddComponent<Configured>();
        c->speed = 7;
        Add(Entity::Create("child", &root), "child");
        EXPECT_EQ(c->speedSeenOnCreate, -1) << "OnCreate ran before the builder set the fields";
        EXPECT_TRUE(journal.empty());
        seen = c;
    });
    Entity* root = rt.Instantiate("Thing");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(seen->speedSeenOnCreate, 7);
    EXPECT_EQ(Calls("child"), (Journal{"OnCreate", "OnEnable"}));
}

TEST_F(LifecycleTest, ComponentDisabledByItsBuilderIsCreatedButNotEnabled) {
    // Disabling happens while the callbacks are still held back, so OnCreate runs without
    // OnEnable. Outside a builder the component would already have been enabled and would log
    // OnEnable and OnDisable as well.
    rt.RegisterTemplate("Off", [&](Entity& root) { Add(&root, "a")->SetEnabled(false); });
    Entity* root = rt.Instantiate("Off");
    EXPECT_EQ(Calls("a"), (Journal{"OnCreate"}));
    rt.Step(0.1f);
    EXPECT_EQ(Calls("a"), (Journal{"OnCreate"})) << "a disabled component must not start";
    root->GetComponent<Recorder>()->SetEnabled(true);
    rt.Step(0.1f);
    EXPECT_EQ(Calls("a"), (Journal{"OnCreate", "OnEnable", "OnStart", "OnFrame", "OnAfterFrame"}));
}

TEST_F(LifecycleTest, InactiveEntitiesAwakenOnActivation) {
    Entity* parent = Entity::Create("parent");
    // Must come before the components are added, because on an active entity AddComponent would
    // call OnCreate and OnEnable straight away.
    parent->SetActive(false);
    Entity* child = Entity::Create("child", parent);
    Add(parent, "p");
    Add(child, "c");
    rt.Step(0.1f);
    EXPECT_TRUE(journal.empty());

    parent->SetActive(true);
    // The parent is finished, created and enabled, before its child begins. The whole journal is
    // compared here because a single label would not show the order between the two.
    EXPECT_EQ(journal, (Journal{"p:OnCreate", "p:OnEnable", "c:OnCreate", "c:OnEnable"}));
    rt.Step(0.1f);
    EXPECT_EQ(Calls("c"), (Journal{"OnCreate", "OnEnable", "OnStart", "OnFrame", "OnAfterFrame"}));

    // A second activation cycle only disables and enables again.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Calls("p"), (Journal{"OnCreate", "OnEnable", "OnStart", "OnFrame", "OnAfterFrame", "OnDisable",
                                   "OnEnable"}));
}

TEST_F(LifecycleTest, ChildInactiveItselfStaysAsleepWhenParentActivates) {
    Entity* parent = Entity::Create("parent");
    parent->SetActive(false);
    Entity* child = Entity::Create("child", parent);
    // The child now has two reasons to sleep, its own flag and its parent's. Activating the parent
    // removes one of them, and OnCreate waits until the child's own flag is set too.
    child->SetActive(false);
    Add(child, "c");
    parent->SetActive(true);
    EXPECT_TRUE(journal.empty());
    child->SetActive(true);
    EXPECT_EQ(Calls("c"), (Journal{"OnCreate", "OnEnable"}));
}

TEST_F(LifecycleTest, EntityActivatedInsideABuilderAwakensWhenTheBuilderReturns) {
    Entity* sleeper = Entity::Create("sleeper");
    sleeper->SetActive(false);
    Add(sleeper, "s");
    // The sleeper is not part of the template, but its activation falls inside the builder call.
    // The test accepts its callbacks at any point up to the return of Instantiate; what matters is
    // that they are not lost.
    rt.RegisterTemplate("Waker", [&](Entity&) { sleeper->SetActive(true); });
    rt.Instantiate("Waker");
    EXPECT_EQ(Calls("s"), (Journal{"OnCreate", "OnEnable"}));
}

TEST_F(LifecycleTest, OnStartRunsOnceBeforeTheFirstFrameEvenWhenEnabledLate) {
    Entity* e = Entity::Create("e");
    Recorder* a = Add(e, "a");
    // Disabled before the first Step, so OnStart is still owed. Two frames pass without it, and it
    // is delivered in the first frame after the component is enabled again.
    a->SetEnabled(false);
    rt.Step(0.1f);
    rt.Step(0.1f);
    EXPECT_EQ(Calls("a"), (Journal{"OnCreate", "OnEnable", "OnDisable"}));
    a->SetEnabled(true);
    rt.Step(0.1f);
    // Switching off and on after the start adds OnDisable and OnEnable but no second OnStart.
    a->SetEnabled(false);
    a->SetEnabled(true);
    rt.Step(0.1f);
    EXPECT_EQ(Calls("a"), (Journal{"OnCreate", "OnEnable", "OnDisable", "OnEnable", "OnStart", "OnFrame",
                                   "OnAfterFrame", "OnDisable", "OnEnable", "OnFrame", "OnAfterFrame"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringAFrameStartsOnTheNextFrame) {
    struct Spawner : Component {
        Journal* journal = nullptr;
        bool spawned = false;
        void OnFrame() override {
            if (spawned) return;
            spawned = true;
            // AddComponent creates and enables the new component in the middle of the frame, but
            // it has no part in the rest of that frame: OnStart, OnFrame and even the OnAfterFrame
            // still to come are left out until the next Step.
            GetEntity().AddComponent<Recorder>(journal, "late");
        }
    };
    Entity* e = Entity::Create("e");
    // The field may be filled in after AddComponent because Spawner reads it in OnFrame, which
    // does not run before the Step below.
    e->AddComponent<Spawner>()->journal = &journal;
    rt.Step(0.1f);
    EXPECT_EQ(Calls("late"), (Journal{"OnCreate", "OnEnable"}));
    rt.Step(0.1f);
    EXPECT_EQ(Calls("late"), (Journal{"OnCreate", "OnEnable", "OnStart", "OnFrame", "OnAfterFrame"}));
}

TEST_F(LifecycleTest, DeactivationDisablesAndSkipsFrames) {
    Entity* e = Entity::Create("e");
    Add(e, "a");
    rt.Step(0.1f);
    journal.clear();
    e->SetActive(false);
    rt.Step(0.1f);
    EXPECT_EQ(Calls("a"), (Journal{"OnDisable"}));
    EXPECT_FALSE(e->GetComponent<Recorder>()->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    struct Killer : Component {
        Component* target = nullptr;
        bool targetAliveAfterDestroy = false;
        void OnFrame() override {
            if (!target) return;
            Runtime::Get().Destroy(target);
            // Between the request and the end of the frame the object is still alive and merely
            // marked, so a raw pointer to it can be used within this callback.
            targetAliveAfterDestroy = Ref<Component>(target).IsAlive() && target->IsDestroyPending();
            target = nullptr;
        }
    };
    // The killer is created before the victim and its OnFrame comes first. The victim has already
    // had OnStart by then, since starts precede the frame calls, and this gives OnStart without
    // OnFrame in the expected list.
    Entity* killerEntity = Entity::Create("killer");
    auto* killer = killerEntity->AddComponent<Killer>();
    Entity* victimEntity = Entity::Create("victim");
    Recorder* victim = Add(victimEntity, "v");
    Ref<Recorder> victimRef(victim);
    Ref<Entity> entityRef(victimEntity);
    killer->target = victim;
    rt.Step(0.1f);
    EXPECT_TRUE(killer->targetAliveAfterDestroy);
    // Destroyed before its own OnFrame ran: no further frame calls.
    EXPECT_EQ(Calls("v"), (Journal{"OnCreate", "OnEnable", "OnStart", "OnDisable", "OnDestroy"}));
    EXPECT_FALSE(victimRef);
    EXPECT_TRUE(entityRef) << "destroying a component leaves its entity";
    EXPECT_EQ(victimEntity->GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, DestroyOutsideAFrameWaitsForTheNextFrameEnd) {
    Entity* e = Entity::Create("e");
    Add(e, "a");
    Ref<Entity> ref(e);
    rt.Destroy(e);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(e->IsDestroyPending());
    // Destroying an entity marks its components as pending too, not just the entity itself.
    EXPECT_TRUE(e->GetComponent<Recorder>()->IsDestroyPending());
    rt.Step(0.1f);
    EXPECT_FALSE(ref);
    // Doomed before its first frame: it never starts.
    EXPECT_EQ(Calls("a"), (Journal{"OnCreate", "OnEnable", "OnDisable", "OnDestroy"}));
}

TEST_F(LifecycleTest, OnDestroyOnlyForCreatedComponents) {
    Entity* e = Entity::Create("sleeping");
    e->SetActive(false);
    // This component is added to an inactive entity and never gets OnCreate, so there is nothing
    // for OnDestroy to undo and its journal stays empty. The one on the disabled entity was
    // created and must be torn down. It was switched off earlier, so destruction adds no second
    // OnDisable.
    Add(e, "a");
    Entity* disabled = Entity::Create("disabled");
    Add(disabled, "d")->SetEnabled(false);
    rt.Destroy(e);
    rt.Destroy(disabled);
    rt.Step(0.1f);
    EXPECT_TRUE(Calls("a").empty());
    EXPECT_EQ(Calls("d"), (Journal{"OnCreate", "OnEnable", "OnDisable", "OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyImmediateTearsDownAtOnce) {
    Entity* e = Entity::Create("e");
    Entity* child = Entity::Create("child", e);
    Recorder* a = Add(e, "a");
    Add(child, "c");
    Ref<Recorder> aRef(a);
    // No Step is needed: OnDisable and OnDestroy have run and the handle is empty by the time the
    // call returns. The entity itself stays, and the later call on it takes the child along.
    rt.DestroyImmediate(a);
    EXPECT_FALSE(aRef);
    EXPECT_EQ(Calls("a"), (Journal{"OnCreate", "OnEnable", "OnDisable", "OnDestroy"}));
    EXPECT_EQ(e->GetComponent<Recorder>(), nullptr);

    Ref<Entity> childRef(child);
    rt.DestroyImmediate(e);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(Calls("c"), (Journal{"OnCreate", "OnEnable", "OnDisable", "OnDestroy"}));
    EXPECT_TRUE(rt.ActiveScene()->Roots().empty());
    rt.Step(0.1f);  // nothing freed is touched again
}

TEST_F(LifecycleTest, ParentAndChildDestroyedInTheSameFrameEachTearDownOnce) {
    // Destroying the parent also covers the child, so the child is doomed twice in both orders.
    // Counting exactly one OnDestroy for each rules out a second teardown as well as a missed one.
    for (bool childFirst : {false, true}) {
        journal.clear();
        Entity* parent = Entity::Create("parent");
        Entity* child = Entity::Create("child", parent);
        Add(parent, "p");
        Add(child, "c");
        Ref<Entity> p(parent), c(child);
        if (childFirst) {
            rt.Destroy(child);
            rt.Destroy(parent);
        } else {
            rt.Destroy(parent);
            rt.Destroy(child);
        }
        rt.Step(0.1f);
        EXPECT_FALSE(p);
        EXPECT_FALSE(c);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "p:OnDestroy"), 1) << childFirst;
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "c:OnDestroy"), 1) << childFirst;
    }
}

TEST_F(LifecycleTest, DestroyFromOnDestroyIsHandledInTheSamePass) {
    struct Chain : Component {
        Entity* next = nullptr;
        bool* destroyed = nullptr;
        void OnDestroy() override {
            *destroyed = true;
            // This request arrives while the end-of-frame destruction is already running. The
            // second entity must still go in the same Step, so pending destructions have to be
            // taken until none are left and not from a list fixed at the start.
            if (next) Runtime::Get().Destroy(next);
        }
    };
    // The flags live in the test and not in the components, which are freed by the time they are
    // checked. Both pointers must be set before destruction because OnDestroy writes through them
    // unconditionally.
    bool firstDone = false, secondDone = false;
    Entity* second = Entity::Create("second");
    second->AddComponent<Chain>()->destroyed = &secondDone;
    Entity* first = Entity::Create("first");
    auto* chain = first->AddComponent<Chain>();
    chain->destroyed = &firstDone;
    chain->next = second;
    Ref<Entity> secondRef(second);
    rt.Destroy(first);
    rt.Step(0.1f);
    EXPECT_TRUE(firstDone);
    EXPECT_TRUE(secondDone);
    EXPECT_FALSE(secondRef);
}

TEST(RefTest, ReadsNullOnceTheObjectIsFreed) {
    Runtime rt;
    Entity* e = Entity::Create("e");
    auto* c = e->AddComponent<Recorder>();
    Ref<Recorder> rc(c);
    // A handle to the base class can be made from one to the derived class, and it follows the
    // same object: both read null after the entity is destroyed.
    Ref<Component> base(rc);
    Ref<Entity> re(e);
    Ref<Recorder> empty;
    EXPECT_EQ(base.Get(), c);
    EXPECT_EQ(rc.Get(), c);
    EXPECT_TRUE(empty == nullptr);
    EXPECT_FALSE(empty);
    rt.DestroyImmediate(e);
    EXPECT_EQ(rc.Get(), nullptr);
    EXPECT_EQ(base.Get(), nullptr);
    EXPECT_FALSE(re);
    EXPECT_TRUE(rc == nullptr);
    EXPECT_TRUE(rc == empty) << "a dead handle equals null";
}

TEST_F(LifecycleTest, ApplicationEventsReachActiveEnabledComponentsOnly) {
    Add(Entity::Create("on"), "on");
    Add(Entity::Create("off"), "off")->SetEnabled(false);
    Entity* asleep = Entity::Create("asleep");
    asleep->SetActive(false);
    Add(asleep, "asleep");
    // Drops the OnCreate and OnEnable entries from the setup so that the comparison covers the
    // application events alone.
    journal.clear();
    rt.SendApplicationPause(true);
    rt.SendApplicationFocus(false);
    rt.SendLowMemory();
    EXPECT_EQ(journal, (Journal{"on:Pause(true)", "on:Focus(false)", "on:OnLowMemory"}));
}

TEST_F(LifecycleTest, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    struct Throws : Component {
        void OnFrame() override { throw std::runtime_error("frame failed"); }
    };
    coretest::LogCapture logs;
    // Created before "good", so the exception comes ahead of the frame call that has to survive
    // it.
    Entity::Create("bad")->AddComponent<Throws>();
    Add(Entity::Create("good"), "good");
    rt.Step(0.1f);
    EXPECT_TRUE(logs.Contains(LogType::Exception, "frame failed"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "good:OnFrame"), 1);
}

TEST_F(LifecycleTest, SetParentIntoAnInactiveParentDisablesAndBackEnables) {
    Entity* off = Entity::Create("off");
    off->SetActive(false);
    Entity* e = Entity::Create("e");
    Add(e, "a");
    // The entity's own active flag is untouched, but an inactive parent makes it inactive in
    // effect, so the component is disabled. Moving it back to the root enables it again without a
    // second OnCreate.
    e->SetParent(off);
    e->SetParent(nullptr);
    EXPECT_EQ(Calls("a"), (Journal{"OnCreate", "OnEnable", "OnDisable", "OnEnable"}));
    // A cycle is refused.
    coretest::LogCapture logs;
    Entity* child = Entity::Create("child", e);
    // The child already hangs below e, so this would close a loop. The call logs an error and
    // leaves e as a root.
    e->SetParent(child);
    EXPECT_EQ(e->Parent(), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "descendant"));
}

TEST_F(LifecycleTest, EntityDeactivatedByAnOnEnableDoesNotEnableTheRest) {
    struct Switcher : Component {
        // Keeps the OnEnable that runs inside AddComponent from switching the entity off during
        // setup.
        bool armed = false;
        void OnEnable() override {
            if (armed) GetEntity().SetActive(false);
        }
    };
    Entity* e = Entity::Create("e");
    auto* switcher = e->AddComponent<Switcher>();
    Add(e, "after");
    e->SetActive(false);
    switcher->armed = true;
    // Activation enables the components in turn, and Switcher, added first, deactivates the entity
    // from its OnEnable. The walk has to notice this before it reaches "after", whose last entry
    // stays the OnDisable from the deactivation above.
    e->SetActive(true);
    EXPECT_FALSE(e->ActiveSelf());
    EXPECT_EQ(Calls("after"), (Journal{"OnCreate", "OnEnable", "OnDisable"}))
        << "enabled on an inactive entity";
}

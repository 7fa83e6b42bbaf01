/*
 * Checks how coroutines started on a component are resumed, nested, stopped and freed.
 * StartRoutine runs the body up to its first wait at once, and the Steps after that resume it when
 * its wait is over. Most entries carry the frame number, so the journal shows both the order and
 * the frame of each resume. The rest covers what ends a routine early: a stop request, an
 * exception, the loss or deactivation of its host, and the teardown of the runtime.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Entity.h"
#include "engine/core/Exception.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/engine/core/CoreTestSupport.h"

using namespace engine;
using coretest::Journal;

namespace {

// A component without behaviour of its own, used as the owner that routines are started on.
struct Host : Component {};

struct RoutineTest : ::testing::Test {
    Journal journal;
    Runtime rt;
    // Members are initialised in the order they are declared, so the runtime has to stand above
    // the entity and the entity above the host. The journal comes first and is therefore destroyed
    // last.
    Entity* entity = Entity::Create("host");
    Host* host = entity->AddComponent<Host>();

    void Frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) rt.Step(dt);
    }
    // Adds the current frame number, for instance "end@1" during the first Step and "@0" before
    // it.
    std::string At(const std::string& what) const { return what + "@" + std::to_string(Time::FrameCount()); }
};

Routine Ticker(Journal* j, std::string label, int ticks) {
    for (int i = 0; i < ticks; ++i) {
        j->push_back(label + std::to_string(i) + "@" + std::to_string(Time::FrameCount()));
        // The wait follows the entry, so a Ticker with n ticks logs its last tick one frame before
        // its end entry: with 2 ticks, t0 in frame 0, t1 in frame 1 and tend in frame 2.
        co_await NextFrame{};
    }
    j->push_back(label + "end@" + std::to_string(Time::FrameCount()));
}

}  // namespace

TEST_F(RoutineTest, FirstStepRunsInsideStartAndThenOncePerFrame) {
    RoutineHandle h = host->StartRoutine(Ticker(&journal, "t", 2));
    EXPECT_EQ(journal, (Journal{"t0@0"}));
    EXPECT_TRUE(h.IsRunning());
    Frames(3);
    EXPECT_EQ(journal, (Journal{"t0@0", "t1@1", "tend@2"}));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(rt.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, RoutinesResumeInTheOrderTheyWereStarted) {
    host->StartRoutine(Ticker(&journal, "c", 2));
    host->StartRoutine(Ticker(&journal, "a", 2));
    host->StartRoutine(Ticker(&journal, "b", 2));
    // Drops the entries made inside the three StartRoutine calls and leaves those of the resume
    // pass. The labels are not in alphabetical order, so c, a, b can only be the order of
    // starting.
    journal.clear();
    Frames(1);
    EXPECT_EQ(journal, (Journal{"c1@1", "a1@1", "b1@1"}));
}

TEST_F(RoutineTest, WaitForSecondsFollowsScaledOrRealTime) {
    struct Case {
        bool realtime;
        float timeScale;
        // A wait of 1 second at 0.25 per frame takes 4 frames. At scale 0.5 a frame counts as
        // 0.125, so it takes 8, and at scale 0 the scaled wait makes no progress. The real-time
        // wait ignores the scale and takes 4 in all three cases.
        long resumeFrame;  // 0: never within 16 frames
    };
    for (Case c : {Case{false, 1, 4}, Case{false, 0.5f, 8}, Case{false, 0, 0}, Case{true, 1, 4},
                   Case{true, 0.5f, 4}, Case{true, 0, 4}}) {
        // A second runtime beside the fixture's. Entity::Create takes no runtime argument, and the
        // new entities are driven by the one made last. Its frame count starts over, so
        // resumeFrame can be given as an absolute number in each case.
        Runtime local;
        Entity* e = Entity::Create("e");
        Host* h = e->AddComponent<Host>();
        Time::SetTimeScale(c.timeScale);
        long resumedAt = 0;
        // The lambda captures nothing and takes what it needs as parameters. Parameters are copied
        // into the coroutine's own frame, while captures stay in the closure object and would
        // dangle if that went away before the routine finished. The other routine lambdas in these
        // tests follow the same rule.
        auto wait = [](bool realtime, long* at) -> Routine {
            if (realtime)
                co_await WaitForSecondsRealtime(1.0f);
            else
                co_await WaitForSeconds(1.0f);
            *at = Time::FrameCount();
        };
        h->StartRoutine(wait(c.realtime, &resumedAt));
        for (int i = 0; i < 16; ++i) local.Step(0.25f);
        EXPECT_EQ(resumedAt, c.resumeFrame) << "realtime " << c.realtime << " scale " << c.timeScale;
    }
}

TEST_F(RoutineTest, ZeroSecondsStillWaitsForTheNextFrame) {
    auto wait = [](Journal* j) -> Routine {
        // Even a wait of zero suspends: the journal is still empty after the start, and the entry
        // appears in frame 1.
        co_await WaitForSeconds(0);
        j->push_back("resumed@" + std::to_string(Time::FrameCount()));
    };
    host->StartRoutine(wait(&journal));
    EXPECT_TRUE(journal.empty());
    Frames(1);
    EXPECT_EQ(journal, (Journal{"resumed@1"}));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterRenderingOfThatFrame) {
    rt.AddSystem(FramePhase::Render, "render", [&] { journal.push_back(At("render")); });
    auto wait = [](RoutineTest* t) -> Routine {
        // The routine waits twice, so the third frame logs just the render entry. In the first
        // two, "end" comes after "render" with the same frame number.
        for (int i = 0; i < 2; ++i) {
            co_await WaitForEndOfFrame{};
            t->journal.push_back(t->At("end"));
        }
    };
    host->StartRoutine(wait(this));
    Frames(3);
    EXPECT_EQ(journal, (Journal{"render@1", "end@1", "render@2", "end@2", "render@3"}));
}

TEST_F(RoutineTest, WaitUntilAndWaitWhileCheckOncePerFrameFromTheNext) {
    bool open = true;
    int checks = 0;
    auto wait = [](RoutineTest* t, bool* open, int* checks) -> Routine {
        // The condition is not tested when the wait begins but once in each following frame:
        // frames 1, 2 and 3 make three checks, and the third lets it through. The WaitWhile
        // entered in frame 3 is first tested in frame 4, where open still holds it, and it ends in
        // frame 5.
        co_await WaitUntil([=] {
            ++*checks;
            return Time::FrameCount() >= 3;
        });
        t->journal.push_back(t->At("until"));
        co_await WaitWhile([open] { return *open; });
        t->journal.push_back(t->At("while"));
    };
    host->StartRoutine(wait(this, &open, &checks));
    EXPECT_EQ(checks, 0);
    Frames(4);
    EXPECT_EQ(checks, 3);
    open = false;
    Frames(1);
    EXPECT_EQ(journal, (Journal{"until@3", "while@5"}));
}

namespace {
Routine Child(Journal* j, int frames) {
    j->push_back("child start@" + std::to_string(Time::FrameCount()));
    // With frames = 0 the body finishes without suspending once, which gives the instant child
    // that Parent uses.
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    j->push_back("child end@" + std::to_string(Time::FrameCount()));
}
Routine Parent(Journal* j) {
    // Awaiting a Routine runs it as a child at once, in the same frame. The child begins in frame
    // 0, ends in frame 2 after two waits, and the parent continues in frame 2 too.
    co_await Child(j, 2);
    j->push_back("parent after child@" + std::to_string(Time::FrameCount()));
    co_await Child(j, 0);  // finishes at once: the parent does not lose a frame
    j->push_back("parent after instant child@" + std::to_string(Time::FrameCount()));
    co_await NextFrame{};
    j->push_back("parent end@" + std::to_string(Time::FrameCount()));
}
}  // namespace

TEST_F(RoutineTest, NestedRoutineResumesItsParentInTheSameStep) {
    host->StartRoutine(Parent(&journal));
    Frames(4);
    EXPECT_EQ(journal, (Journal{"child start@0", "child end@2", "parent after child@2", "child start@2",
                                "child end@2", "parent after instant child@2", "parent end@3"}));
}

TEST_F(RoutineTest, WaitingOnAHandleResumesWhenItEndsOrIsStopped) {
    // The waiter starts first, so it is checked before the routine it waits for in every pass.
    RoutineHandle awaited;
    auto waiter = [](RoutineTest* t, RoutineHandle* h) -> Routine {
        // The handle is assigned after this routine has been started, so it is passed by pointer
        // and read no earlier than the next frame. Reading it at once would find an empty handle
        // and not wait.
        co_await NextFrame{};
        co_await *h;
        t->journal.push_back(t->At("waiter"));
    };
    host->StartRoutine(waiter(this, &awaited));
    // The ticker ends in frame 2, after the pass has gone by the waiter. The waiter is still
    // expected in frame 2, so the end of a routine must wake those waiting on it and not leave
    // them for the next frame.
    awaited = host->StartRoutine(Ticker(&journal, "w", 2));
    Frames(4);
    EXPECT_EQ(journal, (Journal{"w0@0", "w1@1", "wend@2", "waiter@2"}));

    journal.clear();
    RoutineHandle endless = host->StartRoutine(Ticker(&journal, "e", 1000));
    auto waiter2 = [](RoutineTest* t, RoutineHandle h) -> Routine {
        co_await h;
        t->journal.push_back(t->At("waiter2"));
    };
    host->StartRoutine(waiter2(this, endless));
    Frames(1);
    // Stopping wakes the waiter within this call. No Step follows before the check, so its entry
    // bears the current frame number.
    host->StopRoutine(endless);
    EXPECT_EQ(journal.back(), "waiter2@" + std::to_string(Time::FrameCount()));
    EXPECT_FALSE(endless.IsRunning());

    // A finished or empty handle does not wait at all.
    journal.clear();
    host->StartRoutine(waiter2(this, RoutineHandle{}));
    EXPECT_EQ(journal, (Journal{At("waiter2")}));
}

TEST_F(RoutineTest, HostDestroyedOrDeactivatedStopsItsRoutinesButDisablingDoesNot) {
    struct Case {
        std::string action;
        // Two ticks are reached before the action, one from the start and one from the first Step.
        // Disabling lets both later frames tick and gives 4, deferred destruction lets one more
        // tick through and gives 3, and the other actions stop at 2.
        int ticks;  // after two more frames
    };
    // Destroy is deferred, so the routine still runs in the frame that ends with the destruction.
    for (const Case& c : {Case{"destroy", 3}, Case{"destroyImmediate", 2}, Case{"deactivate", 2},
                          Case{"deactivateParent", 2}, Case{"disable", 4}}) {
        Runtime local;
        Entity* parent = Entity::Create("parent");
        Entity* e = Entity::Create("e", parent);
        Host* h = e->AddComponent<Host>();
        int ticks = 0;
        // The routine holds a copy of this pointer as a parameter, which lives in the coroutine
        // frame. A use count back at 1 therefore means that the frame was destroyed and not merely
        // left unresumed.
        auto guard = std::make_shared<int>(0);
        auto counting = [](int* ticks, std::shared_ptr<int> keep) -> Routine {
            (void)keep;
            for (;;) {
                ++*ticks;
                co_await NextFrame{};
            }
        };
        RoutineHandle handle = h->StartRoutine(counting(&ticks, guard));
        local.Step(0.1f);
        EXPECT_EQ(ticks, 2);
        if (c.action == "destroy") local.Destroy(h);
        if (c.action == "destroyImmediate") local.DestroyImmediate(h);
        if (c.action == "deactivate") e->SetActive(false);
        if (c.action == "deactivateParent") parent->SetActive(false);
        if (c.action == "disable") h->SetEnabled(false);
        local.Step(0.1f);
        local.Step(0.1f);
        EXPECT_EQ(ticks, c.ticks) << c.action;
        if (c.action == "disable") {
            EXPECT_TRUE(handle.IsRunning()) << c.action;
        } else {
            EXPECT_FALSE(handle.IsRunning()) << c.action;
            EXPECT_EQ(guard.use_count(), 1) << c.action << ": the stopped routine's frame must be freed";
        }
        if (c.action == "deactivate" || c.action == "deactivateParent") {
            // Both are activated because either one may have been switched off, and the entity is
            // active only if its parent is too.
            parent->SetActive(true);
            e->SetActive(true);
            local.Step(0.1f);
            EXPECT_EQ(ticks, c.ticks) << "a stopped routine stays stopped after reactivation";
        }
    }
}

TEST_F(RoutineTest, StartingOnAnInactiveEntityIsRefused) {
    coretest::LogCapture logs;
    entity->SetActive(false);
    RoutineHandle h = host->StartRoutine(Ticker(&journal, "t", 1));
    // The refused start returns an empty handle and the body does not run even to its first wait,
    // so the journal has no "t0" entry.
    EXPECT_TRUE(h.IsEmpty());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(logs.Contains(LogType::Error, "inactive"));
}

namespace {
[[noreturn]] void Fail(const std::string& message) {
    // Throws the engine's Exception, which carries the stack of this place. The test that counts
    // line breaks in the logged stack depends on it.
    throw Exception(message);
}

Routine Failing(Journal* j) {
    j->push_back("before");
    co_await NextFrame{};
    Fail("routine broke");
    j->push_back("after");
}
Routine CatchingParent(Journal* j) {
    // An exception that leaves the child comes out of the parent's co_await, so an ordinary try
    // block catches it. The next wait stands after the block because C++ does not allow co_await
    // inside a catch handler.
    try {
        co_await Failing(j);
    } catch (const std::exception& e) {
        j->push_back(std::string("caught ") + e.what());
    }
    co_await NextFrame{};
    j->push_back("parent goes on");
}
Routine UncaughtParent(Journal* j) {
    co_await Failing(j);
    j->push_back("parent after");
}
}  // namespace

TEST_F(RoutineTest, AFailureEndsTheRoutineAndIsLoggedWithItsStack) {
    coretest::LogCapture logs;
    // The second argument names the routine. The name is expected in the logged stack text
    // together with that of the host entity.
    RoutineHandle h = host->StartRoutine(Failing(&journal), "Breaker");
    Frames(2);
    EXPECT_EQ(journal, (Journal{"before"}));
    EXPECT_FALSE(h.IsRunning());
    auto lines = logs.OfType(LogType::Exception);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].message, "routine broke");
    EXPECT_NE(lines[0].stack.find("Breaker"), std::string::npos) << lines[0].stack;
    EXPECT_NE(lines[0].stack.find("host"), std::string::npos) << "names the host entity";
    EXPECT_GT(std::count(lines[0].stack.begin(), lines[0].stack.end(), '\n'), 1)
        << "carries the raise site's stack";
}

TEST_F(RoutineTest, AChildFailureReachesItsParent) {
    coretest::LogCapture logs;
    host->StartRoutine(CatchingParent(&journal));
    Frames(3);
    // The child logs "before" during the start and fails in frame 1, where the parent catches it;
    // the parent's own wait then ends in frame 2. A caught failure counts as handled and leaves no
    // exception in the log.
    EXPECT_EQ(journal, (Journal{"before", "caught routine broke", "parent goes on"}));
    EXPECT_TRUE(logs.OfType(LogType::Exception).empty());

    journal.clear();
    RoutineHandle h = host->StartRoutine(UncaughtParent(&journal));
    Frames(2);
    EXPECT_EQ(journal, (Journal{"before"}));
    EXPECT_FALSE(h.IsRunning());
    // The failure passes through the child and the parent but is logged once, where it leaves the
    // outermost routine.
    EXPECT_EQ(logs.OfType(LogType::Exception).size(), 1u);
}

TEST_F(RoutineTest, StopFromInsideTheRoutineEndsItAtItsNextWait) {
    RoutineHandle self;
    auto quitter = [](RoutineTest* t, RoutineHandle* me) -> Routine {
        co_await NextFrame{};
        // The routine is running at this moment and cannot be destroyed under its own feet, so the
        // stop takes effect when it next suspends. The entry after this call is still written, the
        // one after the wait is not.
        t->host->StopRoutine(*me);
        t->journal.push_back("after stop");
        co_await NextFrame{};
        t->journal.push_back("never");
    };
    // The assignment happens after the first wait is reached. The lambda reads the handle through
    // its pointer one frame later, when it is set.
    self = host->StartRoutine(quitter(this, &self));
    Frames(3);
    EXPECT_EQ(journal, (Journal{"after stop"}));
    EXPECT_FALSE(self.IsRunning());
    EXPECT_EQ(rt.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, StopAllRoutinesStopsOnlyThisHostsRoutines) {
    Host* other = Entity::Create("other")->AddComponent<Host>();
    RoutineHandle a = host->StartRoutine(Ticker(&journal, "a", 100));
    RoutineHandle b = host->StartRoutine(Ticker(&journal, "b", 100));
    RoutineHandle c = other->StartRoutine(Ticker(&journal, "c", 100));
    host->StopAllRoutines();
    journal.clear();
    Frames(1);
    // The ticker on the other host is the one left to resume, so it alone writes in this frame.
    EXPECT_EQ(journal, (Journal{"c1@1"}));
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
    EXPECT_TRUE(c.IsRunning());
}

TEST_F(RoutineTest, RoutineThatDestroysItsOwnHostStopsCleanly) {
    auto selfDestruct = [](Host* h, Journal* j) -> Routine {
        co_await NextFrame{};
        // The request is deferred to the end of this frame, so the entity and the host outlast the
        // rest of this resume. They are gone before the second wait could end, and the routine
        // goes with them.
        Runtime::Get().Destroy(&h->GetEntity());
        j->push_back("destroy requested");
        co_await NextFrame{};
        j->push_back("never");
    };
    Ref<Entity> ref(entity);
    host->StartRoutine(selfDestruct(host, &journal));
    Frames(3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal, (Journal{"destroy requested"}));
}

TEST_F(RoutineTest, RuntimeTeardownFreesSuspendedRoutines) {
    auto guard = std::make_shared<int>(0);
    RoutineHandle kept;  // outlives the runtime
    {
        Runtime local;
        Host* h = Entity::Create("e")->AddComponent<Host>();
        auto holder = [](std::shared_ptr<int> keep) -> Routine {
            (void)keep;
            co_await WaitUntil([] { return false; });
        };
        kept = h->StartRoutine(holder(guard));
        // One reference is held here and one by the routine suspended in a wait that cannot end.
        // The second one can be released only by destroying the coroutine frame.
        EXPECT_EQ(guard.use_count(), 2);
    }
    EXPECT_EQ(guard.use_count(), 1);
    // The handle must still give an answer after the runtime that ran its routine is gone, so it
    // cannot depend on the runtime being there.
    EXPECT_FALSE(kept.IsRunning());
}

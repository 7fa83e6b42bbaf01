/*
 * Exercises a queue that runs a limited number of coroutines at once and holds the rest back in
 * order. The queue hands its work to a starter function, such as the StartRoutine() of a bare
 * component, and the runtime then advances the routines one frame per Step(). The test routines
 * note in a shared log what they do and in which frame, so the tests can tell not just the order
 * but that a freed place is taken in the very same frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "ui/extensions/ArgumentException.h"
#include "ui/pooling/RoutineQueue.h"
#include "ui/pooling/RoutineQueueManager.h"

namespace {

struct Host : engine::Component {};

using Log = std::vector<std::string>;

std::string At(const std::string& what) {
    return what + "@" + std::to_string(engine::Time::FrameCount());
}

// The name comes by value because a coroutine keeps its own copy of such parameters, while a
// reference could dangle once the caller's temporary is gone. With 0 frames it never suspends and
// ends within its first step.
engine::Routine Job(Log* log, std::string name, int frames) {
    log->push_back(At("start " + name));
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    log->push_back(At("end " + name));
}

// The frames argument places the failure: 0 throws in the first step, before any wait, and 1
// throws when the next frame resumes it.
engine::Routine Failing(Log* log, std::string name, int frames) {
    log->push_back(At("start " + name));
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    throw std::runtime_error("flood failed");
}

engine::Routine Timed(Log* log, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    log->push_back(At("timed"));
}

class RoutineQueueTest : public ::testing::Test {
protected:
    void Step() { rt.Step(0.1f); }

    engine::Runtime rt;
    engine::Entity* hostEntity = engine::Entity::Create("Host");
    Host* host = hostEntity->AddComponent<Host>();
    Log log;
};

TEST_F(RoutineQueueTest, ZeroMaxActiveIsRefused) {
    try {
        vg::RoutineQueue queue(0, [](engine::Routine) { return engine::RoutineHandle{}; });
        FAIL() << "no exception";
    } catch (const vg::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "Must be at least one");
        EXPECT_EQ(e.ParamName(), "maxActive");
    }
}

TEST_F(RoutineQueueTest, SixthRoutineStartsInTheStepTheFirstEnds) {
    vg::RoutineQueue queue(5, [this](engine::Routine r) { return host->StartRoutine(std::move(r)); });
    // Routine 0 ends in frame 2, which lets the sixth in; that one needs one more frame and ends
    // in frame 3, the other four in frame 4.
    const int frames[] = {2, 4, 4, 4, 4, 1};
    for (int i = 0; i < 6; ++i) queue.Run(Job(&log, std::to_string(i), frames[i]));
    EXPECT_EQ(log, (Log{"start 0@0", "start 1@0", "start 2@0", "start 3@0", "start 4@0"}));
    EXPECT_EQ(queue.NumActive(), 5u);
    EXPECT_EQ(queue.QueuedCount(), 1u);

    Step();
    EXPECT_EQ(log.size(), 5u);
    Step();
    ASSERT_EQ(log.size(), 7u);
    EXPECT_EQ(log[5], "end 0@2");
    EXPECT_EQ(log[6], "start 5@2");
    EXPECT_EQ(queue.NumActive(), 5u);
    EXPECT_EQ(queue.QueuedCount(), 0u);

    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(queue.NumActive(), 0u);
}

TEST_F(RoutineQueueTest, RoutineEndingInItsFirstStepFreesItsPlaceAtOnce) {
    vg::RoutineQueue queue(1, [this](engine::Routine r) { return host->StartRoutine(std::move(r)); });
    queue.Run(Job(&log, "instant", 0));
    // The routine has ended before Run() returns, so its place must already be free.
    EXPECT_EQ(queue.NumActive(), 0u);
    queue.Run(Job(&log, "long", 1));
    EXPECT_EQ(queue.NumActive(), 1u);
    queue.Run(Job(&log, "instant2", 0));
    queue.Run(Job(&log, "after", 1));
    EXPECT_EQ(queue.QueuedCount(), 2u);

    // When "long" ends, "instant2" runs whole and "after" starts, all in that step.
    Step();
    EXPECT_EQ(log, (Log{"start instant@0", "end instant@0", "start long@0", "end long@1", "start instant2@1",
                        "end instant2@1", "start after@1"}));
    EXPECT_EQ(queue.NumActive(), 1u);
    EXPECT_EQ(queue.QueuedCount(), 0u);
}

TEST_F(RoutineQueueTest, WaitInstructionsInsideTheWrappedRoutineTakeEffect) {
    vg::RoutineQueue queue(2, [this](engine::Routine r) { return host->StartRoutine(std::move(r)); });
    // With steps of 0.1 s, three make 0.3 and fall short of 0.35; the fourth reaches 0.4.
    queue.Run(Timed(&log, 0.35f));
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_TRUE(log.empty());
    Step();
    EXPECT_EQ(log, (Log{"timed@4"}));
}

TEST_F(RoutineQueueTest, FailedRoutineFreesItsPlaceAndIsLogged) {
    std::vector<std::string> exceptions;
    int hook =
        engine::Log::AddHook([&](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Exception) exceptions.push_back(message);
        });
    vg::RoutineQueue queue(1, [this](engine::Routine r) { return host->StartRoutine(std::move(r)); });
    queue.Run(Failing(&log, "bad", 1));
    queue.Run(Job(&log, "next", 1));
    Step();
    engine::Log::RemoveHook(hook);
    // The failed routine has no end line, yet the next one starts in frame 1, the frame of the
    // failure.
    EXPECT_EQ(log, (Log{"start bad@0", "start next@1"}));
    EXPECT_EQ(exceptions, (std::vector<std::string>{"flood failed"}));
    EXPECT_EQ(queue.NumActive(), 1u);
    Step();
    EXPECT_EQ(queue.NumActive(), 0u);
}

TEST_F(RoutineQueueTest, RoutineFailingInItsFirstStepFreesItsPlace) {
    int hook = engine::Log::AddHook([](const std::string&, const std::string&, engine::LogType) {});
    vg::RoutineQueue queue(1, [this](engine::Routine r) { return host->StartRoutine(std::move(r)); });
    // The exception comes while Run() is still starting the routine, and the place must not stay
    // counted.
    queue.Run(Failing(&log, "bad", 0));
    engine::Log::RemoveHook(hook);
    EXPECT_EQ(queue.NumActive(), 0u);
    queue.Run(Job(&log, "next", 1));
    EXPECT_EQ(log.back(), "start next@0");
}

TEST_F(RoutineQueueTest, RoutinesStoppedWithTheirHostGiveTheirPlacesBack) {
    vg::RoutineQueue queue(2, [this](engine::Routine r) { return host->StartRoutine(std::move(r)); });
    queue.Run(Job(&log, "a", 10));
    queue.Run(Job(&log, "b", 10));
    queue.Run(Job(&log, "c", 10));
    queue.Run(Job(&log, "e", 10));
    // Deactivating the entity stops a and b halfway, so neither logs an end. c and e stay queued,
    // as freed places are not refilled until the next Run().
    hostEntity->SetActive(false);
    EXPECT_EQ(queue.NumActive(), 0u);
    hostEntity->SetActive(true);
    // The next Run takes up the freed places, the routine that waited longest first.
    queue.Run(Job(&log, "d", 1));
    EXPECT_EQ(log, (Log{"start a@0", "start b@0", "start c@0", "start e@0"}));
    EXPECT_EQ(queue.NumActive(), 2u);
    // The one left waiting is d itself: c and e were ahead of it and took both places.
    EXPECT_EQ(queue.QueuedCount(), 1u);
}

TEST_F(RoutineQueueTest, ManagerRegistersItselfAndFloodsFiveAtOnce) {
    EXPECT_EQ(vg::RoutineQueueManager::Instance(), nullptr);
    engine::Entity* e = engine::Entity::Create("RoutineQueueManager");
    auto* manager = e->AddComponent<vg::RoutineQueueManager>();
    EXPECT_EQ(vg::RoutineQueueManager::Instance(), manager);
    for (int i = 0; i < 6; ++i) manager->WaterFlood().Run(Job(&log, std::to_string(i), 3));
    EXPECT_EQ(manager->WaterFlood().NumActive(), 5u);
    EXPECT_EQ(manager->WaterFlood().QueuedCount(), 1u);
    // Flood routines live on the manager's object and go with it.
    rt.Destroy(e);
    Step();
    EXPECT_EQ(vg::RoutineQueueManager::Instance(), nullptr);
    // Just the five start lines: none of the jobs reached its end, and the sixth did not start
    // when the places went.
    EXPECT_EQ(log.size(), 5u);
}

}  // namespace

/*
 * Drives a Runtime by hand through Step and checks the order and number of the calls made in a
 * frame. Callbacks, systems and routines append to a shared journal, which is then compared with
 * the expected sequence. The tests cover one full frame with each kind of work, the count of fixed
 * steps for given frame times, and the handling of systems that share a name or throw.
 */
#include <gtest/gtest.h>

#include "engine/core/Dispatcher.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/engine/core/CoreTestSupport.h"

using namespace engine;
using coretest::Journal;

namespace {

// Drives one of every kind of frame work from its own callbacks so the journal shows the order.
class Stepper : public Component {
public:
    explicit Stepper(Journal* journal) : _journal(journal) {}
    Component* victim = nullptr;

    void OnStart() override { _journal->push_back("OnStart"); }
    void OnFixedStep() override { _journal->push_back("OnFixedStep"); }
    void OnFrame() override {
        _journal->push_back("OnFrame");
        // The frame count reads 1 during the first Step, so the posted task, the destruction and
        // the scene load are requested once and the second frame shows just the recurring calls.
        if (Time::FrameCount() != 1) return;
        Dispatcher::Main().Post([j = _journal] { j->push_back("dispatched"); });
        // Destroy and LoadScene are requests here: both are made during OnFrame, yet their journal
        // entries come after the end-of-frame routine, destruction before scene load.
        Runtime::Get().Destroy(victim);
        Runtime::Get().LoadScene("Extra", LoadSceneMode::Additive);
    }
    void OnAfterFrame() override { _journal->push_back("OnAfterFrame"); }

private:
    Journal* _journal;
};

class Victim : public Component {
public:
    explicit Victim(Journal* journal) : _journal(journal) {}
    void OnDestroy() override { _journal->push_back("deferred destruction"); }

private:
    Journal* _journal;
};

Routine NextFrameThenEnd(Journal* journal) {
    // StartRoutine runs the body up to this wait before the first Step. That Step then resumes it
    // between the dispatched task and OnAfterFrame, and the second wait carries it past the render
    // system of the same frame.
    co_await NextFrame{};
    journal->push_back("routine");
    co_await WaitForEndOfFrame{};
    journal->push_back("end-of-frame routine");
}

}  // namespace

TEST(FrameOrder, OneFrameRunsEveryStepInTheDocumentedOrder) {
    Runtime rt;
    Time::SetFixedDeltaTime(0.25f);
    Journal journal;
    // The systems are added as render, fixed step, input, which is not the order they run in, so
    // the expected journal shows that the phase decides and not the order of registration.
    rt.AddSystem(FramePhase::Render, "render", [&] { journal.push_back("render system"); });
    rt.AddSystem(FramePhase::FixedStep, "physics", [&] { journal.push_back("fixed-step system"); });
    rt.AddSystem(FramePhase::Input, "input", [&] { journal.push_back("input system"); });
    rt.RegisterScene("Extra", [&](Scene&) { journal.push_back("scene load"); });

    Entity* e = Entity::Create("stepper");
    auto* stepper = e->AddComponent<Stepper>(&journal);
    stepper->victim = Entity::Create("victim")->AddComponent<Victim>(&journal);
    stepper->StartRoutine(NextFrameThenEnd(&journal));

    // The frame time equals the fixed delta, so exactly one fixed step falls into the frame.
    rt.Step(0.25f);
    EXPECT_EQ(journal, (Journal{"input system", "OnStart", "OnFixedStep", "fixed-step system", "OnFrame",
                                "dispatched", "routine", "OnAfterFrame", "render system",
                                "end-of-frame routine", "deferred destruction", "scene load"}));

    journal.clear();
    rt.Step(0.25f);
    EXPECT_EQ(journal, (Journal{"input system", "OnFixedStep", "fixed-step system", "OnFrame", "OnAfterFrame",
                                "render system"}));
}

TEST(FrameOrder, FixedStepsRunAsOftenAsTheAccumulatedTimeRequires) {
    struct Case {
        float fixed;
        float timeScale;
        std::vector<float> deltas;
        std::vector<int> stepsPerFrame;
    };
    // Time left over is carried on: with a fixed delta of 0.25, a frame of 0.375 runs one step and
    // keeps 0.125, the next reaches 0.5 and runs two, and 0.25 then runs one. The values are exact
    // in binary, so rounding cannot shift a step. In the stall case 100 seconds would need 400
    // steps but 8 run, and the single step afterwards shows that the backlog is dropped.
    const std::vector<Case> cases = {
        {0.25f, 1, {0.5f, 0.5f}, {2, 2}},
        {0.25f, 1, {0.375f, 0.375f, 0.25f}, {1, 2, 1}},
        {0.25f, 1, {0.125f, 0.125f, 0.125f}, {0, 1, 0}},
        {0.25f, 0.5f, {0.5f, 0.5f}, {1, 1}},
        {0.25f, 0, {1.0f, 1.0f}, {0, 0}},
        // A long stall is capped instead of catching up without end.
        {0.25f, 1, {100.0f, 0.25f}, {8, 1}},
    };
    for (const Case& c : cases) {
        Runtime rt;
        Time::SetFixedDeltaTime(c.fixed);
        Time::SetTimeScale(c.timeScale);
        int steps = 0;
        // Stays negative when no fixed step runs, as with time scale 0, and the check after the
        // loop is then skipped.
        float deltaInside = -1;
        rt.AddSystem(FramePhase::FixedStep, "count", [&] {
            ++steps;
            deltaInside = Time::DeltaTime();
        });
        for (size_t i = 0; i < c.deltas.size(); ++i) {
            steps = 0;
            rt.Step(c.deltas[i]);
            EXPECT_EQ(steps, c.stepsPerFrame[i])
                << "fixed " << c.fixed << " scale " << c.timeScale << " frame " << i;
        }
        if (deltaInside >= 0) {
            EXPECT_FLOAT_EQ(deltaInside, c.fixed);
        }
    }
}

TEST(FrameOrder, SystemsCanBeReplacedAndRemovedAndAFailingOneIsLogged) {
    Runtime rt;
    coretest::LogCapture logs;
    std::vector<std::string> ran;
    rt.AddSystem(FramePhase::Input, "a", [&] { ran.push_back("a1"); });
    // Same phase and same name as the line before, so this replaces the first callback and "a1" is
    // not recorded.
    rt.AddSystem(FramePhase::Input, "a", [&] { ran.push_back("a2"); });
    // Sits between "a" and "b", so "b" in the result shows that the rest of the phase still runs
    // after a throw.
    rt.AddSystem(FramePhase::Input, "boom", [] { throw std::runtime_error("system failed"); });
    rt.AddSystem(FramePhase::Input, "b", [&] { ran.push_back("b"); });
    rt.Step(0.1f);
    EXPECT_EQ(ran, (std::vector<std::string>{"a2", "b"}));
    EXPECT_TRUE(logs.Contains(LogType::Exception, "system failed"));
    rt.RemoveSystem("a");
    ran.clear();
    rt.Step(0.1f);
    EXPECT_EQ(ran, (std::vector<std::string>{"b"}));
}

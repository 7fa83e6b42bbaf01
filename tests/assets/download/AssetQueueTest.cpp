/*
 * Drives the request queue frame by frame with requests that end only when the test says so. A
 * frame is the queue's Update followed by the runtime's routines, so an end reported by a routine
 * can free a slot only for the next frame's Update. The tests cover the limit on running requests,
 * slots freed out of order, time-outs, clearing and lookup. Pausing, resuming and cancelling
 * merely count calls here, which keeps the queue's own actions apart from those of a request.
 */
#include <gtest/gtest.h>

#include "DownloadTestSupport.h"
#include "assets/download/AssetQueue.h"

using State = vg::AssetRequest::State;

namespace {

// A request that runs until the test ends it; it counts what the queue asks of it.
class ManualRequest : public vg::AssetRequest {
public:
    explicit ManualRequest(std::string id) : AssetRequest(std::move(id)) {}
    std::string TypeName() const override { return "ManualRequest"; }

    engine::Routine Execute() override {
        // The routine receives a shared pointer to its own request, so the object stays alive
        // while the routine exists, even if its other owners let go.
        return Run(std::static_pointer_cast<ManualRequest>(shared_from_this()));
    }
    void Pause() override { ++pauses; }
    void Resume() override { ++resumes; }
    void Cancel() override { ++cancels; }

    // Ends the request on its routine's next step; `report` false: it never says so.
    void End(bool report = true) {
        // Only sets flags. The state changes when the routine next runs, so a Frame has to follow
        // before the end shows.
        endNow = true;
        reportEnd = report;
    }

    // Puts the request in a state, as its own work would.
    void Hold(State state) { _state = state; }

    int starts = 0, pauses = 0, resumes = 0, cancels = 0;
    bool endNow = false, reportEnd = true;

private:
    static engine::Routine Run(std::shared_ptr<ManualRequest> self) {
        self->_state = State::Executing;
        ++self->starts;
        while (!self->endNow) co_await engine::NextFrame{};
        // Set before the report and also when no report follows, so a silent request is already
        // successful when the queue times it out.
        self->_state = State::Successful;
        if (self->reportEnd) self->ReportFinished();
        // A request that never reports its end also never lets go of its routine.
        while (!self->reportEnd) co_await engine::NextFrame{};
    }
};

// Differs from its base in type alone, which is what the typed lookup needs to tell them apart.
class OtherRequest : public ManualRequest {
public:
    using ManualRequest::ManualRequest;
};

class AssetQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = engine::Entity::Create("Host")->AddComponent<engine::Component>();
        queue.Setup(host);
        queue.OnRequestFinished = [this](vg::AssetRequest& r) { finished.push_back(r.Id()); };
    }

    std::shared_ptr<ManualRequest> Add(const std::string& id) {
        auto r = std::make_shared<ManualRequest>(id);
        queue.Add(r);
        return r;
    }
    // One frame: the queue's scheduling step, then the routines.
    void Frame() {
        // The order matters: a request started by Update runs its first step in the same frame,
        // which is why one Frame is enough to see starts go up.
        queue.Update();
        rt.Step(1 / 60.f);
    }

    engine::Runtime rt;
    engine::Component* host = nullptr;
    vg::AssetQueue queue;
    std::vector<std::string> finished;
};

}  // namespace

TEST_F(AssetQueueTest, WithALimitOfOneEachRequestStartsAfterThePreviousEnds) {
    queue._requestExecutionLimit = 1;
    // The declarations are evaluated from left to right, so the requests queue up as a, b, c.
    auto a = Add("a"), b = Add("b"), c = Add("c");
    Frame();
    EXPECT_EQ(a->starts, 1);
    Frame();
    EXPECT_EQ(b->starts, 0);
    a->End();
    Frame();  // a reports its end in this frame's routines
    // This frame's Update ran before a reported its end, so the slot becomes free for b one frame
    // later.
    EXPECT_EQ(b->starts, 0);
    Frame();
    EXPECT_EQ(b->starts, 1);
    EXPECT_EQ(c->starts, 0);
    b->End();
    Frame();
    Frame();
    EXPECT_EQ(c->starts, 1);
    EXPECT_EQ(finished, (std::vector<std::string>{"a", "b"}));
}

TEST_F(AssetQueueTest, WithALimitOfTwoTwoRequestsStartInConsecutiveFrames) {
    queue._requestExecutionLimit = 2;
    auto a = Add("a"), b = Add("b"), c = Add("c");
    Frame();
    // The limit leaves room for both, but an Update starts just one request, so the second has to
    // wait for the next frame.
    EXPECT_EQ(a->starts + b->starts, 1);
    Frame();
    EXPECT_EQ(b->starts, 1);
    Frame();
    EXPECT_EQ(c->starts, 0);
    EXPECT_EQ(queue.StartedCount(), 2u);
}

TEST_F(AssetQueueTest, AFinishedRequestFreesItsOwnSlotNotTheOldest) {
    queue._requestExecutionLimit = 2;
    auto a = Add("a"), b = Add("b"), c = Add("c");
    Frame();
    Frame();
    // With both slots taken by a and b, ending b shows whether the queue removes the request that
    // reported or simply the first in its list.
    b->End();  // the younger one ends first
    Frame();
    Frame();
    EXPECT_EQ(c->starts, 1);
    // a is still running and still the queue's: it is found, paused and cancelled with the rest.
    EXPECT_EQ(queue.GetRequest<ManualRequest>("a"), a);
    EXPECT_EQ(queue.GetRequest<ManualRequest>("b"), nullptr);
    queue.Pause();
    EXPECT_EQ(a->pauses, 1);
    EXPECT_EQ(b->pauses, 0);
    EXPECT_EQ(c->pauses, 1);
    // A second report of the same end changes nothing.
    queue.OnFinished(*b);
    // The two counted here are a and c. A repeated report for b must not take away a slot that now
    // belongs to c.
    EXPECT_EQ(queue.StartedCount(), 2u);
    EXPECT_EQ(finished, (std::vector<std::string>{"b"}));
}

TEST_F(AssetQueueTest, ARequestThatNeverReportsItsEndIsTimedOutAndFreesItsSlot) {
    queue._requestExecutionLimit = 1;
    queue._requestTimeoutSeconds = 1;
    auto silent = Add("silent"), next = Add("next");
    int failures = 0;
    silent->OnFailure.push_back([&] { ++failures; });
    dltest::LogCapture log;
    Frame();
    // Ends in a successful state but withholds the report, so the time-out is the one way left for
    // the queue to get its slot back.
    silent->End(false);
    // 120 frames of 1/60 s make two seconds, twice the time-out, so the loop ends by itself if the
    // slot is never freed.
    for (int i = 0; i < 120 && next->starts == 0; ++i) Frame();
    EXPECT_EQ(next->starts, 1);
    EXPECT_EQ(silent->cancels, 1);
    EXPECT_EQ(failures, 0) << "it had reached a final state of its own";
    EXPECT_EQ(finished, (std::vector<std::string>{"silent"}));
    EXPECT_EQ(log.Count("[AssetQueue] AssetRequest timed out: ManualRequest", engine::LogType::Warning), 1);

    // Unlike the silent request, this one is never told to end and is still executing when its
    // time runs out. The queue therefore marks it failed and its failure callback runs.
    auto stuck = Add("stuck");
    stuck->OnFailure.push_back([&] { ++failures; });
    next->End();
    for (int i = 0; i < 120 && stuck->CurrentState() != State::Failed; ++i) Frame();
    EXPECT_EQ(stuck->CurrentState(), State::Failed) << "a request left running is marked failed";
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(queue.StartedCount(), 0u);
}

TEST_F(AssetQueueTest, PausedTimeDoesNotCountTowardsTheTimeOut) {
    queue._requestTimeoutSeconds = 1;
    auto a = Add("a");
    Frame();
    // Only the state is changed and the routine keeps running, so the state is what tells the
    // queue to stop counting time.
    a->Hold(State::Paused);
    // 200 frames are over three seconds, well past the limit of one, and still no cancel comes.
    // Back in the executing state, the same request is timed out.
    for (int i = 0; i < 200; ++i) Frame();
    EXPECT_EQ(a->cancels, 0);
    EXPECT_EQ(queue.StartedCount(), 1u);
    a->Hold(State::Executing);
    for (int i = 0; i < 120 && a->cancels == 0; ++i) Frame();
    EXPECT_EQ(a->cancels, 1);
    EXPECT_EQ(queue.StartedCount(), 0u);
}

TEST_F(AssetQueueTest, ClearCancelsEveryRequestAndPendingOnesNeverStart) {
    queue._requestExecutionLimit = 1;
    auto a = Add("a"), b = Add("b"), c = Add("c");
    Frame();
    queue.Clear();
    EXPECT_EQ(a->cancels + b->cancels + c->cancels, 3);
    EXPECT_EQ(queue.PendingCount(), 0u);
    // Cancel only counts calls in this class, so a's routine has to be ended by hand. The frames
    // after it would also reveal a pending request that survived the clearing.
    a->End();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(b->starts + c->starts, 0);
    EXPECT_EQ(queue.StartedCount(), 0u);
}

TEST_F(AssetQueueTest, GetRequestFindsStartedBeforePendingAndChecksTheType) {
    queue._requestExecutionLimit = 1;
    auto started = Add("same");
    Frame();
    auto pending = std::make_shared<OtherRequest>("same");
    queue.Add(pending);
    auto other = std::make_shared<OtherRequest>("other");
    queue.Add(other);
    // Both requests named "same" would pass as a ManualRequest, so this result shows that started
    // ones are searched first.
    EXPECT_EQ(queue.GetRequest<ManualRequest>("same"), started);
    // The type is tested on the first match by id and the search does not go on, although a
    // pending OtherRequest has the same id.
    EXPECT_EQ(queue.GetRequest<OtherRequest>("same"), nullptr) << "the first match is not an OtherRequest";
    EXPECT_EQ(queue.GetRequest<OtherRequest>("other"), other);
    EXPECT_EQ(queue.GetRequest<ManualRequest>("none"), nullptr);
}

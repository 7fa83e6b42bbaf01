/*
 * Checks a process-wide message bus: a broadcast fixes its receivers at once and queues the
 * delivery on the main dispatcher, and the receivers run on the main thread when the runtime next
 * steps. The receivers here append to a shared Journal, so a test subscribes, broadcasts, calls
 * Frame and compares what was written and in what order. The bus outlives the fixture, so a
 * subscription left behind would reach into later tests; listeners are therefore taken off before
 * they go out of scope, except where their destruction is itself the subject.
 */
#include "vocabulary/bus/MessageBroadcaster.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace vg {
namespace {

struct Ping {
    int value = 0;
};
struct Pong {
    std::string text;
};
struct Unheard {};

// Listener::Note fills the three vectors together, so index i describes one delivery in each.
// PingOnly and ListenerComponent add to lines alone, so the indexes match only while Listeners are
// the sole writers.
struct Journal {
    std::vector<std::string> lines;
    std::vector<std::thread::id> threads;
    std::vector<const void*> messages;
};

// Receives Ping and Pong, writes what it got into the journal.
struct Listener : IMessageSubscriber<Ping>, IMessageSubscriber<Pong> {
    Listener(std::string name, Journal& journal) : name(std::move(name)), journal(journal) {}
    void OnMessageReceived(const Ping& m) override {
        Note(name + ":ping" + std::to_string(m.value), &m);
        // The entry is written before the hook runs, so a delivery whose hook throws still shows
        // in the journal.
        if (onPing) onPing();
    }
    void OnMessageReceived(const Pong& m) override { Note(name + ":pong" + m.text, &m); }
    void Note(std::string line, const void* message) {
        journal.lines.push_back(std::move(line));
        journal.threads.push_back(std::this_thread::get_id());
        // Kept for comparing addresses; the message may be gone once the pass ends, so it must not
        // be read through this pointer.
        journal.messages.push_back(message);
    }
    std::string name;
    Journal& journal;
    std::function<void()> onPing;
};

struct PingOnly : IMessageSubscriber<Ping> {
    explicit PingOnly(Journal& journal) : journal(journal) {}
    void OnMessageReceived(const Ping& m) override {
        journal.lines.push_back("only:" + std::to_string(m.value));
    }
    Journal& journal;
};

// Ties the subscription to the component's life, so destroying its entity also takes it off the
// bus.
struct ListenerComponent : engine::Component, IMessageSubscriber<Ping> {
    // Null until the test sets it after AddComponent. A Ping delivered earlier would dereference
    // null, which is avoided because delivery waits for Frame.
    Journal* journal = nullptr;
    void OnCreate() override { MessageBroadcaster::Instance().Subscribe<Ping>(this); }
    void OnDestroy() override { MessageBroadcaster::Instance().Unsubscribe<Ping>(this); }
    void OnMessageReceived(const Ping& m) override {
        journal->lines.push_back("comp:" + std::to_string(m.value));
    }
};

class MessageBroadcasterTest : public ::testing::Test {
protected:
    // One runtime step, which includes the dispatcher pass that runs the queued deliveries.
    void Frame() { rt.Step(1 / 60.f); }
    MessageBroadcaster& bus = MessageBroadcaster::Instance();
    engine::Runtime rt;
    Journal journal;
};

using Lines = std::vector<std::string>;

TEST_F(MessageBroadcasterTest, NothingIsQueuedWithoutReceivers) {
    bus.BroadcastMessage(Ping{1});
    // Read before any Frame, so a queued delivery would still be counted here.
    EXPECT_EQ(engine::Dispatcher::Main().PendingCount(), 0u);
    PingOnly only(journal);
    bus.Subscribe<Ping>(&only);
    bus.BroadcastMessage(Unheard{});
    // The bus does have a subscriber now, but it implements no receiver for Pong, so this must
    // queue nothing either.
    bus.BroadcastMessage(Pong{"x"});
    EXPECT_EQ(engine::Dispatcher::Main().PendingCount(), 0u)
        << "a subscriber without the receiver is skipped";
    bus.Unsubscribe<Ping>(&only);
}

TEST_F(MessageBroadcasterTest, DeliveryWaitsForTheDispatcherPassOnTheMainThread) {
    Listener a("a", journal);
    bus.Subscribe<Ping>(&a);
    bus.BroadcastMessage(Ping{1});
    EXPECT_TRUE(journal.lines.empty()) << "never inside the broadcast";
    Frame();
    EXPECT_EQ(journal.lines, Lines{"a:ping1"});
    EXPECT_EQ(journal.threads[0], std::this_thread::get_id());
    // A second pass with no new broadcast shows that a delivery leaves the queue once it has run.
    Frame();
    EXPECT_EQ(journal.lines.size(), 1u) << "delivered once";
    bus.Unsubscribe<Ping>(&a);
}

TEST_F(MessageBroadcasterTest, OneUntypedEntryPerObject) {
    Listener a("a", journal), b("b", journal);
    // The bus is shared by the whole process, so counts are compared with this starting value and
    // not with zero.
    size_t before = bus.SubscriberCount();
    bus.Subscribe<Ping>(&a);
    bus.Subscribe<Ping>(&a);
    bus.Subscribe<Pong>(&a);
    bus.Subscribe<Ping>(&b);  // subscribed for Ping only, still receives Pong
    // Four Subscribe calls name two objects, so the count grows by two.
    EXPECT_EQ(bus.SubscriberCount(), before + 2);

    bus.BroadcastMessage(Ping{1});
    bus.BroadcastMessage(Pong{"2"});
    Frame();
    // Both receivers get the first message before either gets the second; within one message they
    // run in the order they subscribed.
    EXPECT_EQ(journal.lines, (Lines{"a:ping1", "b:ping1", "a:pong2", "b:pong2"}));

    // Unsubscribing with one type ends every type.
    bus.Unsubscribe<Pong>(&a);
    bus.Unsubscribe<Ping>(&a);  // no longer there: nothing happens
    bus.BroadcastMessage(Ping{3});
    bus.BroadcastMessage(Pong{"4"});
    Frame();
    EXPECT_EQ(journal.lines, (Lines{"a:ping1", "b:ping1", "a:pong2", "b:pong2", "b:ping3", "b:pong4"}));
    bus.Unsubscribe<Ping>(&b);
    EXPECT_EQ(bus.SubscriberCount(), before);
}

TEST_F(MessageBroadcasterTest, ReceiversAreFixedWhenTheBroadcastIsMade) {
    Listener early("early", journal), late("late", journal);
    bus.Subscribe<Ping>(&early);
    bus.BroadcastMessage(Ping{1});
    bus.Unsubscribe<Ping>(&early);  // still gets the broadcast made before
    bus.Subscribe<Ping>(&late);     // does not get it
    Frame();
    EXPECT_EQ(journal.lines, Lines{"early:ping1"});
    bus.Unsubscribe<Ping>(&late);
}

TEST_F(MessageBroadcasterTest, OneMessageObjectIsSharedByAllReceivers) {
    Listener a("a", journal), b("b", journal);
    bus.Subscribe<Ping>(&a);
    bus.Subscribe<Ping>(&b);
    bus.BroadcastMessage(Ping{5});
    Frame();
    ASSERT_EQ(journal.messages.size(), 2u);
    // Equal addresses mean that the receivers saw one object and not a copy each.
    EXPECT_EQ(journal.messages[0], journal.messages[1]);
    bus.Unsubscribe<Ping>(&a);
    bus.Unsubscribe<Ping>(&b);
}

TEST_F(MessageBroadcasterTest, DestroyedSubscriberIsSkipped) {
    auto gone = std::make_unique<Listener>("gone", journal);
    Listener stays("stays", journal);
    bus.Subscribe<Ping>(gone.get());
    bus.Subscribe<Ping>(&stays);
    // Taken while both entries are present, as the base for the check that one of them is dropped.
    size_t subscribed = bus.SubscriberCount();
    bus.BroadcastMessage(Ping{1});
    gone.reset();  // forgot to unsubscribe, and is freed before the pass
    Frame();
    EXPECT_EQ(journal.lines, Lines{"stays:ping1"});

    // Its entry is dropped at the next broadcast.
    bus.BroadcastMessage(Ping{2});
    // Checked before the next Frame, so it is the broadcast itself that drops the dead entry, not
    // the delivery pass.
    EXPECT_EQ(bus.SubscriberCount(), subscribed - 1);
    // Runs the waiting Ping{2} while stays still exists.
    Frame();
    bus.Unsubscribe<Ping>(&stays);
}

TEST_F(MessageBroadcasterTest, DestroyedComponentIsSkippedAndAReceiverMayDestroyAnother) {
    auto* first = engine::Entity::Create("first")->AddComponent<ListenerComponent>();
    first->journal = &journal;
    auto* second = engine::Entity::Create("second")->AddComponent<ListenerComponent>();
    second->journal = &journal;

    bus.BroadcastMessage(Ping{1});
    // Both components were receivers when the broadcast was made; this one is gone by the time of
    // the pass.
    rt.DestroyImmediate(&first->GetEntity());
    Frame();
    // Both components would write the same text, so it is the single entry that proves one was
    // skipped.
    EXPECT_EQ(journal.lines, Lines{"comp:1"});

    // A receiver that frees another subscriber in the same pass.
    Listener killer("killer", journal);
    bus.Subscribe<Ping>(&killer);
    // Runs in the middle of the pass, when second is already chosen as a receiver of the same
    // message.
    killer.onPing = [&] { rt.DestroyImmediate(&second->GetEntity()); };
    // killer subscribed after second: move it first by re-subscribing second.
    bus.Unsubscribe<Ping>(second);
    bus.Subscribe<Ping>(second);
    bus.BroadcastMessage(Ping{2});
    Frame();
    // There is no "comp:2": killer ran first, and second was gone when its turn came.
    EXPECT_EQ(journal.lines, (Lines{"comp:1", "killer:ping2"}));
    bus.Unsubscribe<Ping>(&killer);
}

TEST_F(MessageBroadcasterTest, BroadcastsKeepTheirOrderAcrossTypes) {
    Listener a("a", journal);
    bus.Subscribe<Pong>(&a);
    bus.BroadcastMessage(Pong{"1"});
    bus.BroadcastMessage(Ping{2});
    bus.BroadcastMessage(Pong{"3"});
    Frame();
    // The types alternate, so a separate queue for each type would give a different order, such as
    // both Pongs before the Ping.
    EXPECT_EQ(journal.lines, (Lines{"a:pong1", "a:ping2", "a:pong3"}));
    bus.Unsubscribe<Pong>(&a);
}

TEST_F(MessageBroadcasterTest, FailingReceiverDoesNotStopTheOthers) {
    Listener a("a", journal), b("b", journal);
    a.onPing = [] { throw std::runtime_error("receiver failed"); };
    bus.Subscribe<Ping>(&a);
    bus.Subscribe<Ping>(&b);
    std::string logged;
    // Keeps just the exception lines, so other log output during the frame can't satisfy the check
    // below.
    int hook = engine::Log::AddHook([&](const std::string& line, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Exception) logged += line;
    });
    engine::Log::SetStderrEnabled(false);
    bus.BroadcastMessage(Ping{1});
    Frame();
    engine::Log::SetStderrEnabled(true);
    // The hook holds a reference to the local string, so it has to go before the test returns.
    engine::Log::RemoveHook(hook);
    EXPECT_EQ(journal.lines, (Lines{"a:ping1", "b:ping1"}));
    EXPECT_NE(logged.find("receiver failed"), std::string::npos) << "the failure is logged in the pass";
    bus.Unsubscribe<Ping>(&a);
    bus.Unsubscribe<Ping>(&b);
}

TEST_F(MessageBroadcasterTest, SubscribingDuringADeliveryIsSafe) {
    Listener a("a", journal), b("b", journal);
    a.onPing = [&] {
        bus.Subscribe<Ping>(&b);
        bus.BroadcastMessage(Ping{9});
    };
    bus.Subscribe<Ping>(&a);
    bus.BroadcastMessage(Ping{1});
    Frame();
    // b joined after Ping{1} was broadcast, so it is not among that message's receivers.
    EXPECT_EQ(journal.lines, Lines{"a:ping1"});
    // Without this, the delivery of Ping{9} would broadcast another Ping{9}, and so on in every
    // later pass.
    a.onPing = nullptr;
    Frame();  // the broadcast made inside the delivery runs in the next pass
    EXPECT_EQ(journal.lines, (Lines{"a:ping1", "a:ping9", "b:ping9"}));
    bus.Unsubscribe<Ping>(&a);
    bus.Unsubscribe<Ping>(&b);
}

TEST_F(MessageBroadcasterTest, BroadcastsFromWorkerThreadsArriveOnTheMainThreadInOrder) {
    constexpr int kThreads = 4, kEach = 200;
    struct Counter : IMessageSubscriber<Ping> {
        std::vector<std::vector<int>> perThread = std::vector<std::vector<int>>(kThreads);
        std::vector<std::thread::id> threads;
        void OnMessageReceived(const Ping& m) override {
            // The sender and its step are packed into one number: sender 2 at step 7 sends 2 * 200
            // + 7 = 407, and 407 / 200 = 2, 407 % 200 = 7. No lock is needed, since deliveries all
            // arrive on the main thread.
            perThread[static_cast<size_t>(m.value / kEach)].push_back(m.value % kEach);
            threads.push_back(std::this_thread::get_id());
        }
    } counter;
    // Exists to change the subscriber list while the workers broadcast; what it receives is not
    // checked.
    Listener churn("churn", journal);
    bus.Subscribe<Ping>(&counter);

    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) bus.BroadcastMessage(Ping{t * kEach + i});
        });
    // The main thread keeps subscribing, unsubscribing and running frames meanwhile.
    for (int i = 0; i < 50; ++i) {
        bus.Subscribe<Ping>(&churn);
        Frame();
        bus.Unsubscribe<Ping>(&churn);
    }
    // Once the workers have ended nothing more can be queued, so the single Frame after this
    // delivers all that is left.
    for (auto& w : workers) w.join();
    Frame();

    size_t total = 0;
    for (auto& seq : counter.perThread) {
        total += seq.size();
        // Each sequence must read 0, 1, 2 and so on; with the total of 800 this rules out lost,
        // doubled and swapped messages. The order between different senders is left open.
        for (size_t i = 0; i < seq.size(); ++i)
            ASSERT_EQ(seq[i], static_cast<int>(i)) << "order of one sender";
    }
    EXPECT_EQ(total, static_cast<size_t>(kThreads * kEach));
    for (auto id : counter.threads) ASSERT_EQ(id, std::this_thread::get_id());
    bus.Unsubscribe<Ping>(&counter);
}

}  // namespace
}  // namespace vg

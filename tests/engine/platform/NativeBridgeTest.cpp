// The native bridge's contract through its desktop form: binding by full name, the callback
// objects' names, answers on the main thread, time-outs, failures.

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Dispatcher.h"
#include "engine/platform/PluginAndroid.h"
#include "engine/platform/PluginCallbacks.h"
#include "engine/platform/desktop/DesktopNativeClasses.h"

using namespace engine;

namespace {

// A native class written in C++: remembers its calls, answers "ask" from a thread of its own.
struct Fake : INativeClass {
    // Points at the fixture's list and does not own it. The record can therefore be read without
    // reaching the Fake object, but the list must outlive it.
    std::vector<std::string>* calls;
    explicit Fake(std::vector<std::string>* c) : calls(c) {}
    static std::string Text(const NativeArgs& args) {
        std::string out;
        // Texts and 32-bit integers are written, and other kinds are skipped. A comma follows each
        // value, including the last, so expected texts end in ",)".
        for (const auto& a : args) {
            if (auto* s = std::get_if<std::string>(&a)) out += *s + ",";
            if (auto* i = std::get_if<int32_t>(&a)) out += std::to_string(*i) + ",";
        }
        return out;
    }
    void CallStatic(const std::string& method, const NativeArgs& args) override {
        // Thrown before the call is recorded, so an "explode" call leaves no entry in the list.
        if (method == "explode") throw NativeCallError("exploded");
        calls->push_back(method + "(" + Text(args) + ")");
        if (method == "ask") {
            // An asynchronous call carries the callback object's name first, then the success
            // method and the error method. The texts are copied so that the thread has its own.
            const std::string object = std::get<std::string>(args[0]);
            const std::string ok = std::get<std::string>(args[1]);
            // Joining at once keeps the test free of timing: the answer comes from another thread,
            // yet it has been sent by the time this call returns.
            std::thread([object, ok] { PluginCallbacks::SendMessage(object, ok, "answer"); }).join();
        }
    }
    std::optional<std::string> CallStaticText(const std::string& method, const NativeArgs& args) override {
        calls->push_back(method + "(" + Text(args) + ")");
        return std::string("text");
    }
    bool CallStaticBool(const std::string&, const NativeArgs&) override { return true; }
    void CallStaticWithMap(const std::string& method, const std::string& name, const NativeStringMap& map,
                           int32_t revision) override {
        // Notes the map's size in place of its contents, which is enough to tell an empty map from
        // a filled one.
        calls->push_back(method + "(" + name + "," + std::to_string(map.size()) + "," +
                         std::to_string(revision) + ")");
    }
};

class NativeBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registered under the full name, which a plugin made from "pkg" and "Fake" looks up. The
        // factory captures this fixture, so TearDown must clear the registry before the fixture is
        // gone.
        DesktopNativeClasses::Instance().Register("pkg.Fake",
                                                  [this] { return std::make_unique<Fake>(&calls); });
        // The callback table and the main dispatcher are shared by the whole process, so entries
        // left by another test are dropped here.
        PluginCallbacks::Instance().Clear();
        Dispatcher::Main().Clear();
    }
    void TearDown() override {
        DesktopNativeClasses::Instance().Clear();
        // The time-out test installs a clock that reads one of its local variables. An empty
        // function takes it out before anything can call it again.
        PluginCallbacks::Instance().SetClock({});
        PluginCallbacks::Instance().Clear();
        Dispatcher::Main().Clear();
    }
    std::vector<std::string> calls;
};

TEST_F(NativeBridgeTest, CallbackObjectNamesFollowTheMethodAndNeverRepeat) {
    // 26 is 1A in hexadecimal, filled up with zeros to four digits.
    EXPECT_EQ(PluginCallbacks::HexId(26), "001A");
    EXPECT_EQ(PluginCallbacks::HexId(0x12345), "12345") << "at least four digits, never cut";
    EXPECT_EQ(PluginCallbacks::CapitalizeFirst("fetch"), "Fetch");
    EXPECT_EQ(PluginCallbacks::CapitalizeFirst("f"), "F");
    EXPECT_EQ(PluginCallbacks::CapitalizeFirst(""), "");
    const std::string a = PluginAndroid::CreateCallbackObject("callExternalApp", {}, {});
    const std::string b = PluginAndroid::CreateCallbackObject("callExternalApp", {}, {});
    // Searching backwards from position 0 can match just at the start, which makes this a prefix
    // test.
    ASSERT_EQ(a.rfind("CallExternalApp#", 0), 0u) << a;
    EXPECT_NE(a, b) << "two pending calls of one method get two names";
    // The part after "#" is hexadecimal. The later object must have the larger number, which is
    // what keeps names from repeating.
    EXPECT_LT(std::stoul(a.substr(a.find('#') + 1), nullptr, 16),
              std::stoul(b.substr(b.find('#') + 1), nullptr, 16));
}

TEST_F(NativeBridgeTest, CallbackInformationComesFirst) {
    EXPECT_EQ(PluginAndroid::PrependCallbackInfo("Obj#0001", {}),
              (NativeArgs{std::string("Obj#0001"), std::string("OnSuccess"), std::string("OnError")}));
    // Three entries of callback information plus the caller's two arguments make five.
    EXPECT_EQ(PluginAndroid::PrependCallbackInfo("Obj#0001", {std::string("x"), int32_t(3)}).size(), 5u);
}

TEST_F(NativeBridgeTest, AnAnswerFromAnotherThreadRunsOnTheMainThreadOnce) {
    PluginAndroid plugin("pkg", "Fake");
    const auto mainThread = std::this_thread::get_id();
    int successes = 0;
    bool onMain = false;
    const std::string name = plugin.CallAsyncStaticMethod(
        "ask",
        [&](const std::string& m) {
            ++successes;
            onMain = std::this_thread::get_id() == mainThread;
            EXPECT_EQ(m, "answer");
        },
        [&](const std::string&) { ADD_FAILURE() << "error fired"; }, {std::string("payload")});
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "ask(" + name + ",OnSuccess,OnError,payload,)");
    EXPECT_EQ(successes, 0) << "nothing runs before the main thread's dispatcher pass";
    Dispatcher::Main().RunPending();
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(onMain);
    // The object is removed once it has answered, so one call cannot run its callback twice.
    EXPECT_FALSE(PluginCallbacks::Instance().Exists(name));
    // A second answer to the same object finds nothing.
    PluginCallbacks::SendMessage(name, "OnSuccess", "again");
    Dispatcher::Main().RunPending();
    EXPECT_EQ(successes, 1);
}

TEST_F(NativeBridgeTest, AnUnansweredCallTimesOutWithItsErrorCallback) {
    // The clock stands still unless the test moves it. The lambda reads the variable by reference,
    // so each addition below is seen at the next dispatcher pass.
    auto now = std::chrono::steady_clock::now();
    PluginCallbacks::Instance().SetClock([&] { return now; });
    std::vector<std::string> errors;
    const std::string waiting = PluginAndroid::CreateCallbackObject(
        "slow", {}, [&](const std::string& m) { errors.push_back(m); }, 2.0);
    // Made without a time-out argument, to show that passing time alone does not end such a call.
    const std::string patient = PluginAndroid::CreateCallbackObject("forever", {}, {});
    Dispatcher::Main().RunPending();
    now += std::chrono::seconds(1);
    Dispatcher::Main().RunPending();
    EXPECT_TRUE(errors.empty());
    // Three seconds have now passed in all, beyond the limit of 2.0. After the first step it was
    // one second, still within it.
    now += std::chrono::seconds(2);
    Dispatcher::Main().RunPending();
    EXPECT_EQ(errors, (std::vector<std::string>{"timeout"}));
    EXPECT_FALSE(PluginCallbacks::Instance().Exists(waiting));
    EXPECT_TRUE(PluginCallbacks::Instance().Exists(patient)) << "without a time-out a call waits";
    PluginCallbacks::SendMessage(waiting, "OnError", "late");
    Dispatcher::Main().RunPending();
    EXPECT_EQ(errors.size(), 1u) << "a late answer reaches nothing";
}

TEST_F(NativeBridgeTest, FailuresBecomeErrorsOfTheCall) {
    PluginAndroid plugin("pkg", "Fake");
    // The synchronous form lets the native error through to its caller.
    EXPECT_THROW(plugin.CallStaticMethod("explode"), NativeCallError);
    std::string error;
    // The asynchronous form turns the same error into a callback that has run by the time the call
    // returns, with no dispatcher pass. The name is still returned, although its object is already
    // gone.
    const std::string name =
        plugin.CallAsyncStaticMethod("explode", {}, [&](const std::string& m) { error = m; });
    EXPECT_EQ(error, "exploded")
        << "an asynchronous call that fails at once reports through its error callback";
    EXPECT_FALSE(PluginCallbacks::Instance().Exists(name));

    // Nothing is registered under "pkg.Missing". The plugin can be built and asked whether it is
    // bound, but using it throws.
    PluginAndroid missing("pkg", "Missing");
    EXPECT_FALSE(missing.IsBound()) << "a missing class is no failure of the constructor";
    EXPECT_THROW(missing.CallStaticText("anything"), NativeCallError);
}

TEST_F(NativeBridgeTest, TheMapFormPassesNameMapAndRevision) {
    PluginAndroid plugin("pkg", "Fake");
    plugin.CallStaticMethod("LogEvent", "screen", NativeStringMap{{"a", "1"}, {"b", "2"}}, 3);
    // An empty map must still reach the native class as a map, recorded with size 0.
    plugin.CallStaticMethod("LogEvent", "empty", NativeStringMap{}, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"LogEvent(screen,2,3)", "LogEvent(empty,0,0)"}));
}

}  // namespace

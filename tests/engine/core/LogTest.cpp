/*
 * Checks the logger from both ends: what hooks receive and what the file sink writes. LogCapture
 * collects the lines of a test, and further hooks are added where their thread, nesting or failure
 * matters. The logger's state is global, so the tests remove their hooks, close the file and
 * restore the switches they change. Other tests cover the stack text, which can come from a
 * registered source, from an exception or from the caller.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "tests/engine/core/CoreTestSupport.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

fs::path ScratchDir(const std::string& name) {
    const char* root = std::getenv("VG_TEST_TMP");
    fs::path dir = fs::path(root ? root : fs::temp_directory_path().string()) / ("engine_core_" + name);
    // The file sink appends, so a file left by an earlier run would add to the text and counts
    // being checked. The directory is emptied before it is created again.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Restores the stack-trace switches the test main set.
struct StackSwitchGuard {
    // One entry for each of the LogType values 0 to 3. The array size and both loops have to
    // agree.
    bool saved[4];
    StackSwitchGuard() {
        for (int i = 0; i < 4; ++i) saved[i] = Log::StackTraceEnabled(static_cast<LogType>(i));
    }
    ~StackSwitchGuard() {
        for (int i = 0; i < 4; ++i) Log::SetStackTraceEnabled(static_cast<LogType>(i), saved[i]);
    }
};

}  // namespace

TEST(LogTest, HooksSeeEveryLineFromWorkerThreadsOnThoseThreads) {
    coretest::LogCapture logs;
    std::mutex mutex;
    std::set<std::thread::id> hookThreads;
    int id = Log::AddHook([&](const std::string&, const std::string&, LogType) {
        // Hooks run on the thread that logs, so four workers may enter this one at the same time
        // and the set needs a lock.
        std::lock_guard lock(mutex);
        hookThreads.insert(std::this_thread::get_id());
    });
    constexpr int kThreads = 4;
    constexpr int kEach = 50;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kEach; ++i) {
                // Half of the 50 lines of each worker are Debug (odd i) and half are Warning, so 4
                // * 25 = 100 of the 200 lines are of type Debug.
                if (i % 2)
                    Log::Debug("worker " + std::to_string(t));
                else
                    Log::Warning("worker " + std::to_string(t));
            }
        });
    for (auto& th : threads) th.join();
    Log::RemoveHook(id);
    EXPECT_EQ(logs.Lines().size(), static_cast<size_t>(kThreads * kEach));
    EXPECT_EQ(logs.OfType(LogType::Debug).size(), static_cast<size_t>(kThreads * kEach / 2));
    // The threads are all created before the first is joined, so no id can be reused and four
    // workers give four distinct ids. The main thread's id is absent because it logs nothing while
    // the hook is registered.
    EXPECT_EQ(hookThreads.size(), static_cast<size_t>(kThreads));
    EXPECT_EQ(hookThreads.count(std::this_thread::get_id()), 0u);

    Log::Debug("after removal");
    EXPECT_EQ(logs.Lines().size(), static_cast<size_t>(kThreads * kEach + 1));
}

TEST(LogTest, AHookMayLogAndRemoveItself) {
    coretest::LogCapture logs;
    // Declared ahead of the hook because the lambda needs the id that AddHook returns. It is
    // captured by reference and read when the first line arrives, after the assignment.
    int id = 0;
    id = Log::AddHook([&](const std::string& m, const std::string&, LogType) {
        if (m != "trigger") return;
        // Removes the hook while it is being called and then logs from inside it, which must
        // neither deadlock nor recurse. The first "trigger" gives two lines and the second just
        // its own, three in total.
        Log::RemoveHook(id);
        Log::Debug("from hook");
    });
    Log::Debug("trigger");
    Log::Debug("trigger");
    auto lines = logs.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].message, "from hook");
}

TEST(LogTest, AFailingHookDoesNotReachTheCaller) {
    coretest::LogCapture logs;
    int id = Log::AddHook(
        [](const std::string&, const std::string&, LogType) { throw std::runtime_error("hook"); });
    EXPECT_NO_THROW(Log::Debug("still fine"));
    Log::RemoveHook(id);
    EXPECT_EQ(logs.Lines().size(), 1u);
}

TEST(LogTest, StackTraceSwitchPerType) {
    StackSwitchGuard guard;
    coretest::LogCapture logs;
    for (LogType type : {LogType::Debug, LogType::Warning, LogType::Error, LogType::Exception}) {
        for (bool on : {true, false}) {
            Log::SetStackTraceEnabled(type, on);
            EXPECT_EQ(Log::StackTraceEnabled(type), on);
            // Exceptions are given a stack by the caller while the other types collect their own.
            // Both obey the switch: when it is off, even the stack passed in here is left out of
            // the line.
            if (type == LogType::Exception)
                Log::Exception("line", "frame one\nframe two\n");
            else
                Log::Write(type, "line");
            coretest::LogLine last = logs.Lines().back();
            EXPECT_EQ(last.type, type);
            EXPECT_EQ(!last.stack.empty(), on) << LogTypeName(type) << " switch " << on;
        }
    }
}

TEST(LogTest, ExceptionsCarryTheStackOfTheirRaiseSite) {
    coretest::LogCapture logs;
    try {
        // The engine's Exception brings a stack with it. A std::runtime_error has none of its own,
        // so for the second case the test looks for the context string given to
        // LogCurrentException.
        throw Exception("raised here");
    } catch (...) {
        LogCurrentException("test");
    }
    try {
        throw std::runtime_error("plain");
    } catch (...) {
        LogCurrentException("the place");
    }
    auto lines = logs.OfType(LogType::Exception);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].message, "raised here");
    EXPECT_FALSE(lines[0].stack.empty());
    EXPECT_EQ(lines[1].message, "plain");
    EXPECT_NE(lines[1].stack.find("the place"), std::string::npos);
}

TEST(LogTest, FileSinkAppendsLinesAndCloses) {
    fs::path dir = ScratchDir("log_file");
    fs::path file = dir / "game.log";
    ASSERT_TRUE(Log::SetFile(file.string()));
    Log::Warning("first line");
    Log::Exception("broken", "at somewhere\n");
    // Ends the file output, so the next line must not turn up in the text read back.
    Log::SetFile("");
    Log::Warning("not in the file");
    std::string text = ReadAll(file);
    EXPECT_NE(text.find("[Warning] first line\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Exception] broken\nat somewhere\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("not in the file"), std::string::npos);

    ASSERT_TRUE(Log::SetFile(file.string()));
    Log::Warning("reopened");
    Log::SetFile("");
    text = ReadAll(file);
    EXPECT_NE(text.find("first line"), std::string::npos) << "reopening appends";
    EXPECT_NE(text.find("[Warning] reopened"), std::string::npos);

    // The parent directory does not exist and SetFile does not create it, so opening fails and the
    // result says so.
    EXPECT_FALSE(Log::SetFile((dir / "missing" / "x.log").string())) << "an unwritable path is reported";
}

TEST(LogTest, TheSinksShowPlainTextWhileHooksGetTheMarkup) {
    // Known tags are removed even when unclosed, as with the color tag in the fourth case. Unknown
    // tags, lone angle brackets and a tag without its closing bracket stay as they are, so
    // ordinary text with comparisons is not damaged.
    struct Case {
        const char* written;
        const char* shown;
    } cases[] = {
        {"<color=cyan>[Voxel]</color> World Loaded", "[Voxel] World Loaded"},
        {"<b>bold</b> and <i>it</i>, <size=20>big</size>", "bold and it, big"},
        {"a < b and c > d", "a < b and c > d"},
        {"<unknown> stays, <color=red>unclosed", "<unknown> stays, unclosed"},
        {"<color=red", "<color=red"},
    };
    for (const Case& c : cases) EXPECT_EQ(Log::PlainText(c.written), c.shown) << c.written;

    fs::path file = ScratchDir("log_plain") / "game.log";
    // Receives the line as written, so one Debug call shows both forms: markup in the hook and
    // plain text in the file.
    std::string hooked;
    const int hook =
        Log::AddHook([&](const std::string& line, const std::string&, LogType) { hooked = line; });
    ASSERT_TRUE(Log::SetFile(file.string()));
    Log::Debug("<color=yellow>[NavigationManager]</color> Freeing");
    Log::SetFile("");
    Log::RemoveHook(hook);
    EXPECT_NE(ReadAll(file).find("[Debug] [NavigationManager] Freeing\n"), std::string::npos)
        << ReadAll(file);
    EXPECT_EQ(hooked, "<color=yellow>[NavigationManager]</color> Freeing");
}

TEST(LogTest, FileSinkTakesLinesFromManyThreads) {
    fs::path file = ScratchDir("log_threads") / "game.log";
    ASSERT_TRUE(Log::SetFile(file.string()));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 25; ++i) Log::Warning("threaded line");
        });
    for (auto& th : threads) th.join();
    Log::SetFile("");
    std::string text = ReadAll(file);
    size_t count = 0;
    // The search includes the prefix and the line break, so a line broken up by another thread
    // would not match and the count would fall below 4 * 25 = 100. Starting again at at + 1 moves
    // past the match just found.
    for (size_t at = text.find("[Warning] threaded line\n"); at != std::string::npos;
         at = text.find("[Warning] threaded line\n", at + 1))
        ++count;
    EXPECT_EQ(count, 100u);
}

// Without a platform form the log still works; lines only lose the stack they cannot read.
TEST(LogTest, WithoutAStackSourceLinesCarryNoStackButKeepAHandedInOne) {
    StackSwitchGuard guard;
    // The call returns the source that was set before, which is needed to put it back.
    const StackTextSource desktop = SetStackTextSource(nullptr);
    coretest::LogCapture logs;
    // With the switch on, the empty stack can only be due to the absent source.
    Log::SetStackTraceEnabled(LogType::Warning, true);
    Log::SetStderrEnabled(false);  // the exception line is expected
    Log::Warning("no stack here");
    Log::Exception("raised", "the raise site\n");
    Log::SetStderrEnabled(true);
    EXPECT_TRUE(CurrentStackText().empty());
    // Restored ahead of the ASSERT below, which leaves the test on failure and would otherwise
    // leave later tests without a stack source.
    SetStackTextSource(desktop);
    const auto lines = logs.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].stack.empty());
    EXPECT_EQ(lines[1].stack, "the raise site\n");
}

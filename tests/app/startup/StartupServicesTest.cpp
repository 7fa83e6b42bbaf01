// The real start-up into a content world with the desktop forms of the platform services: what
// reaches analytics.jsonl and crash.jsonl, and that no secret reaches any file.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "assets/AssetBundleCache.h"
#include "assets/BuiltInAssetTypes.h"
#include "assets/CrashLog.h"
#include "backend/VelkoApi.h"
#include "backend/account/AccountServiceSettings.h"
#include "engine/core/Entity.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/Settings.h"
#include "engine/ui/UiSystem.h"
#include "scenes/ShellScenes.h"
#include "scenes/ShellServices.h"
#include "scenes/player/PlayerScene.h"
#include "scenes/startup/DevWorldLauncher.h"
#include "scenes/startup/StartupScenes.h"
#include "services/crash/CrashReporting.h"
#include "services/deeplinks/UrlSchemeManager.h"
#include "services/device/SecureStorage.h"
#include "services/events/GameEvents.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"
#include "world/controller/VoxelWorldController.h"
#include "world/data/WorldDataAssetTypes.h"

using namespace vg;

namespace {

// Binary mode keeps the bytes as they are on disk, so a search for a planted value sees exactly
// what was written. A file that can't be opened reads as an empty string.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Throws from one of two places, so the stacks differ between them.
struct Thrower : engine::Component {
    // The test sets this before each step: 0 throws nothing, 1 throws from FailHere, 2 from
    // FailThere.
    int mode = 0;
    [[noreturn]] static void FailHere() { throw engine::Exception("frame failure A"); }
    [[noreturn]] static void FailThere() { throw engine::Exception("frame failure B"); }
    void OnFrame() override {
        if (mode == 1) FailHere();
        if (mode == 2) FailThere();
    }
};

// A test starts the application through StartInto, ends it with Stop and then reads back the
// JSON-lines files the services left in _dir. The log capture is a second, in-memory record beside
// those files.
class StartupServicesTest : public vgtest::GameFixture<> {
protected:
    // Start-up alone: no window, nothing is drawn.
    static void SetUpTestSuite() {
        RegisterBuiltInAssetTypes();
        RegisterWorldDataAssetTypes();
    }
    // Googletest looks these two static functions up by name, so defining them here, even empty,
    // takes the place of any inherited ones for this suite.
    static void TearDownTestSuite() {}

    void SetUp() override {
        GameFixture::SetUp();
        // Each test is a fresh start of the application.
        UrlSchemeManager::ResetForTests();
    }
    void TearDown() override {
        // A failed ASSERT returns from a test at once and skips the SetFile call near its end.
        // TearDown still runs then, so the log's file setting is changed back here too, ahead of
        // the base's own teardown.
        engine::Log::SetFile("");
        GameFixture::TearDown();
    }

    // Null means the world did not finish loading, so callers assert on the result before going
    // on.
    VoxelWorldController* StartInto(engine::Runtime& rt, const std::string& worldId) {
        Start(rt, worldId);
        return WaitForWorld(rt);
    }
    // Each line has to be one complete JSON document: a broken one makes parse throw, which fails
    // the test. A missing file gives an empty list, so callers check counts or contents
    // themselves.
    std::vector<nlohmann::json> Lines(const char* file) const {
        std::vector<nlohmann::json> out;
        std::ifstream in(std::filesystem::path(_dir) / file);
        std::string line;
        while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    // The analytics lines of one logger, as "event" or "event:key=data".
    std::vector<nlohmann::json> Events(const std::string& logger, const std::string& name) const {
        // The whole JSON objects are returned in file order, so index 0 is the first one written.
        // Reading through value() with a default passes over lines that lack a key instead of
        // throwing.
        std::vector<nlohmann::json> out;
        for (auto& line : Lines("analytics.jsonl"))
            if (line.value("logger", "") == logger && line.value("event", "") == name) out.push_back(line);
        return out;
    }
    // Stack traces are joined in as well, because a planted value could turn up there and not in
    // the message.
    std::string LogText() const {
        std::string text;
        for (const auto& line : _log.Lines()) text += line.text + "\n" + line.stackTrace + "\n";
        return text;
    }

    vgtest::LogCapture _log;
};

TEST_F(StartupServicesTest, StartUpAndAStayInAWorldReachTheAnalyticsFile) {
    {
        // The runtime lives in its own block, so whatever is written while the world is left or
        // the runtime is destroyed is in the file before it is read.
        engine::Runtime rt;
        VoxelWorldController* controller = StartInto(rt, "meadow");
        ASSERT_NE(controller, nullptr) << "meadow never finished loading";
        // Sixty steps of 1/30 s make two seconds of game time for the first stay.
        for (int i = 0; i < 60; ++i) rt.Step(1 / 30.f);
        // Pausing logs the stay; the resume starts a new one, which leaving the world logs.
        rt.SendApplicationPause(true);
        rt.SendApplicationPause(false);
        for (int i = 0; i < 10; ++i) rt.Step(1 / 30.f);
        Stop(rt);
    }
    // Both loggers have to receive the same events, each with its own full set of lines.
    for (const char* logger : {"velko", "analyticsService"}) {
        SCOPED_TRACE(logger);
        auto device = Events(logger, "device_info");
        // The counts are asserted, not just expected, because the entries are indexed right after.
        ASSERT_EQ(device.size(), 1u) << "once per start";
        EXPECT_TRUE(device[0]["parameters"].contains("processorCores"));
        ASSERT_EQ(Events(logger, "open_app").size(), 1u);
        EXPECT_EQ(Events(logger, "open_app")[0]["parameters"]["origin"]["data"], "organic");
        auto sessions = Events(logger, "game_session");
        ASSERT_EQ(sessions.size(), 2u) << "one at the pause, one when the world is left";
        EXPECT_EQ(sessions[0]["parameters"]["worldId"]["data"], "meadow");
        // The data fields hold text, so the load time is compared as a string with five decimals.
        // A stay that loaded nothing reads exactly "0.00000".
        EXPECT_NE(sessions[0]["parameters"]["loadTime"]["data"], "0.00000")
            << "the first stay loaded the world";
        EXPECT_EQ(sessions[1]["parameters"]["loadTime"]["data"], "0.00000") << "the stay after a resume";
        auto plays = Events(logger, "play_game");
        // As many play_game lines as sessions. The first is looked at in detail, since it belongs
        // to the start itself.
        ASSERT_EQ(plays.size(), 2u);
        EXPECT_EQ(plays[0]["parameters"]["level"]["data"], "meadow");
        EXPECT_EQ(plays[0]["parameters"]["origin"]["data"], "world_selector");
    }
    // The account service's lines carry the defaults, the session counters among them.
    auto open = Events("velko", "open_app")[0]["parameters"];
    // Even counters arrive as text. On a first start the session count is already 1, while the run
    // of consecutive days still stands at 0.
    EXPECT_EQ(open["numberOfDeviceSessions"]["data"], "1");
    EXPECT_EQ(open["sequenceOpenDays"]["data"], "0");
    EXPECT_EQ(open["sourceAppMarket"]["data"], "googleplay");
    EXPECT_FALSE(open.contains("deviceId"));
    EXPECT_EQ(Events("velko", "game_session")[0]["parameters"]["currentScreen"]["data"], "BrimvalePlayer");
    // Every screen that appeared is there with its sequence number, in order.
    int expected = 0;
    // The first screen must carry "0", the next "1", then "2". A lost, repeated or reordered line
    // shifts the numbers and fails here.
    for (auto& screen : Events("velko", "screen"))
        EXPECT_EQ(screen["parameters"]["sequence"]["data"], std::to_string(expected++));
}

TEST_F(StartupServicesTest, AnExceptionInAFrameReachesTheCrashFileOncePerStack) {
    engine::Runtime rt;
    ASSERT_NE(StartInto(rt, "meadow"), nullptr);
    auto* thrower = engine::Entity::Create("Thrower")->AddComponent<Thrower>();
    // One call site for every frame, so a throw site's stack is the same each time.
    std::vector<int> schedule;
    // This unrolls to 5+2+5+5+3+1 = 21 frames, 18 of which throw. The two quiet frames between the
    // first runs of A do not end the run, so those ten throws count as one report; B and the later
    // A add one each.
    for (auto [mode, frames] : {std::pair{1, 5}, {0, 2}, {1, 5}, {2, 5}, {1, 3}, {0, 1}})
        schedule.insert(schedule.end(), frames, mode);
    for (int mode : schedule) {
        thrower->mode = mode;
        // The exception has to be caught inside Step, because one that escaped would end the test
        // here.
        rt.Step(1 / 30.f);
    }
    Stop(rt);
    std::vector<std::string> reported;
    for (auto& line : Lines("crash.jsonl")) {
        // The file mixes exception reports with plain log lines, which are looked at separately
        // below.
        if (line["kind"] != "exception") continue;
        const std::string message = line["message"];
        // Searching backwards from position 0 makes this a prefix test. Exceptions from elsewhere
        // stay out of the list, though the title check below still applies to them.
        if (message.rfind("frame failure", 0) == 0) reported.push_back(message);
        // The title is the first line of the stack. With no line break, find gives npos and substr
        // returns the whole text, so a one-line stack is its own title.
        EXPECT_EQ(line["title"], std::string(line["stack"]).substr(0, std::string(line["stack"]).find('\n')));
    }
    // A run of the same exception is one report; one that comes back after another is reported again.
    EXPECT_EQ(reported, (std::vector<std::string>{"frame failure A", "frame failure B", "frame failure A"}));
    // The crash reporter's log lines of the layers below arrive too.
    bool bundleLine = false;
    for (auto& line : Lines("crash.jsonl"))
        bundleLine |= line["kind"] == "log" && line["tag"] == "BundleLoad";
    EXPECT_TRUE(bundleLine);
}

TEST_F(StartupServicesTest, NoTokenEmailOrSecretReachesAnyLogAnalyticsOrCrashFile) {
    // The three values are distinctive enough not to occur by chance, so a hit in the scan below
    // means that a planted value was written there.
    const std::string token = "tok-SENTINEL-7f3a9c";
    const std::string email = "sentinel.kid@example.com";
    const std::string secret = "sec-SENTINEL-42b1d8";
    {
        // Stored before the runtime exists, so start-up meets a token as it would after an earlier
        // sign-in. The block ends this storage object before the application opens its own.
        auto storage = SecureStorageFactory::CreateSecureStorage();
        storage->Set(VelkoApi::AuthTokenKey, token);
        storage->Sync();
    }
    engine::Settings::SetString(AccountServiceSettings::ApplicationSecretKey, secret);
    engine::Settings::SetString(AccountServiceSettings::ApplicationKeyKey, "app-key");
    // The base URL points back at this machine, on a port where normally nothing listens. Account
    // requests then stay local and fail, and what is logged about those failures is part of the
    // scan.
    engine::Settings::SetString(AccountServiceSettings::BaseUrlKey, "http://127.0.0.1:1");
    engine::Settings::SetString("UserEmail", email);
    engine::Settings::Save();
    // The log file is placed inside _dir so that the folder scan covers it.
    ASSERT_TRUE(engine::Log::SetFile((std::filesystem::path(_dir) / "game.log").string()));
    {
        engine::Runtime rt;
        ASSERT_NE(StartInto(rt, "meadow"), nullptr);
        // What the account and feedback flows would hand the services.
        FeedbackAnalyticsEvent(5, 5, email, "my e-mail is " + email, "praise").Send();
        auto crash = CrashReportingPluginFactory::Create();
        crash->SetString("userToken", token);
        crash->SetString("applicationSecret", secret);
        crash->SetUserId("user-1");
        // Here the address sits in the middle of a message, with no key that marks it as private.
        CrashLog::Write("Account", "signed in as " + email);
        for (int i = 0; i < 10; ++i) rt.Step(1 / 30.f);
        rt.SendApplicationPause(true);
        Stop(rt);
    }
    engine::Log::SetFile("");
    // Without these checks the scan could pass simply because a file had not been written.
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(_dir) / "analytics.jsonl"));
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(_dir) / "crash.jsonl"));
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(_dir) / "game.log"));
    // The feedback event did go out, without its address.
    bool feedback = false;
    // If the event had been dropped altogether, the missing address would prove nothing.
    for (auto& line : Lines("analytics.jsonl")) feedback |= line.value("event", "") == "feedback";
    EXPECT_TRUE(feedback);
    int scanned = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_dir)) {
        if (!entry.is_regular_file()) continue;
        // Files are skipped by name, in whichever subfolder they lie; all other regular files are
        // searched.
        const std::string name = entry.path().filename().string();
        // The two stores that are meant to hold them.
        if (name == engine::Settings::FileName || name == SecureFileStorage::FileName) continue;
        const std::string text = ReadText(entry.path());
        ++scanned;
        for (const std::string& planted : {token, email, secret})
            EXPECT_EQ(text.find(planted), std::string::npos) << planted << " found in " << entry.path();
    }
    // The three files asserted above are not among the skipped names, so a lower count means the
    // scan missed one.
    EXPECT_GE(scanned, 3);
    // The captured lines are searched too, since a line can reach the log without ending up in a
    // file.
    const std::string log = LogText();
    for (const std::string& planted : {token, email, secret})
        EXPECT_EQ(log.find(planted), std::string::npos) << planted << " in a log line";
}

}  // namespace

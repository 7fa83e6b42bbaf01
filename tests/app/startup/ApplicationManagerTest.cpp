// Start-up frame by frame, the exception hook and the application events.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/navigation/NavigationManager.h"
#include "app/startup/ApplicationManager.h"
#include "backend/AccountManager.h"
#include "backend/VelkoApi.h"
#include "backend/account/AccountServiceSettings.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Screen.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/GameSettings.h"
#include "engine/storage/Settings.h"
#include "engine/ui/UiSystem.h"
#include "scenes/ShellScenes.h"
#include "services/AdManager.h"
#include "services/UserStatistics.h"
#include "services/crash/CrashReporting.h"
#include "services/device/SecureStorage.h"
#include "services/deeplinks/UrlSchemeManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/remoteconfig/RemoteConfigurationManager.h"
#include "tests/support/LogCapture.h"

using namespace vg;

namespace {

// What the stand-in services saw, in order, with the frame each call came in.
struct Calls {
    // Guards both lists, since exceptions are also logged from worker threads. It is not
    // recursive, so code that holds it must not log an exception: the reporter would lock it again
    // on the same thread.
    std::mutex mutex;
    std::vector<std::pair<std::string, long>> log;
    // Condition and stack trace of each reported exception, in the order in which the reports
    // arrived.
    std::vector<std::pair<std::string, std::string>> crashes;
    void Add(const std::string& what) {
        std::lock_guard lock(mutex);
        log.emplace_back(what, engine::Time::FrameCount());
    }
    // Gives the frame of the first call with this name, or -1 if there was none. Later calls of
    // the same name are seen through Count alone.
    long FrameOf(const std::string& what) {
        std::lock_guard lock(mutex);
        for (auto& [name, frame] : log)
            if (name == what) return frame;
        return -1;
    }
    int Count(const std::string& what) {
        std::lock_guard lock(mutex);
        int n = 0;
        // The comparison adds 1 for an equal name and 0 otherwise. Names match as a whole, so
        // "mute:10" does not count for "mute:00".
        for (auto& entry : log) n += entry.first == what;
        return n;
    }
};

struct RecordingReporter : ICrashReportingPlugin {
    explicit RecordingReporter(Calls& calls) : calls(calls) {}
    // Runs on the thread that logged the exception, hence the lock around the shared list.
    void LogException(const std::string& condition, const std::string& stackTrace) override {
        std::lock_guard lock(calls.mutex);
        calls.crashes.emplace_back(condition, stackTrace);
    }
    void Log(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void SetString(const std::string&, const std::string&) override {}
    Calls& calls;
};

// Remote configuration that notes its start.
// Notes the start-up's question whether notifications are allowed, and refuses them.
struct NotingNotifications : NotificationPluginDesktop {
    explicit NotingNotifications(Calls& calls) : calls(calls) {}
    bool IsRegisteredForNotifications() override {
        calls.Add("notifications");
        return false;
    }
    Calls& calls;
};

// Notes every read of the link that opened the app, and answers the test's link.
struct NotingUrlScheme : IUrlSchemePlugin {
    NotingUrlScheme(Calls& calls, const std::string& link) : calls(calls), link(link) {}
    std::string GetLastUrlSchemeUsed() override {
        calls.Add("deeplink");
        return link;
    }
    Calls& calls;
    // A reference to the fixture's string, so a test can set its link after SetUp, as long as it
    // does so before start-up reads it.
    const std::string& link;
};

struct NotingRemoteConfiguration : IRemoteConfigurationPlugin {
    explicit NotingRemoteConfiguration(Calls& calls) : calls(calls) {}
    void Init(const RemoteConfigurationInitializationParameters&) override { calls.Add("remote"); }
    // No parameter has a remote value in these tests.
    std::optional<std::string> GetParameterText(const std::string&) override { return std::nullopt; }
    Calls& calls;
};

// An ad network that notes its set-up.
struct NotingAdNetwork : IAdNetwork {
    explicit NotingAdNetwork(Calls& calls) : calls(calls) {}
    // The completion callback is dropped, so a start-up that waited for the ad network would stop
    // here and miss the steps that follow.
    void Initialize(std::function<void(const AdNetworkInitStatus&)>) override { calls.Add("ads"); }
    std::unique_ptr<IAdObject> MakeInterstitial(const std::string&, AdObjectCallbacks) override { return nullptr; }
    std::unique_ptr<IAdObject> MakeRewarded(const std::string&, AdObjectCallbacks) override { return nullptr; }
    std::unique_ptr<IAdObject> MakeBanner(const std::string&, int, int, int, AdObjectCallbacks) override {
        return nullptr;
    }
    Calls& calls;
};

// An ad network whose ads report only what the test makes them report; each placement's
// callbacks are kept by unit id.
struct ScriptedAdNetwork : IAdNetwork {
    // Loading and showing do nothing by themselves; what the controller learns of an ad comes
    // through Report.
    struct Ad : IAdObject {
        void Load(const AdRequest&) override {}
        void Show() override {}
    };
    void Initialize(std::function<void(const AdNetworkInitStatus&)>) override {}
    std::unique_ptr<IAdObject> MakeInterstitial(const std::string& unitId, AdObjectCallbacks c) override {
        // A second ad of the same unit id replaces these callbacks, so cases that share a network
        // need ids of their own.
        callbacks[unitId] = std::move(c);
        return std::make_unique<Ad>();
    }
    std::unique_ptr<IAdObject> MakeRewarded(const std::string& unitId, AdObjectCallbacks c) override {
        callbacks[unitId] = std::move(c);
        return std::make_unique<Ad>();
    }
    std::unique_ptr<IAdObject> MakeBanner(const std::string&, int, int, int, AdObjectCallbacks) override {
        return nullptr;
    }
    // The network's report `what` of the ad of `unitId`, as its thread would send it.
    void Report(const std::string& unitId, const std::string& what) {
        // An unknown unit id would insert an entry with unset callbacks, so the ad has to be
        // loaded through the controller before anything is reported for it.
        AdObjectCallbacks& c = callbacks[unitId];
        // A name that matches none of the four reports does nothing and raises no error.
        if (what == "loaded") c.loaded();
        if (what == "opening") c.opening();
        if (what == "closed") c.closed();
        if (what == "failedToShow") c.failedToShow("no fill");
    }
    std::map<std::string, AdObjectCallbacks> callbacks;
};

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tmp = std::getenv("VG_TEST_TMP");
        // The folder carries the name of the running test, so stored settings and tokens are not
        // shared between tests.
        _dir = std::filesystem::path(tmp ? tmp : "/tmp") / "app-startup" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // What an earlier run left is removed first. A kept session count would break the tests
        // that expect exactly 1 after the start.
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        engine::Settings::UseFolder(_dir.string());
        engine::Screen::Reset();
        engine::Screen::SetSize(1280, 720);
        engine::Input::Install(rt);
        engine::UiSystem::Install(rt);
        ShellScenes::Register(rt);
        // Takes the place of the real start scene: loading it is noted in the journal and creates
        // one bare entity.
        rt.RegisterScene("GameStartScene", [this](engine::Scene&) {
            calls.Add("GameStartScene");
            engine::Entity::Create("GameStart");
        });
        // The override is static and refers to this fixture, so TearDown has to empty it, like the
        // other overrides set below.
        RemoteConfigurationPluginFactory::Override() = [this] {
            return std::make_unique<NotingRemoteConfiguration>(calls);
        };
        NotificationPluginFactory::Override() = [this] { return std::make_unique<NotingNotifications>(calls); };
        engine::Entity* ads = engine::Entity::Create("AdManager");
        auto* controller = ads->AddComponent<AdNetworkAdsController>();
        // Set before an application manager exists, so that start-up's ad step meets this network.
        controller->_network = std::make_unique<NotingAdNetwork>(calls);
        ads->AddComponent<AdManager>()->_adNetworkAdsController = controller;
        // The manager's state is static. Without the reset, a link handled in an earlier test
        // could pass for one already seen.
        UrlSchemeManager::ResetForTests();
        UrlSchemePluginFactory::Override() = [this] { return std::make_unique<NotingUrlScheme>(calls, link); };
        engine::DataFolders::SetPersistentDataPath(_dir.string());
        // Nothing listens there: an authentication that starts fails on its own, later.
        AccountServiceSettings::ProcessBaseUrl() = "http://127.0.0.1:1";
        // Released after the data folder and the address are set, so the client made next is built
        // from them and not from those of an earlier test.
        VelkoApi::ReleaseInstance();
        // Writes the music flag first and the sounds flag second: muted music with audible sounds
        // is noted as "mute:10".
        ApplicationManager::MuteSink() = [this](bool music, bool sfx) {
            calls.Add(std::string("mute:") + (music ? "1" : "0") + (sfx ? "1" : "0"));
        };
        CrashReportingPluginFactory::Override() = [this] {
            return std::make_unique<RecordingReporter>(calls);
        };
        // The navigation has to stand before a test calls Start, because start-up ends by
        // navigating to the start scene.
        rt.Instantiate(ShellScenes::NavigationRoot);
    }
    void TearDown() override {
        RemoteConfigurationPluginFactory::Override() = {};
        // Emptying the factory does not touch a plug-in already handed out. The manager has to let
        // go of it as well, since it refers to this fixture's calls.
        RemoteConfigurationManager::UsePlugin(nullptr);
        NotificationPluginFactory::Override() = {};
        NotificationManager::Reset();
        UrlSchemePluginFactory::Override() = {};
        UrlSchemeManager::ResetForTests();
        UrlSchemeManager::CompletedStartupOperation() = {};
        VelkoApi::ReleaseInstance();
        AccountServiceSettings::ProcessBaseUrl().clear();
        engine::DataFolders::ResetToDefaults();
        ApplicationManager::MuteSink() = {};
        CrashReportingPluginFactory::Override() = {};
        // The runtime is a member and still alive here, so the interface and the input can be
        // taken down before it is destroyed.
        engine::UiSystem::Uninstall(rt);
        engine::Input::Reset();
        engine::Screen::Reset();
        engine::Clock::Reset();
        engine::Settings::UseFolder("");
    }

    // Adding the component runs the creation and step 0 at once, so whatever a test wants start-up
    // to find must be prepared before this call. The frame noted here is the zero point for Since.
    ApplicationManager& Start() {
        engine::Entity* e = engine::Entity::Create("ApplicationManager");
        manager = e->AddComponent<ApplicationManager>();
        startFrame = engine::Time::FrameCount();
        return *manager;
    }
    void Frames(int n) {
        // Game time advances by a fixed sixtieth of a second and no real time is waited for. Work
        // on other threads may therefore need more than frames to finish.
        for (int i = 0; i < n; ++i) rt.Step(1 / 60.f);
    }
    // Writes to the same secure storage and key that the client reads. Call it before Start, as
    // start-up decides by the stored token whether to authenticate.
    void StoreToken(const std::string& value) {
        auto storage = SecureStorageFactory::CreateSecureStorage();
        storage->Set(VelkoApi::AuthTokenKey, value);
        storage->Sync();
    }
    static bool Authenticating() {
        AccountManager* accounts = AccountManager::Instance();
        // A missing account manager counts as not authenticating, so the question can be asked at
        // any time.
        return accounts && accounts->IsAuthenticating();
    }
    // Steps until a started account session has ended (no service answers here: it ends with
    // its error within the request's time-out), so no request outlives the test.
    void UntilAuthenticationEnds() {
        // The limit is in real time, since a request ends by its own time-out and not by a number
        // of frames. When it is passed, the check at the end fails the test instead of letting it
        // hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The new session also sends the requests it starts (the day's missions); their answers
        // are waited for too, so no request outlives the test.
        while ((Authenticating() || engine::HttpClient::Shared().ActiveTransfers() > 0) &&
               std::chrono::steady_clock::now() < deadline) {
            // The frame lets the game take in an answer; the short sleep after it gives the
            // transfer real time to go on.
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // A few more frames for what the last answer sets off in the game.
        Frames(3);
        EXPECT_FALSE(Authenticating());
    }
    // Frames between Start and the first call of this name: a call in frame 8 after a start in
    // frame 7 gives 1. A call that did not come gives -1, which no expected value here equals.
    long Since(const std::string& what) {
        long f = calls.FrameOf(what);
        return f < 0 ? -1 : f - startFrame;
    }

    engine::Runtime rt;
    Calls calls;
    std::string link;
    // Not owned: the component belongs to its entity, and the pointer is stale once that entity is
    // destroyed.
    ApplicationManager* manager = nullptr;
    long startFrame = 0;
    std::filesystem::path _dir;
};

TEST_F(StartupTest, EachStepRunsOneFrameAfterTheOneBefore) {
    // Music and sounds are given different values, so exchanged arguments would be noted as
    // "mute:01" and fail.
    GameSettings::SetIsMusicMuted(true);
    Start();
    EXPECT_EQ(manager->StartupStep(), 0) << "step 0 runs inside the start call";
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    EXPECT_EQ(UserStatistics::NumberOfDeviceSessions(), 1) << "creation counts the session";

    // After frame n the routine stands at step n, for n from 1 to 5, which shows that no step
    // shares a frame with its neighbour up to there.
    for (int frame = 1; frame <= 5; ++frame) {
        Frames(1);
        EXPECT_EQ(manager->StartupStep(), frame);
    }
    EXPECT_FALSE(manager->StartupFinished());
    Frames(1);
    // The counter goes from 5 to 7 in one frame, so the last steps run without a frame between
    // them. The mute call checked below falls into this frame too.
    EXPECT_EQ(manager->StartupStep(), 7) << "the forced-update check ends the sixth frame";
    EXPECT_TRUE(manager->StartupFinished());

    // The offsets follow the step numbers, so moving a step or adding a wait changes the numbers
    // here.
    EXPECT_EQ(Since("remote"), 1);
    EXPECT_EQ(Since("notifications"), 2);
    EXPECT_EQ(Since("ads"), 3);
    EXPECT_EQ(Since("deeplink"), 4) << "the pending link is resolved once start-up completed";
    EXPECT_EQ(Since("mute:10"), 6);
    EXPECT_TRUE(manager->CompletedStartupOperation());
    EXPECT_FALSE(Authenticating()) << "no stored token: no account request";

    // Start-up just asks for the scene; the navigation needs further frames to load it.
    Frames(10);
    EXPECT_EQ(calls.Count("GameStartScene"), 1);
    ASSERT_FALSE(NavigationManager::Instance()->SceneStack().empty());
    EXPECT_EQ(NavigationManager::Instance()->SceneStack().back()->SceneName(), "GameStartScene");
}

TEST_F(StartupTest, AStoredTokenStartsAuthenticationWithoutWaiting) {
    StoreToken("session-token");
    Start();
    // Four frames reach step 4, one short of the step that authenticates, so the next frame shows
    // exactly when the session begins.
    Frames(4);
    EXPECT_FALSE(Authenticating());
    Frames(1);
    EXPECT_TRUE(Authenticating()) << "step 5 starts the account session";
    Frames(1);
    EXPECT_TRUE(manager->StartupFinished()) << "the routine never waits for the account service";
    // The session started above is still under way when start-up ends. It is waited out so that
    // its request does not run into the tear-down.
    UntilAuthenticationEnds();
}

TEST_F(StartupTest, DeepLinksWaitForStartupAndFollowTheFocus) {
    Start();
    // The focus event comes before start-up has reached the link, and must neither read it now nor
    // cause a second read later.
    rt.SendApplicationFocus(true);
    EXPECT_EQ(calls.Count("deeplink"), 0) << "before step 4 nothing is resolved";
    // Runs start-up to its end, where the one read is the one of step 4.
    Frames(6);
    EXPECT_EQ(calls.Count("deeplink"), 1);
    rt.SendApplicationFocus(false);
    EXPECT_EQ(calls.Count("deeplink"), 1);
    // Gaining the focus reads the link again, which makes 2; losing it above added nothing.
    rt.SendApplicationFocus(true);
    EXPECT_EQ(calls.Count("deeplink"), 2);
}

TEST_F(StartupTest, AMalformedLinkIsLoggedAndStartUpStillReachesTheStartScene) {
    vgtest::LogCapture log;
    // The two letters after the percent sign are no hexadecimal digits, so the escape cannot be
    // decoded.
    link = "brimvale://home?trigger=notification&notificationId=%zz";
    Start();
    // Six frames for start-up and ten more for the navigation to load the start scene.
    Frames(16);
    EXPECT_EQ(log.Count("Deep link not followed: broken percent escape", engine::LogType::Error), 1);
    EXPECT_TRUE(manager->StartupFinished());
    EXPECT_EQ(calls.Count("GameStartScene"), 1);
    rt.SendApplicationFocus(true);
    EXPECT_EQ(log.Count("Deep link not followed"), 1) << "the same link is not routed again on focus";
}

TEST_F(StartupTest, ResumingAddsASessionAndPausingDoesNot) {
    Start();
    ASSERT_EQ(UserStatistics::NumberOfDeviceSessions(), 1);
    // The first session was counted at creation. Going to the background leaves it at 1, and
    // coming back makes it 2.
    rt.SendApplicationPause(true);
    EXPECT_EQ(UserStatistics::NumberOfDeviceSessions(), 1);
    rt.SendApplicationPause(false);
    EXPECT_EQ(UserStatistics::NumberOfDeviceSessions(), 2);
}

TEST_F(StartupTest, AReturnFromAFullScreenAdIsNoNewSession) {
    auto* controller = rt.FindObjectOfType<AdNetworkAdsController>();
    ASSERT_NE(controller, nullptr);
    auto owned = std::make_unique<ScriptedAdNetwork>();
    // Taken before the pointer is moved. The object stays at its address, so the reference holds
    // for as long as the controller keeps this network.
    ScriptedAdNetwork& network = *owned;
    controller->_network = std::move(owned);
    Start();
    // Past the six frames of start-up, so none of its steps falls between the pauses below.
    Frames(8);
    using T = AdPlacementType;
    struct Case {
        const char* name;
        T kind;
        bool loaded;              // the ad had loaded when it was asked to show
        const char* beforePause;  // the network's report that ran before the pause ("" none)
        const char* whilePaused;  // the one that ran while the game was paused
        int sessionsAdded;        // by the resume
    };
    // A return adds no session when an ad was on screen at the pause or had been asked for while
    // loaded, even if its opening or closing is reported late. It adds one when the ad had closed,
    // failed to show or had not loaded.
    const std::vector<Case> cases = {
        {"interstitial on screen", T::Interstitial, true, "opening", "", 0},
        {"interstitial closed while paused", T::Interstitial, true, "opening", "closed", 0},
        {"interstitial paused before its opening report", T::Interstitial, true, "", "opening", 0},
        {"interstitial closed before the pause", T::Interstitial, true, "closed", "", 1},
        {"interstitial asked before it loaded", T::Interstitial, false, "", "", 1},
        {"rewarded on screen", T::AdsReward, true, "opening", "", 0},
        {"rewarded closed while paused", T::AdsReward, true, "opening", "closed", 0},
        {"rewarded that failed to show", T::AdsReward, true, "failedToShow", "", 1},
    };
    for (const Case& c : cases) {
        auto config = std::make_shared<AdPlacementConfig>();
        config->_id = c.name;
        // A unit id of its own for each case keeps the callbacks of an earlier ad from being taken
        // for this one's.
        config->_placementIdAndroid = std::string("unit ") + c.name;
        config->_placementType = c.kind;
        const bool interstitial = c.kind == T::Interstitial;
        if (interstitial)
            controller->LoadInterstitialAd(config);
        else
            controller->LoadRewardedAd(config);
        if (c.loaded) network.Report(config->PlacementId(), "loaded");
        // Reports come as from the network's own thread, so a frame runs before the game goes on
        // to the next call.
        Frames(1);
        if (interstitial)
            controller->ShowInterstitial(config);
        else
            controller->ShowRewardedAd(config);
        if (*c.beforePause) network.Report(config->PlacementId(), c.beforePause);
        Frames(1);
        // Counted after the ad was asked to show and just before the pause, so the difference
        // belongs to this one return.
        const int before = UserStatistics::NumberOfDeviceSessions();
        rt.SendApplicationPause(true);
        // Sent between the pause and the resume, and followed by a frame, so the resume has to
        // judge by the ad's state before and during the pause.
        if (*c.whilePaused) network.Report(config->PlacementId(), c.whilePaused);
        Frames(1);
        rt.SendApplicationPause(false);
        EXPECT_EQ(UserStatistics::NumberOfDeviceSessions(), before + c.sessionsAdded) << c.name;
        // Whatever is left on screen goes, and the next return from the background counts.
        network.Report(config->PlacementId(), "closed");
        Frames(1);
        rt.SendApplicationPause(true);
        rt.SendApplicationPause(false);
        // Shows that an ad does not suppress later sessions. With 1 session before the first case,
        // the return from the ad leaves 1 and the plain return makes 2, which is where the second
        // case begins.
        EXPECT_EQ(UserStatistics::NumberOfDeviceSessions(), before + c.sessionsAdded + 1) << c.name;
    }
}

TEST_F(StartupTest, ASecondManagerIsDestroyedAndStartsNothing) {
    Start();
    ApplicationManager* first = manager;
    // Created just as the first one was; Instance must go on giving the first, and the steps must
    // not run a second time.
    engine::Entity::Create("Another")->AddComponent<ApplicationManager>();
    Frames(8);
    EXPECT_EQ(ApplicationManager::Instance(), first);
    EXPECT_EQ(calls.Count("remote"), 1);
    EXPECT_EQ(calls.Count("GameStartScene"), 1);
    EXPECT_EQ(UserStatistics::NumberOfDeviceSessions(), 1);
    engine::Log::Exception("boom", "at A");
    // Locked after the exception was logged, because the reporter takes the same mutex within that
    // call.
    std::lock_guard lock(calls.mutex);
    EXPECT_EQ(calls.crashes.size(), 1u) << "one hook, not two";
}

TEST_F(StartupTest, RepeatedExceptionsReachTheReporterOncePerRun) {
    Start();
    struct Case {
        const char* name;
        std::vector<std::pair<engine::LogType, std::string>> lines;  // type, stack trace
        size_t expected;
    };
    using T = engine::LogType;
    // A trace is compared with the exception just before it, not with all earlier ones, so A B A
    // gives three reports. Lines of other types are not reported and do not end a run: the error
    // between two equal exceptions leaves one report.
    const std::vector<Case> cases = {
        {"same twice", {{T::Exception, "at A"}, {T::Exception, "at A"}}, 1},
        {"A B A", {{T::Exception, "at A"}, {T::Exception, "at B"}, {T::Exception, "at A"}}, 3},
        {"other types ignored", {{T::Error, "at E"}, {T::Warning, "at W"}, {T::Debug, "at D"}}, 0},
        {"an error between keeps the run",
         {{T::Exception, "at A"}, {T::Error, "at B"}, {T::Exception, "at A"}},
         1},
    };
    for (const Case& c : cases) {
        // A fresh run each case: a different stack trace ends the previous one.
        engine::Log::Exception("reset", "reset-" + std::string(c.name));
        {
            std::lock_guard lock(calls.mutex);
            // The reset line is itself reported, so it is removed here. The inner block frees the
            // mutex before the case's lines are logged.
            calls.crashes.clear();
        }
        // The lines of a case share one message and differ in the stack trace alone, so the three
        // reports for A B A show that the trace is what is compared.
        for (auto& [type, stack] : c.lines) engine::Log::Write(type, std::string("line ") + c.name, stack);
        std::lock_guard lock(calls.mutex);
        EXPECT_EQ(calls.crashes.size(), c.expected) << c.name;
        // The message carries the case's name, which shows that the reports come from this case
        // and not from the reset.
        for (auto& [condition, stack] : calls.crashes)
            EXPECT_NE(condition.find(c.name), std::string::npos) << c.name;
    }
}

TEST_F(StartupTest, ExceptionsFromManyThreadsAreEachSentOnceInARow) {
    Start();
    {
        std::lock_guard lock(calls.mutex);
        calls.crashes.clear();
    }
    std::vector<std::thread> threads;
    // Four threads log 800 equal exceptions. If comparing with the last trace and storing the new
    // one were not one guarded step, two threads could both see a new trace and report twice.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 200; ++i) engine::Log::Exception("same", "at worker");
        });
    // Joined before the checks, so the last trace and the list are read when no thread writes them
    // any more.
    for (auto& t : threads) t.join();
    EXPECT_EQ(manager->LastStackTrace(), "at worker");
    std::lock_guard lock(calls.mutex);
    EXPECT_EQ(calls.crashes.size(), 1u);
}

// A reporter that itself logs an exception (as a failing plugin may) re-enters the hook.
struct LoggingReporter : ICrashReportingPlugin {
    explicit LoggingReporter(Calls& calls) : calls(calls) {}
    void LogException(const std::string& condition, const std::string& stackTrace) override {
        {
            // The block ends the lock before the next line logs, because the nested report comes
            // back here on the same thread and locks again.
            std::lock_guard lock(calls.mutex);
            calls.crashes.emplace_back(condition, stackTrace);
        }
        // The exchange returns the old value: false for the first report, which then logs, and
        // true for the nested one, which stops there.
        if (!reentered.exchange(true)) engine::Log::Exception("reporter failed", "at reporter");
    }
    void Log(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void SetString(const std::string&, const std::string&) override {}
    Calls& calls;
    std::atomic<bool> reentered{false};
};

TEST_F(StartupTest, AReporterThatLogsDoesNotDeadlockTheHook) {
    // Replaces the fixture's reporter, and must do so before Start, which is when the hook gets
    // its reporter.
    CrashReportingPluginFactory::Override() = [this] { return std::make_unique<LoggingReporter>(calls); };
    Start();
    engine::Log::Exception("boom", "at boom");
    std::lock_guard lock(calls.mutex);
    // The outer report is stored before the nested one is logged, so boom comes first and the
    // reporter's own exception second.
    ASSERT_EQ(calls.crashes.size(), 2u);
    EXPECT_EQ(calls.crashes[1].second, "at reporter");
}

TEST_F(StartupTest, TheHookOutlivesNoManager) {
    Start();
    // The entity goes at once and not at the end of a frame, so the manager's hook must be gone
    // when the thread starts.
    rt.DestroyImmediate(&manager->GetEntity());
    engine::Log::SetStderrEnabled(false);
    std::thread logger([] {
        // Each trace has its own number, so the rule that drops repeats cannot hide a report: a
        // hook still in place would show up in the list.
        for (int i = 0; i < 50; ++i) engine::Log::Exception("late", "at late " + std::to_string(i));
    });
    logger.join();
    engine::Log::SetStderrEnabled(true);
    std::lock_guard lock(calls.mutex);
    for (auto& [condition, stack] : calls.crashes) EXPECT_NE(condition, "late");
}

TEST_F(StartupTest, AccountSecretsAreSettingsNeverLogged) {
    engine::Settings::SetString(AccountServiceSettings::BaseUrlKey, "http://127.0.0.1:1");
    engine::Settings::SetString(AccountServiceSettings::ApplicationSecretKey, "s3cr3t-value");
    std::vector<std::string> lines;
    std::mutex m;
    // The hook refers to the two locals and may be called from other threads, hence the lock. It
    // has to be removed before the locals go out of scope.
    int hook = engine::Log::AddHook([&](const std::string& line, const std::string&, engine::LogType) {
        std::lock_guard lock(m);
        lines.push_back(line);
    });
    StoreToken("t");  // start-up then signs a request with the secret
    Start();
    Frames(8);
    // Keeps collecting until the failing session has ended, so the lines about its errors are
    // searched as well.
    UntilAuthenticationEnds();
    engine::Log::RemoveHook(hook);
    // Shows that the value was really stored and can be read. Otherwise the search below would
    // pass without testing anything.
    EXPECT_EQ(AccountServiceSettings::FromStoredSettings().applicationSecret, "s3cr3t-value");
    std::lock_guard lock(m);
    for (auto& line : lines) EXPECT_EQ(line.find("s3cr3t-value"), std::string::npos) << line;
}

}  // namespace

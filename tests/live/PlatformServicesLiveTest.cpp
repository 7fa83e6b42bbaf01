// The platform services in the running game. The game opened from one of its own
// notifications, as `voxelgame --deep-link URL` opens it: a first start schedules the
// notifications, a second start through the link of one of them opens the game at the link's
// target (the start scene, "home") and reports the open. The review question and the more-apps
// window over the start scene, answered by taps (start-up places the event system every scene
// shares). The title screen's way back to our hub app, its cross-promotion banner and the sound
// of start-up's notification permission question.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/MoreAppsWindowIntent.h"
#include "app/windows/AskForReviewWindowController.h"
#include "app/windows/MoreAppsWindowController.h"
#include "app/windows/ShellTexts.h"
#include "engine/core/Runtime.h"
#include "engine/platform/ApplicationOptions.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "assets/audio/AudioManager.h"
#include "gameplay/interface/start/BackToAppButtonController.h"
#include "gameplay/interface/start/CrossAppVideoBannerController.h"
#include "gameplay/interface/start/GameStartSceneController.h"
#include "services/UserStatistics.h"
#include "services/remoteconfig/RemoteConfigurationPlugins.h"
#include "ui/animation/UiSound.h"
#include "services/deeplinks/ExternalAppOpener.h"
#include "services/deeplinks/UrlSchemeManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/NotificationPlugin.h"
#include "services/review/ReviewController.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"

namespace {

// Starts whole runtimes in this process, one after another, and judges them by what they leave
// behind: JSON-lines files in `_dir` and the settings. StartWith parses a command line, hands its
// link to the desktop plug-in's static launch link and steps until the start scene is current.
// Quit stops and destroys that runtime, then resets the services' statics so that the next
// StartWith behaves like a new process. The files outlive a Quit, so within one test the counts of
// events and openings add up over its starts.
class PlatformServicesLiveTest : public vgtest::GameFixture<> {
protected:
    // Start-up alone: no window, nothing is drawn.
    static void SetUpTestSuite() {
        // A static function of this name hides any suite set-up of the base fixture, so the asset
        // types are registered here, once before the suite's first test.
        vg::RegisterBuiltInAssetTypes();
        vg::RegisterWorldDataAssetTypes();
    }
    // Empty on purpose of the same hiding: nothing is torn down that SetUpTestSuite above did not
    // build.
    static void TearDownTestSuite() {}
    void SetUp() override {
        GameFixture::SetUp();
        // Another suite run earlier in the same process may have left these statics set, so each
        // test begins as a fresh process would.
        NewProcess();
    }
    void TearDown() override {
        // NewProcess leaves the launch link alone, so it is emptied here; otherwise a link set by
        // one test would still stand when the next one begins.
        vg::UrlSchemePluginDesktop::LaunchLink().clear();
        NewProcess();
        GameFixture::TearDown();
    }
    // Clears what these three services keep in statics, which a real exit of the game would take
    // with it. Settings and recorded files are left alone, because a later start has to find them.
    static void NewProcess() {
        vg::UrlSchemeManager::ResetForTests();
        vg::NotificationManager::Reset();
        vg::ReviewController::ResetSession();
    }
    // One start of the game with the command line `args`, until the start scene is current.
    bool StartWith(std::vector<const char*> args) {
        // The parser gets the arguments as main would, with the program name first. `args` is a
        // copy, so the insertion does not touch the caller's list, and StartWith({}) parses just
        // the name.
        args.insert(args.begin(), "voxelgame");
        engine::ApplicationOptions options;
        std::string error;
        if (!engine::ApplicationOptions::Parse(int(args.size()), args.data(), options, error)) {
            // The ASSERT macros need a function returning void, so the failure is recorded by hand
            // and the caller's ASSERT_TRUE ends the test.
            ADD_FAILURE() << error;
            return false;
        }
        vg::UrlSchemePluginDesktop::LaunchLink() = options.deepLink;  // as the game's main does
        rt = std::make_unique<engine::Runtime>();
        Start(*rt, options.worldId);
        // At most 600 steps. The manager may not exist during the first of them, hence the null
        // check. IsNavigating is not looked at, so the scene can be current while its navigation
        // is still finishing; tests that need a settled screen run further frames.
        return StepUntil(*rt, 600, [] {
            auto* nav = vg::NavigationManager::Instance();
            return nav && nav->GetCurrentSceneName() == "GameStartScene";
        });
    }
    void Quit() {
        Run(*rt, 5);
        Stop(*rt);
        // The runtime is destroyed before the statics are reset, so nothing in its shutdown works
        // with services that were already cleared.
        rt.reset();
        NewProcess();
    }
    // Reads the file anew at each call, so a result is a snapshot and has to be fetched again
    // after further taps. A missing file gives an empty list, which tests read as nothing
    // recorded. Each line has to be a complete JSON value: parse throws on anything else, and the
    // test fails.
    std::vector<nlohmann::json> Lines(const std::string& file) const {
        std::vector<nlohmann::json> out;
        std::ifstream in(std::filesystem::path(_dir) / file);
        std::string line;
        while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    // Keeps only the records of one logger, because the same file can hold an event once for each
    // tracker. The order is that of recording, so with two starts in a test index 0 belongs to the
    // first and index 1 to the second.
    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> out;
        for (const auto& line : Lines("analytics.jsonl"))
            if (line["event"] == name && line["logger"] == "analyticsService") out.push_back(line);
        return out;
    }

    std::unique_ptr<engine::Runtime> rt;
};

TEST_F(PlatformServicesLiveTest, ANotificationsLinkOpensTheStartSceneAndRecordsTheOpen) {
    vgtest::LogCapture log;
    ASSERT_TRUE(StartWith({"--data-dir", _dir.c_str()}));
    Run(*rt, 5);
    // The first start scheduled the retention notifications and kept what the service accepted.
    std::string link;
    // The action is tested first, so the id and the link are read from schedule lines only. There
    // is no break: if 2002 was scheduled more than once, the last link wins.
    for (const auto& line : Lines(vg::NotificationPluginDesktop::FileName))
        if (line["action"] == "schedule" && line["id"] == 2002) link = line["deepLink"];
    ASSERT_FALSE(link.empty()) << "no retention notification 2002 was scheduled";
    const auto record = nlohmann::json::parse(engine::Settings::GetString("notification_2002"));
    // Read now because opening the notification removes its record; the second start's event is
    // compared with this copy.
    const std::string contentName = record["_localNotificationContentData"]["_analyticsMetadata"];
    ASSERT_EQ(Events("open_app").size(), 1u);
    // A start without a link counts as organic. The second start below differs from this one by
    // its link, and its origin is then notification.
    EXPECT_EQ(Events("open_app")[0]["parameters"]["origin"]["data"], "organic");
    Quit();

    ASSERT_TRUE(StartWith({"--deep-link", link.c_str()})) << "the link's target is the start scene";
    Run(*rt, 5);
    const auto triggers = Events("notification_trigger");
    ASSERT_EQ(triggers.size(), 1u);
    // The event names the notification by a text id, not by the number 2002 under which it was
    // scheduled and stored.
    EXPECT_EQ(triggers[0]["parameters"]["notificationId"]["data"], "retention_day_3");
    EXPECT_EQ(triggers[0]["parameters"]["notificationContentId"]["data"], contentName);
    EXPECT_EQ(triggers[0]["parameters"]["notificationTag"]["data"], "Retention");
    const auto opens = Events("open_app");
    ASSERT_EQ(opens.size(), 2u) << "one per start";
    EXPECT_EQ(opens[1]["parameters"]["origin"]["data"], "notification");
    // Passes when the key is gone or when it holds a record with another link. The short circuit
    // keeps a missing record from being parsed.
    EXPECT_FALSE(engine::Settings::HasKey("notification_2002") &&
                 nlohmann::json::parse(engine::Settings::GetString("notification_2002"))["_deepLink"] == link)
        << "the opened notification is forgotten (a new one may have been scheduled since)";

    // The focus coming back reports the same link again: it is not followed twice.
    rt->SendApplicationFocus(false);
    rt->SendApplicationFocus(true);
    Run(*rt, 5);
    EXPECT_EQ(Events("notification_trigger").size(), 1u);
    Quit();
}

TEST_F(PlatformServicesLiveTest, AMalformedLinkStillOpensTheStartScene) {
    // Created before the start, since the link is followed while the game starts and the error
    // would otherwise go uncounted.
    vgtest::LogCapture log;
    // In `%zz` the percent sign is not followed by two hexadecimal digits, so the query cannot be
    // decoded. StartWith still has to return true: the error costs the link, not the start.
    ASSERT_TRUE(StartWith({"--deep-link", "brimvale://home?trigger=openUrl&urlToOpen=%zz"}));
    EXPECT_EQ(log.Count("Deep link not followed", engine::LogType::Error), 1);
    Quit();
}

TEST_F(PlatformServicesLiveTest, TheReviewQuestionOpensOverTheStartSceneAndYesOpensTheStorePage) {
    ASSERT_TRUE(StartWith({}));
    // The purchase of the session before this one asks.
    vg::UserStatistics::SetFirstSessionWithCharacterPurchase(vg::UserStatistics::NumberOfDeviceSessions() - 1);
    ASSERT_TRUE(vg::ReviewController::TryAskingForReview(vg::ReviewTrigger::FirstSessionPostFirstBuy));
    vg::AskForReviewWindowController* window = nullptr;
    // The question opens over several frames, so the wait covers the window, its button and the
    // end of the navigation. The pointer is assigned anew at each step and is used only after the
    // assertion.
    ASSERT_TRUE(StepUntil(*rt, 300, [&] {
        window = rt->FindObjectOfType<vg::AskForReviewWindowController>();
        return window && window->_yesButton && !vg::NavigationManager::Instance()->IsNavigating();
    }));
    // Frames for the window to come to rest; a tap aims at the button's centre as it is at that
    // moment.
    Run(*rt, 20);
    // The labels are the shell's texts of their keys (the keys themselves while the game places
    // no localisation provider).
    auto label = [](engine::Button* button) {
        return button->GetEntity().Find("Text")->GetComponent<engine::Text>()->text;
    };
    using C = vg::AskForReviewWindowController;
    EXPECT_EQ(label(window->_yesButton.Get()), vg::ShellTexts::Get(C::YesKey));
    EXPECT_EQ(label(window->_laterButton.Get()), vg::ShellTexts::Get(C::LaterKey));
    EXPECT_EQ(label(window->_noButton.Get()), vg::ShellTexts::Get(C::NoKey));
    const engine::Vector2 at = ScreenCentre(*window->_yesButton.Get());
    Tap(*rt, at);
    ASSERT_TRUE(StepUntil(*rt, 300, [&] {
        auto* nav = vg::NavigationManager::Instance();
        return !nav->HasSomeWindowOnStack() && !nav->IsNavigating();
    })) << "the answer closes the window";
    const auto opened = Lines(vg::OpenedUrls::FileName);
    // Exactly one opening: the answer leads to the store page and to nothing else.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["url"], vg::ReviewController::DefaultStoreUrl);
    // The fallback 3 differs from the expected 0, so a key that was never written fails here
    // instead of passing for a yes.
    EXPECT_EQ(engine::Settings::GetInt(vg::ReviewPreferences::LastReviewChosenKey, 3), 0) << "yes";
    Run(*rt, 5);
    const auto answers = Events("ask_for_review");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["parameters"]["userAnswer"]["data"], "YesButtonSelected");
    // The same trigger was accepted above and the purchase data has not changed, so the refusal
    // comes from the session's own state. It has to be checked before Quit, which resets that
    // state.
    EXPECT_FALSE(vg::ReviewController::TryAskingForReview(vg::ReviewTrigger::FirstSessionPostFirstBuy))
        << "once a session";
    Quit();
}

TEST_F(PlatformServicesLiveTest, TheMoreAppsWindowHasAButtonPerAppAndOpensTheTappedOne) {
    engine::Settings::SetString(vg::ExternalAppOpenerPluginDesktop::InstalledAppsKey, "com.orvane.veskara");
    ASSERT_TRUE(StartWith({}));
    auto* nav = vg::NavigationManager::Instance();
    nav->NavigateToNextView(std::make_shared<vg::MoreAppsWindowIntent>(), true, false);
    vg::MoreAppsWindowController* window = nullptr;
    ASSERT_TRUE(StepUntil(*rt, 300, [&] {
        window = rt->FindObjectOfType<vg::MoreAppsWindowController>();
        return window && !nav->IsNavigating();
    }));
    Run(*rt, 20);
    const auto& configs = vg::CrossAppPromotion::Configs();
    // Asserted rather than expected, because the loop indexes the buttons by the configurations
    // and the taps below use indices 0 and 1.
    ASSERT_EQ(window->_appsButtons.size(), configs.size()) << "one button per configured app";
    for (size_t i = 0; i < configs.size(); ++i) {
        auto* text = window->_appsButtons[i]->GetEntity().Find("Text")->GetComponent<engine::Text>();
        EXPECT_EQ(text->text, configs[i].AppName());
    }
    // Veskara is installed and opens with our extra; Tavimo is not: its store page opens.
    Tap(*rt, ScreenCentre(*window->_appsButtons[1].Get()));
    // The window stays open after an app was opened, so a second button can be tapped. The records
    // follow the order of the taps: opened[0] is from button 1, opened[1] from button 0.
    Tap(*rt, ScreenCentre(*window->_appsButtons[0].Get()));
    const auto opened = Lines(vg::OpenedUrls::FileName);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0]["kind"], "app");
    EXPECT_EQ(opened[0]["package"], "com.orvane.veskara");
    EXPECT_EQ(opened[0]["extras"]["FROM_APP"], "veskara://home");
    EXPECT_EQ(opened[1]["url"], "https://play.google.com/store/apps/details?id=com.orvane.tavimo");
    // The openings were read straight after the taps; the analytics events are given five more
    // frames before their file is read.
    Run(*rt, 5);
    const auto reports = Events("external_app_open");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["parameters"]["origin"]["data"], "more_apps_screen");
    // The event tells the two ways apart: `aap` for the installed app, `store` for the one that is
    // not.
    EXPECT_EQ(reports[0]["parameters"]["openType"]["data"], "aap");
    EXPECT_EQ(reports[1]["parameters"]["openType"]["data"], "store");
    Tap(*rt, ScreenCentre(*window->_backButton.Get()));
    EXPECT_TRUE(StepUntil(*rt, 300, [&] { return !nav->HasSomeWindowOnStack() && !nav->IsNavigating(); }))
        << "back closes the window";
    Quit();
}

TEST_F(PlatformServicesLiveTest, TheBackToAppButtonStandsOnlyWhenTheHubOpenedTheGameAndTakesThePlayerBack) {
    engine::Settings::SetString(vg::ExternalAppOpenerPluginDesktop::InstalledAppsKey, "com.orvane.tavimo");
    const std::string fromHub = "brimvale://home?trigger=fromApp&aap=tavimo";
    // Each row is a complete start and quit within one test, so the file of openings keeps growing
    // from row to row.
    const struct {
        const char* name;
        std::string launchLink;  // the link the game is started with ("" none)
        std::string focusLink;   // a link that arrives later, while the title screen is open
        // Whether the button is visible at the end of the row, after the focus link if there is
        // one.
        bool shown;
    } cases[] = {
        {"opened from the hub", fromHub, "", true},
        {"organic start", "", "", false},
        {"opened from another app", "brimvale://home?trigger=fromApp&aap=veskara", "", false},
        {"the hub's link arrives on focus", "", fromHub, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const char*> args;
        // The pointer leads into the row's own string, which lives in the table for the whole
        // loop.
        if (!c.launchLink.empty()) args = {"--deep-link", c.launchLink.c_str()};
        ASSERT_TRUE(StartWith(args));
        Run(*rt, 5);
        // The controller has to be found in each row, even where nothing is to be seen: what is
        // hidden is the entity of its button.
        auto* back = rt->FindObjectOfType<vg::BackToAppButtonController>();
        ASSERT_NE(back, nullptr) << "the title screen places no back-to-app button";
        engine::Button* button = back->_backButton.Get();
        ASSERT_NE(button, nullptr);
        if (!c.focusLink.empty()) {
            // Hidden until now, so its later appearance can only come from the link that arrives.
            EXPECT_FALSE(button->GetEntity().ActiveInHierarchy());
            // The link has to be in place before the focus returns, because that is when it is
            // looked at. Losing the focus first makes the return a real change.
            vg::UrlSchemePluginDesktop::LaunchLink() = c.focusLink;
            rt->SendApplicationFocus(false);
            rt->SendApplicationFocus(true);
            Run(*rt, 2);
        }
        EXPECT_EQ(button->GetEntity().ActiveInHierarchy(), c.shown);
        if (c.shown) {
            // Openings of earlier rows are still in the file. The first row goes from 0 to 1, the
            // next two open nothing, and the last goes from 1 to 2.
            const size_t before = Lines(vg::OpenedUrls::FileName).size();
            Tap(*rt, ScreenCentre(*button));
            const auto opened = Lines(vg::OpenedUrls::FileName);
            ASSERT_EQ(opened.size(), before + 1) << "one tap, one opening";
            EXPECT_EQ(opened.back()["kind"], "app");
            EXPECT_EQ(opened.back()["package"], "com.orvane.tavimo");
            // Unlike the plain home link the more-apps window sends, this one says that the player
            // comes from an app and from which.
            EXPECT_EQ(opened.back()["extras"]["FROM_APP"], "tavimo://home?trigger=fromApp&app=brimvale");
        }
        vg::UrlSchemePluginDesktop::LaunchLink().clear();
        Quit();
    }
}

TEST_F(PlatformServicesLiveTest, TheCrossPromotionBannerOpensTheHighlightedAppOrItsStorePage) {
    // The remote configuration fetched before this start asks for the banner of Veskara.
    std::ofstream(std::filesystem::path(_dir) / vg::RemoteConfigurationPluginDesktop::FileName)
        << R"({"cross_app_video": "veskara"})";
    // The temporary stream above is closed at the end of its statement, so the file is complete
    // before the game starts.
    ASSERT_TRUE(StartWith({}));
    Run(*rt, 5);
    auto* title = rt->FindObjectOfType<vg::GameStartSceneController>();
    ASSERT_NE(title, nullptr);
    ASSERT_EQ(title->_crossAppButtons.size(), 2u);
    // ActiveSelf is the entity's own flag, so this banner itself is switched off. The shown one is
    // checked with ActiveInHierarchy, which also needs its parents to be active.
    EXPECT_FALSE(title->_crossAppButtons[0]->ActiveSelf());
    engine::Entity* shown = title->_crossAppButtons[1].Get();
    ASSERT_TRUE(shown && shown->ActiveInHierarchy()) << "no Veskara banner";
    auto* banner = shown->GetComponent<vg::CrossAppVideoBannerController>();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->_title->text, "Veskara");
    EXPECT_TRUE(banner->_videoController->_placeholder->GetEntity().ActiveInHierarchy())
        << "without a clip the placeholder stands in";
    EXPECT_FALSE(banner->_adsTag->ActiveSelf()) << "the advertising label is Android's";

    engine::Button* button = banner->_crossAppHighlightButton.Get();
    ASSERT_NE(button, nullptr);
    Tap(*rt, ScreenCentre(*button));
    // Set between two taps on the same button: the installed apps are looked up at each opening,
    // not once at start-up. The first tap therefore gives opened[0] with a store address, the
    // second opened[1] with a package.
    engine::Settings::SetString(vg::ExternalAppOpenerPluginDesktop::InstalledAppsKey, "com.orvane.veskara");
    Tap(*rt, ScreenCentre(*button));
    const auto opened = Lines(vg::OpenedUrls::FileName);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0]["url"], "https://play.google.com/store/apps/details?id=com.orvane.veskara")
        << "not installed: its store page";
    EXPECT_EQ(opened[1]["kind"], "app");
    EXPECT_EQ(opened[1]["package"], "com.orvane.veskara");
    EXPECT_EQ(opened[1]["extras"]["FROM_APP"], "veskara://home");
    Run(*rt, 5);
    const auto reports = Events("external_app_open");
    ASSERT_EQ(reports.size(), 2u);
    // The origin names the place of the tap and is the same whether the store page or the app was
    // opened.
    for (const auto& report : reports) EXPECT_EQ(report["parameters"]["origin"]["data"], "highlighted_video");
    Quit();
}

TEST_F(PlatformServicesLiveTest, TheFirstStartAsksForNotificationsWithItsSoundAndALaterStartDoesNot) {
    // Every interface sound asked for, and whether the audio manager then plays it.
    std::vector<std::pair<std::string, bool>> played;
    vg::UiSound::Player installed = vg::UiSound::Installed();
    ASSERT_TRUE(installed);
    vg::UiSound::Installed() = [&](const std::string& id, bool loop, float pitch) {
        // The real player runs first, so the question to the audio manager is about a sound
        // already asked for. With no manager yet, the pair is recorded as not playing.
        installed(id, loop, pitch);
        vg::AudioManager* audio = vg::AudioManager::Instance();
        played.emplace_back(id, audio && audio->SoundPlaying(id));
    };
    // Counts the permission prompts among the recorded sounds and checks on the way that each was
    // really playing. Other interface sounds are skipped.
    auto prompts = [&] {
        int n = 0;
        for (const auto& [id, playing] : played) {
            if (id != vg::NotificationManager::PermissionPromptSound) continue;
            ++n;
            EXPECT_TRUE(playing) << "the sound was asked for before the audio manager had it";
        }
        return n;
    };
    ASSERT_TRUE(StartWith({}));
    EXPECT_TRUE(vg::NotificationPreferences::AskedForNotificationPermission());
    EXPECT_EQ(prompts(), 1);
    Quit();
    // Emptied after Quit, so sounds of the first run, its last frames included, do not count for
    // the second.
    played.clear();
    ASSERT_TRUE(StartWith({}));
    EXPECT_EQ(prompts(), 0) << "the permission was asked for at the first start";
    Quit();
    vg::UiSound::Installed() = installed;
}

}  // namespace

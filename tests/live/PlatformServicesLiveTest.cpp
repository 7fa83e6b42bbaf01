// The platform services in the running game. The game opened from one of its own
// notifications, as `voxelgame --deep-link URL` opens it: a first start schedules the
// notifications, a second start through the link of one of them opens the game at the link's
// target (the start scene, "home") and reports the open. The review question and the more-apps
// window over the start scene, answered by taps.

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
#include "services/UserStatistics.h"
#include "services/deeplinks/ExternalAppOpener.h"
#include "services/deeplinks/UrlSchemeManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/NotificationPlugin.h"
#include "services/review/ReviewController.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"

namespace {

class PlatformServicesLiveTest : public vgtest::GameFixture<> {
protected:
    // Start-up alone: no window, nothing is drawn.
    static void SetUpTestSuite() {
        vg::RegisterBuiltInAssetTypes();
        vg::RegisterWorldDataAssetTypes();
    }
    static void TearDownTestSuite() {}
    void SetUp() override {
        GameFixture::SetUp();
        NewProcess();
    }
    void TearDown() override {
        vg::UrlSchemePluginDesktop::LaunchLink().clear();
        NewProcess();
        GameFixture::TearDown();
    }
    static void NewProcess() {
        vg::UrlSchemeManager::ResetForTests();
        vg::NotificationManager::Reset();
        vg::ReviewController::ResetSession();
    }
    // One start of the game with the command line `args`, until the start scene is current.
    bool StartWith(std::vector<const char*> args) {
        args.insert(args.begin(), "voxelgame");
        engine::ApplicationOptions options;
        std::string error;
        if (!engine::ApplicationOptions::Parse(int(args.size()), args.data(), options, error)) {
            ADD_FAILURE() << error;
            return false;
        }
        vg::UrlSchemePluginDesktop::LaunchLink() = options.deepLink;  // as the game's main does
        rt = std::make_unique<engine::Runtime>();
        Start(*rt, options.worldId);
        return StepUntil(*rt, 600, [] {
            auto* nav = vg::NavigationManager::Instance();
            return nav && nav->GetCurrentSceneName() == "GameStartScene";
        });
    }
    void Quit() {
        Run(*rt, 5);
        Stop(*rt);
        rt.reset();
        NewProcess();
    }
    std::vector<nlohmann::json> Lines(const std::string& file) const {
        std::vector<nlohmann::json> out;
        std::ifstream in(std::filesystem::path(_dir) / file);
        std::string line;
        while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
        return out;
    }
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
    for (const auto& line : Lines(vg::NotificationPluginDesktop::FileName))
        if (line["action"] == "schedule" && line["id"] == 2002) link = line["deepLink"];
    ASSERT_FALSE(link.empty()) << "no retention notification 2002 was scheduled";
    const auto record = nlohmann::json::parse(engine::Settings::GetString("notification_2002"));
    const std::string contentName = record["_localNotificationContentData"]["_analyticsMetadata"];
    ASSERT_EQ(Events("open_app").size(), 1u);
    EXPECT_EQ(Events("open_app")[0]["parameters"]["origin"]["data"], "organic");
    Quit();

    ASSERT_TRUE(StartWith({"--deep-link", link.c_str()})) << "the link's target is the start scene";
    Run(*rt, 5);
    const auto triggers = Events("notification_trigger");
    ASSERT_EQ(triggers.size(), 1u);
    EXPECT_EQ(triggers[0]["parameters"]["notificationId"]["data"], "retention_day_3");
    EXPECT_EQ(triggers[0]["parameters"]["notificationContentId"]["data"], contentName);
    EXPECT_EQ(triggers[0]["parameters"]["notificationTag"]["data"], "Retention");
    const auto opens = Events("open_app");
    ASSERT_EQ(opens.size(), 2u) << "one per start";
    EXPECT_EQ(opens[1]["parameters"]["origin"]["data"], "notification");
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
    vgtest::LogCapture log;
    ASSERT_TRUE(StartWith({"--deep-link", "brimvale://home?trigger=openUrl&urlToOpen=%zz"}));
    EXPECT_EQ(log.Count("Deep link not followed", engine::LogType::Error), 1);
    Quit();
}

TEST_F(PlatformServicesLiveTest, TheReviewQuestionOpensOverTheStartSceneAndYesOpensTheStorePage) {
    ASSERT_TRUE(StartWith({}));
    // The start scene does not place the interface's event system yet; the player scene does.
    if (!engine::EventSystem::Current()) engine::Entity::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // The purchase of the session before this one asks.
    vg::UserStatistics::SetFirstSessionWithCharacterPurchase(vg::UserStatistics::NumberOfDeviceSessions() - 1);
    ASSERT_TRUE(vg::ReviewController::TryAskingForReview(vg::ReviewTrigger::FirstSessionPostFirstBuy));
    vg::AskForReviewWindowController* window = nullptr;
    ASSERT_TRUE(StepUntil(*rt, 300, [&] {
        window = rt->FindObjectOfType<vg::AskForReviewWindowController>();
        return window && window->_yesButton && !vg::NavigationManager::Instance()->IsNavigating();
    }));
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
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["url"], vg::ReviewController::DefaultStoreUrl);
    EXPECT_EQ(engine::Settings::GetInt(vg::ReviewPreferences::LastReviewChosenKey, 3), 0) << "yes";
    Run(*rt, 5);
    const auto answers = Events("ask_for_review");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["parameters"]["userAnswer"]["data"], "YesButtonSelected");
    EXPECT_FALSE(vg::ReviewController::TryAskingForReview(vg::ReviewTrigger::FirstSessionPostFirstBuy))
        << "once a session";
    Quit();
}

TEST_F(PlatformServicesLiveTest, TheMoreAppsWindowHasAButtonPerAppAndOpensTheTappedOne) {
    engine::Settings::SetString(vg::ExternalAppOpenerPluginDesktop::InstalledAppsKey, "com.orvane.veskara");
    ASSERT_TRUE(StartWith({}));
    if (!engine::EventSystem::Current()) engine::Entity::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* nav = vg::NavigationManager::Instance();
    nav->NavigateToNextView(std::make_shared<vg::MoreAppsWindowIntent>(), true, false);
    vg::MoreAppsWindowController* window = nullptr;
    ASSERT_TRUE(StepUntil(*rt, 300, [&] {
        window = rt->FindObjectOfType<vg::MoreAppsWindowController>();
        return window && !nav->IsNavigating();
    }));
    Run(*rt, 20);
    const auto& configs = vg::CrossAppPromotion::Configs();
    ASSERT_EQ(window->_appsButtons.size(), configs.size()) << "one button per configured app";
    for (size_t i = 0; i < configs.size(); ++i) {
        auto* text = window->_appsButtons[i]->GetEntity().Find("Text")->GetComponent<engine::Text>();
        EXPECT_EQ(text->text, configs[i].AppName());
    }
    // Veskara is installed and opens with our extra; Tavimo is not: its store page opens.
    Tap(*rt, ScreenCentre(*window->_appsButtons[1].Get()));
    Tap(*rt, ScreenCentre(*window->_appsButtons[0].Get()));
    const auto opened = Lines(vg::OpenedUrls::FileName);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0]["kind"], "app");
    EXPECT_EQ(opened[0]["package"], "com.orvane.veskara");
    EXPECT_EQ(opened[0]["extras"]["FROM_APP"], "veskara://home");
    EXPECT_EQ(opened[1]["url"], "https://play.google.com/store/apps/details?id=com.orvane.tavimo");
    Run(*rt, 5);
    const auto reports = Events("external_app_open");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["parameters"]["origin"]["data"], "more_apps_screen");
    EXPECT_EQ(reports[0]["parameters"]["openType"]["data"], "aap");
    EXPECT_EQ(reports[1]["parameters"]["openType"]["data"], "store");
    Tap(*rt, ScreenCentre(*window->_backButton.Get()));
    EXPECT_TRUE(StepUntil(*rt, 300, [&] { return !nav->HasSomeWindowOnStack() && !nav->IsNavigating(); }))
        << "back closes the window";
    Quit();
}

}  // namespace

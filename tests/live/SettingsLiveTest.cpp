// The settings, feedback, seasons and social gallery views in the running game, over the start
// scene, driven by taps: the settings window opened through navigation, its music and sound
// switches flipped, feedback written and sent; a player signed in with e-mail logging out; the
// seasons scene and the social gallery opened by intent and left again.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/SeasonSceneIntent.h"
#include "app/navigation/intents/SettingsWindowIntent.h"
#include "app/season/SeasonInfoWindowController.h"
#include "app/season/SeasonSceneController.h"
#include "app/season/SocialGallerySceneController.h"
#include "app/windows/GenericModalController.h"
#include "app/windows/feedback/FeedbackWindowController.h"
#include "app/windows/settings/LoggedSettingsWindowController.h"
#include "app/windows/settings/SettingsWindowController.h"
#include "assets/audio/AudioManager.h"
#include "backend/AccountManager.h"
#include "backend/VelkoApi.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "economy/events/EventsControl.h"
#include "economy/events/StarHuntPersistence.h"
#include "economy/missions/MissionControl.h"
#include "economy/player/PlayerDataManager.h"
#include "engine/storage/GameSettings.h"
#include "engine/storage/Settings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "services/common/JsonLinesFile.h"
#include "services/deeplinks/ExternalAppOpener.h"
#include "tests/support/GameFixture.h"
#include "tests/support/InProcessService.h"
#include "tests/support/LogCapture.h"

namespace {

using vg::NavigationManager;

// Drives the real views by taps: a test calls StartGame, opens a view by intent through the
// navigation manager, waits for its controller, taps its widgets and compares the result with
// controllers, settings and the JSON-lines files in `_dir`. WaitForView looks at the focused
// window and WaitForScene at the name of the current scene; both then run extra frames so that
// widgets stand still before a tap. The helpers share `rt` and `nav`, which StartGame sets, so it
// has to come first. TearDown stops the runtime, so the tests don't do it themselves.
class SettingsLiveTest : public vgtest::GameFixture<> {
protected:
    void TearDown() override {
        // Null when a test ended before StartGame. It also runs after a failed ASSERT, so the
        // runtime is stopped before the base fixture cleans up.
        if (rt) {
            Run(*rt, 5);
            Stop(*rt);
            rt.reset();
        }
        GameFixture::TearDown();
    }
    // The game started with no world to enter: it stays on the start scene.
    bool StartGame() {
        rt = std::make_unique<engine::Runtime>();
        Start(*rt, "");
        // Also waits for the navigation to end, so that a test's first intent does not meet one
        // still under way. The manager may be missing in the first steps, hence the null check.
        const bool started = StepUntil(*rt, 600, [] {
            auto* nav = NavigationManager::Instance();
            return nav && nav->GetCurrentSceneName() == "GameStartScene" && !nav->IsNavigating();
        });
        // Taps reach widgets through an event system; one is created only if the scene did not
        // bring its own.
        if (!engine::EventSystem::Current())
            engine::Entity::Create("EventSystem")->AddComponent<engine::EventSystem>();
        nav = NavigationManager::Instance();
        return started;
    }
    // Says only that no navigation is running, not where it led; callers check the window stack or
    // the scene name afterwards.
    bool Settled() {
        return StepUntil(*rt, 600, [&] { return !nav->IsNavigating(); });
    }
    // Waits until the focused window is a Controller and the navigation is over. The cast gives
    // null for a view of another class, so a window still on top of the wanted one keeps the wait
    // going. After 600 steps the result can be null, and callers have to check it.
    template <class Controller>
    Controller* WaitForView() {
        Controller* found = nullptr;
        StepUntil(*rt, 600, [&] {
            found = dynamic_cast<Controller*>(nav->_windowNavigationController->GetFocusedView());
            return found && !nav->IsNavigating();
        });
        Run(*rt, 20);  // the window's transition in
        return found;
    }
    // Waits by name, then lets the scene run 20 frames before its controller is looked up. The
    // pointer belongs to that scene, so after leaving and coming back it has to be fetched again.
    template <class Controller>
    Controller* WaitForScene(const std::string& name) {
        StepUntil(*rt, 600, [&] { return nav->GetCurrentSceneName() == name && !nav->IsNavigating(); });
        Run(*rt, 20);
        return rt->FindObjectOfType<Controller>();
    }
    // The centre is worked out at the moment of the tap, so the widget has to be on screen and at
    // rest by then.
    void TapOn(engine::Component& widget) { Tap(*rt, ScreenCentre(widget)); }
    void TapOn(const engine::Ref<engine::Button>& button) { TapOn(*button.Get()); }
    // The text goes to whichever field has the focus, as the call names none; the tap on the field
    // has to come first.
    void Type(engine::InputField& field, const std::string& text) {
        TapOn(field);
        engine::InputField::SendTextToFocused(text);
        Run(*rt, 2);
    }
    // The events one tracker's desktop form recorded.
    std::vector<nlohmann::json> Events(const std::string& name, const std::string& logger = "analyticsService") const {
        std::vector<nlohmann::json> out;
        std::ifstream in(std::filesystem::path(_dir) / "analytics.jsonl");
        std::string line;
        while (std::getline(in, line)) {
            auto json = nlohmann::json::parse(line);
            if (json.value("event", "") == name && json.value("logger", "") == logger)
                out.push_back(json);
        }
        return out;
    }
    // Addresses and apps opened so far, oldest first; empty while nothing has been opened.
    std::vector<nlohmann::json> Opened() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(std::filesystem::path(_dir) / vg::OpenedUrls::FileName);
        std::string line;
        while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
        return out;
    }

    std::unique_ptr<engine::Runtime> rt;
    // Null until StartGame has run; the waiting helpers use it without a check.
    NavigationManager* nav = nullptr;
};

TEST_F(SettingsLiveTest, TheSettingsSwitchesFlipMusicAndSoundsAndFeedbackIsSent) {
    ASSERT_TRUE(StartGame());
    vg::AudioManager* audio = vg::AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    nav->NavigateToNextView(std::make_shared<vg::SettingsWindowIntent>(), true, false);
    auto* settings = WaitForView<vg::SettingsWindowController>();
    ASSERT_NE(settings, nullptr) << "a player without an e-mail account gets the plain settings window";
    EXPECT_TRUE(settings->_musicToggle->IsOn());
    EXPECT_TRUE(settings->_soundsToggle->IsOn());
    Screenshot(*rt, "settings-open.png");
    Run(*rt, 30);
    // The switches take their state while the window opens. That must not sound like a flip by the
    // player, which plays this click.
    EXPECT_FALSE(audio->SoundPlaying("Click")) << "opening the window clicked";

    TapOn(*settings->_musicToggle.Get());
    // Asked straight after the tap, before more frames pass, and while the sounds are still on:
    // the next tap mutes them.
    EXPECT_TRUE(audio->SoundPlaying("Click")) << "the switch played no sound";
    TapOn(*settings->_soundsToggle.Get());
    Run(*rt, 3);
    EXPECT_TRUE(vg::GameSettings::IsMusicMuted());
    EXPECT_TRUE(vg::GameSettings::IsSfxMuted());
    EXPECT_FALSE(audio->IsBackgroundMusicPlaying());
    EXPECT_TRUE(audio->BackgroundAudioSource()->Mute());
    // Muting reaches each source in the pool, not just those playing at the moment.
    for (auto* source : audio->PoolSources()) EXPECT_TRUE(source->Mute());
    // In both sprite pairs index 0 is the picture for off; the music icon shows index 1 again once
    // it is switched back on.
    EXPECT_EQ(settings->_musicIcon->sprite, settings->_musicSprites[0]);
    EXPECT_EQ(settings->_soundIcon->sprite, settings->_soundSprites[0]);
    EXPECT_TRUE(settings->_musicCheckOff->ActiveSelf());
    Screenshot(*rt, "settings-muted.png");

    TapOn(*settings->_musicToggle.Get());
    Run(*rt, 3);
    EXPECT_FALSE(vg::GameSettings::IsMusicMuted());
    EXPECT_FALSE(audio->BackgroundAudioSource()->Mute());
    EXPECT_EQ(settings->_musicIcon->sprite, settings->_musicSprites[1]);
    // The two switches are independent: turning the music on again leaves the effects muted.
    EXPECT_TRUE(vg::GameSettings::IsSfxMuted()) << "the sounds stay off";

    // The terms of use open in the browser (the desktop records the address).
    TapOn(settings->_termsOfUseButton);
    const auto opened = Opened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["url"], settings->_pages.termsOfService.Url);

    // Contact us: the feedback window, filled in and sent.
    TapOn(settings->_contactUsButton);
    auto* feedback = WaitForView<vg::FeedbackWindowController>();
    ASSERT_NE(feedback, nullptr);
    // The number at the end of the toggle's name is what the event reports: toggle 5 here gives
    // avaliation "5" and toggle 4 below gives recommendation "4".
    engine::Entity* like = feedback->GetEntity().Find("Card/AvaliationToggleGroup/AvaliationToggle5");
    engine::Entity* recommend = feedback->GetEntity().Find("Card/RecommendationToggleGroup/RecommendationToggle4");
    ASSERT_TRUE(like && recommend);
    TapOn(*like->GetComponent<engine::Toggle>());
    TapOn(*recommend->GetComponent<engine::Toggle>());
    Type(*feedback->_inputEmail.Get(), "parent@example.com");
    Type(*feedback->_inputMsg.Get(), "We love the castle blocks");
    Screenshot(*rt, "feedback-filled.png");
    // Starts before the tap on send, so whatever is logged while the feedback goes out is searched
    // for the address and the message.
    vgtest::LogCapture log;
    TapOn(feedback->_sendButton);
    auto* thanks = WaitForView<vg::GenericModalController>();
    ASSERT_NE(thanks, nullptr);
    Screenshot(*rt, "feedback-thanks.png");
    Run(*rt, 3);
    // The feedback goes to the game's own tracker (flag 1) only.
    EXPECT_TRUE(Events("feedback").empty());
    const auto sent = Events("feedback", "velko");
    ASSERT_EQ(sent.size(), 1u);
    // Most values checked here sit in an object under `data`. The e-mail parameter is compared
    // whole, because the record replaces it altogether.
    const auto& p = sent[0]["parameters"];
    EXPECT_EQ(p["avaliation"]["data"], "5");
    EXPECT_EQ(p["recommendation"]["data"], "4");
    // The event carries the address to the tracker; the desktop's record of it masks it.
    EXPECT_EQ(p["userEmail"], vg::JsonLinesFile::Redacted);
    EXPECT_EQ(p["comment"]["data"], "We love the castle blocks");
    EXPECT_EQ(p["feedbackType"]["data"], "From_Send_Button");
    EXPECT_FALSE(log.Has("parent@example.com")) << "the player's address is in no log line";
    EXPECT_FALSE(log.Has("castle blocks"));

    // OK closes the thanks; the settings window is under it, and its back button leaves it.
    TapOn(thanks->_firstButton);
    // One tap leaves the feedback window as well as the thanks: the next focused view is already
    // the settings. The controller is fetched again rather than reused from before.
    settings = WaitForView<vg::SettingsWindowController>();
    ASSERT_NE(settings, nullptr);
    TapOn(settings->_backButton);
    ASSERT_TRUE(Settled());
    Run(*rt, 5);
    EXPECT_FALSE(nav->HasSomeWindowOnStack());
    EXPECT_EQ(nav->GetCurrentSceneName(), "GameStartScene");
}

TEST_F(SettingsLiveTest, APlayerSignedInWithEmailLogsOutToTheFirstScene) {
    // Signing up needs a service that answers; this one runs inside the test process and is up
    // before the game starts.
    vgtest::InProcessService service(_dir);
    ASSERT_TRUE(service.started);
    ASSERT_TRUE(StartGame());
    vg::AccountManager* accounts = vg::AccountManager::Instance();
    ASSERT_NE(accounts, nullptr);
    // Shortens the pauses of signing up and signing in to a tenth of a second each, so the test
    // does not sit through the usual ones.
    accounts->signUpSettleSeconds = 0.1f;
    accounts->signInSettleSeconds = 0.1f;
    bool done = false;
    std::string failure;
    // The sign-up is started from the callback of Authenticate, so it runs only once that has
    // succeeded. Both outcomes set `done`, which ends the wait either way, and a text in `failure`
    // tells them apart.
    accounts->Authenticate([&](const std::string&) {
        accounts->SignUp([&] { done = true; },
                         [&](const std::string& why) {
                             failure = why;
                             done = true;
                         },
                         "parent@example.com", "secret123");
    });
    ASSERT_TRUE(vgtest::WaitFor(*rt, kStep, [&] { return done; }));
    ASSERT_TRUE(failure.empty()) << failure;
    ASSERT_TRUE(vg::AccountManager::IsEmailLoggedIn());

    // The same intent as for a player without an account; the login state decides which window
    // class opens.
    nav->NavigateToNextView(std::make_shared<vg::SettingsWindowIntent>(), true, false);
    auto* settings = WaitForView<vg::LoggedSettingsWindowController>();
    ASSERT_NE(settings, nullptr) << "the signed-in window";
    EXPECT_EQ(settings->_usernameText->text, "parent@example.com");
    Screenshot(*rt, "settings-signed-in.png");

    // The player had passed the welcome screen, opened the store and run a star hunt on this account.
    ASSERT_NE(vg::PlayerDataManager::Instance(), nullptr);
    // Planted after the sign-in so that the logout has something to forget; the checks at the end
    // look for these same three pieces.
    engine::Settings::SetInt(vg::PlayerDataManager::HasPassedWelcomeScreenKey, 1);
    // Both controls can appear later than the start scene, so they are awaited before their data
    // is written.
    ASSERT_TRUE(StepUntil(*rt, 600, [] { return vg::MissionControl::Instance() && vg::EventsControl::Instance(); }));
    vg::MissionControl::SetHasOpenedStoreOnceEver(true);
    // An empty list of attempts is enough, as only the presence of the key is checked later.
    engine::Settings::SetString(vg::StarHuntPersistence::Key, R"({"attempts":[]})");

    TapOn(settings->_logoutButton);
    auto* confirm = WaitForView<vg::GenericModalController>();
    ASSERT_NE(confirm, nullptr);
    Screenshot(*rt, "logout-confirmation.png");
    TapOn(confirm->_firstButton);
    // The scene name alone would prove nothing, since the windows already stood over the start
    // scene. The empty window stack shows that the logout went through.
    ASSERT_TRUE(StepUntil(*rt, 600, [&] {
        return !nav->IsNavigating() && !nav->HasSomeWindowOnStack() && nav->GetCurrentSceneName() == "GameStartScene";
    }));
    Run(*rt, 5);
    // The logout ends with a single scene on the stack, so there is no earlier one to go back to.
    EXPECT_EQ(nav->SceneStack().size(), 1u);
    EXPECT_FALSE(vg::AccountManager::IsEmailLoggedIn());
    EXPECT_EQ(vg::AccountManager::GetLoginType(), vg::AccountManager::LoginType::Anonymous);
    EXPECT_FALSE(vg::VelkoApi::Instance("", "", "").HasAuthToken()) << "the session token is forgotten";
    EXPECT_TRUE(accounts->UserToken().empty());
    EXPECT_FALSE(engine::Settings::HasKey(vg::PlayerDataManager::HasPassedWelcomeScreenKey))
        << "the player data forgot the account's welcome";
    EXPECT_FALSE(vg::MissionControl::HasOpenedStoreOnceEver()) << "the missions forgot the account";
    EXPECT_FALSE(engine::Settings::HasKey(vg::StarHuntPersistence::Key)) << "the star hunt forgot the account's attempts";
    // Once for the whole logout, although the account, the player data, the missions and the star
    // hunt all react to it.
    EXPECT_EQ(Events("sign_out").size(), 1u);

    // The next opening of the settings is the plain window.
    nav->NavigateToNextView(std::make_shared<vg::SettingsWindowIntent>(), true, false);
    EXPECT_NE(WaitForView<vg::SettingsWindowController>(), nullptr);
}

TEST_F(SettingsLiveTest, TheSeasonsSceneAndTheSocialGalleryOpenByIntentAndGoBack) {
    ASSERT_TRUE(StartGame());
    nav->NavigateToNextView(std::make_shared<vg::SeasonSceneIntent>(0), true, false);
    auto* season = WaitForScene<vg::SeasonSceneController>("ExampleSeasonScene");
    ASSERT_NE(season, nullptr);
    Screenshot(*rt, "season-scene.png");

    TapOn(season->_screensButtons[vg::SeasonSceneController::TemplateMap]);
    Run(*rt, 5);
    EXPECT_EQ(nav->GetCurrentSceneName(), "ExampleSeasonScene") << "the template map does nothing yet";

    // Past seasons and the profile open their windows over the scene; their back buttons close them.
    auto openAndClose = [&](const engine::Ref<engine::Button>& button, vg::WindowId id, const char* screenshot) {
        // A failed ASSERT in here leaves only the lambda; the test goes on with its next line.
        TapOn(button);
        auto* window = WaitForView<vg::SeasonInfoWindowController>();
        ASSERT_NE(window, nullptr) << "no window for " << vg::WindowIdName(id);
        // Past seasons and the profile share one controller class, so only the intent's id shows
        // that the right window opened.
        EXPECT_EQ(nav->GetCurrentWindowIntentId(), id);
        EXPECT_FALSE(window->_messageText->text.empty());
        Screenshot(*rt, screenshot);
        TapOn(window->_closeButton);
        ASSERT_TRUE(StepUntil(*rt, 600, [&] { return !nav->HasSomeWindowOnStack() && !nav->IsNavigating(); }))
            << "its back button did not close it";
    };
    openAndClose(season->_screensButtons[vg::SeasonSceneController::PastSeasons], vg::WindowId::PastSeasons,
                 "past-seasons.png");
    EXPECT_EQ(nav->GetCurrentSceneName(), "ExampleSeasonScene");

    TapOn(season->_screensButtons[vg::SeasonSceneController::SocialGallery]);
    auto* gallery = WaitForScene<vg::SocialGallerySceneController>("ExampleSocialGalleryScene");
    ASSERT_NE(gallery, nullptr);
    // The start scene, the seasons scene and the gallery: each was laid over the one before, which
    // is why two steps back lead to the start.
    EXPECT_EQ(nav->SceneStack().size(), 3u);
    Screenshot(*rt, "social-gallery.png");
    openAndClose(gallery->_rightCornerButtons.front(), vg::WindowId::Profile, "profile.png");
    EXPECT_EQ(nav->GetCurrentSceneName(), "ExampleSocialGalleryScene");

    // The first button in the left corner goes back, in the gallery as in the seasons scene; the
    // first in the right corner opened the profile.
    TapOn(gallery->_leftCornerButtons.front());
    // Fetched again, since the controller from before the gallery may not be the one that stands
    // here now.
    season = WaitForScene<vg::SeasonSceneController>("ExampleSeasonScene");
    ASSERT_NE(season, nullptr);
    TapOn(season->_leftCornerButtons.front());
    ASSERT_NE(WaitForScene<engine::Component>("GameStartScene"), nullptr);
    // Two steps back took the stack from 3 to 1, so going back removes scenes instead of stacking
    // the earlier ones anew.
    EXPECT_EQ(nav->SceneStack().size(), 1u);
}

}  // namespace

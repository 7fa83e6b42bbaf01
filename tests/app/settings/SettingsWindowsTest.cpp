// The settings windows over the test scene: which one the intent opens, the music and sound
// switches against the stored switches and the real audio manager, the buttons' navigations and
// pages, and the signed-in window's log-out.

#include <string>
#include <vector>

#include "app/navigation/intents/FeedbackWindowIntent.h"
#include "app/navigation/intents/SettingsWindowIntent.h"
#include "app/navigation/intents/SignupWindowIntent.h"
#include "app/windows/GenericModalController.h"
#include "app/windows/ShellTexts.h"
#include "app/windows/settings/LoggedSettingsWindowController.h"
#include "app/windows/settings/SettingsWindowController.h"
#include "backend/AccountManager.h"
#include "backend/VelkoApi.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/GameSettings.h"
#include "scenes/shell/SettingsWindows.h"
#include "tests/app/settings/SettingsFixture.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/SoundsMuteChangedMessage.h"

namespace vg::testing {
namespace {

// Drives the settings windows through the navigation: a test sets the stored switches or the login
// state, sends a SettingsWindowIntent, waits with Settle and compares the window's widgets with
// GameSettings and the audio manager. The fixture answers the intent's question about an e-mail
// login from one flag, emailLoggedIn, which has to be set before the intent is sent. Loops over
// cases close the windows at the end of a round, because the view name and the window count are
// read from one shared navigation stack. LogOutTest builds on the same fixture with a second scene
// and the signed-in window already open. The listener component here collects the sound messages
// for the bus test.
class SoundsMuteListener : public engine::Component, public IMessageSubscriber<SoundsMuteChangedMessage> {
public:
    // Subscribe is handed a bare this and the broadcaster is a singleton, so the Unsubscribe in
    // OnDestroy has to match it; otherwise a message could go to a component that is gone.
    void OnCreate() override { MessageBroadcaster::Instance().Subscribe(this); }
    void OnDestroy() override { MessageBroadcaster::Instance().Unsubscribe(this); }
    void OnMessageReceived(const SoundsMuteChangedMessage& message) override { heard.push_back(message.isMuted()); }
    // Holds the values in the order of delivery. True means muted, the opposite of the switch's
    // IsOn.
    std::vector<bool> heard;
};

class SettingsWindowsTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        // The lambda reads the flag at the time of the question, so a test may change
        // emailLoggedIn between two windows without installing the source again.
        SettingsWindowIntent::EmailLoginSource() = [this] { return emailLoggedIn; };
    }
    void TearDown() override {
        // The source is static and its lambda points at this fixture. It is emptied before the
        // base tear-down so that nothing later asks a destroyed test object.
        SettingsWindowIntent::EmailLoginSource() = {};
        SettingsFixture::TearDown();
    }
    // Settle lets the closing finish; without it the next round of a loop would open its window
    // while the old one is still leaving the stack.
    void CloseAll() {
        nav->CloseAllWindows();
        Settle();
    }
    // The pictures and check marks stand as `isOn` says.
    static void ExpectShows(const BaseSettingsWindowController& c, bool musicOn, bool soundsOn) {
        EXPECT_EQ(c._musicToggle->IsOn(), musicOn);
        // Index 1 is the picture for on and index 0 the one for off. With musicOn false the icon
        // must be _musicSprites[0], the on mark hidden and the off mark shown, so exactly one of
        // the two marks is visible.
        EXPECT_EQ(c._musicIcon->sprite, c._musicSprites[musicOn ? 1 : 0]);
        EXPECT_EQ(c._musicCheckOn->ActiveSelf(), musicOn);
        EXPECT_EQ(c._musicCheckOff->ActiveSelf(), !musicOn);
        EXPECT_EQ(c._soundsToggle->IsOn(), soundsOn);
        EXPECT_EQ(c._soundIcon->sprite, c._soundSprites[soundsOn ? 1 : 0]);
        EXPECT_EQ(c._soundCheckOn->ActiveSelf(), soundsOn);
        EXPECT_EQ(c._soundCheckOff->ActiveSelf(), !soundsOn);
    }
    bool MusicMuted() const { return audio->BackgroundAudioSource()->Mute(); }
    // True means that no source of the pool is audible. False needs just one unmuted source, so
    // EXPECT_FALSE(PoolMuted()) does not prove that the whole pool is audible again.
    bool PoolMuted() const {
        for (auto* source : audio->PoolSources())
            if (!source->Mute()) return false;
        return true;
    }

    bool emailLoggedIn = false;
};

TEST_F(SettingsWindowsTest, TheIntentOpensTheWindowOfTheLoginState) {
    for (bool loggedIn : {false, true}) {
        SCOPED_TRACE(loggedIn);
        // Has to come before the intent is sent, since the login state decides which of the two
        // windows it opens.
        emailLoggedIn = loggedIn;
        nav->NavigateToNextView(std::make_shared<SettingsWindowIntent>(), true, false);
        Settle();
        // The navigation's view name and the type of the focused controller are checked
        // separately, so a right name over the wrong window fails too.
        EXPECT_EQ(nav->GetCurrentViewName(), loggedIn ? "LoggedSettings" : "Settings");
        if (loggedIn)
            EXPECT_NE(Focused<LoggedSettingsWindowController>(), nullptr);
        else
            EXPECT_NE(Focused<SettingsWindowController>(), nullptr);
        CloseAll();
    }
}

TEST_F(SettingsWindowsTest, OpeningShowsTheStoredSwitchesAndMutesWhatIsStoredMuted) {
    struct Case {
        bool musicMuted, sfxMuted;
    };
    // The two mixed cases catch crossed switches: with music muted and sounds not, a window that
    // read the sounds switch for the music would show the music on.
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(::testing::Message() << "music muted " << c.musicMuted << ", sounds muted " << c.sfxMuted);
        // The audio manager carries over from the round before. Case two leaves the music stopped
        // and muted, and case three expects it playing, so a round starts with both unmuted and
        // the music running.
        audio->SetMusicMute(false);
        audio->SetSfxMute(false);
        audio->PlayCurrentBackgroundMusic();
        GameSettings::SetIsMusicMuted(c.musicMuted);
        GameSettings::SetIsSfxMuted(c.sfxMuted);
        auto* window = Open<SettingsWindowController>(std::make_shared<SettingsWindowIntent>());
        ASSERT_NE(window, nullptr);
        // The store keeps muted while the switches show on, hence the negation: a stored true for
        // the music must give a switch that stands off.
        ExpectShows(*window, !c.musicMuted, !c.sfxMuted);
        // The switches stand on as built: a stored mute runs the off handler at once.
        EXPECT_EQ(audio->IsBackgroundMusicPlaying(), !c.musicMuted);
        EXPECT_EQ(MusicMuted(), c.musicMuted);
        EXPECT_EQ(PoolMuted(), c.sfxMuted);
        EXPECT_EQ(GameSettings::IsMusicMuted(), c.musicMuted) << "opening changes no stored switch";
        EXPECT_EQ(GameSettings::IsSfxMuted(), c.sfxMuted);
        CloseAll();
    }
}

// A window built with pictures that do not match its switches (as an editor may leave them) shows
// the stored state all the same, also when no handler runs.
TEST_F(SettingsWindowsTest, StalePicturesOfTheTemplateAreSetOnOpening) {
    // Registers under the name that the settings intent's window is built from, so the window
    // opened below comes from this altered template.
    rt.RegisterTemplate(SettingsWindows::SettingsTemplate, [](engine::Entity& root) {
        SettingsWindows::BuildSettings(root);
        auto* c = root.GetComponent<SettingsWindowController>();
        // Each of these four changes contradicts a switch that stands on: the music icon has the
        // off picture, the sound icon has none, the music's off mark shows and the sounds' on mark
        // is hidden.
        c->_musicIcon->sprite = c->_musicSprites[0];
        c->_soundIcon->sprite = nullptr;
        c->_musicCheckOff->SetActive(true);
        c->_soundCheckOn->SetActive(false);
    });
    auto* window = Open<SettingsWindowController>(std::make_shared<SettingsWindowIntent>());
    ASSERT_NE(window, nullptr);
    // Nothing is stored as muted in this test, so both switches stay on and the window has to
    // correct the pictures without a change of switch.
    ExpectShows(*window, true, true);
}

TEST_F(SettingsWindowsTest, TheMusicSwitchStoresMutesStopsAndRestartsTheMusic) {
    auto* window = Open<SettingsWindowController>(std::make_shared<SettingsWindowIntent>());
    ASSERT_NE(window, nullptr);
    // An assertion on the starting state: if the music were not playing here, the check that
    // switching off stops it would pass for nothing.
    ASSERT_TRUE(audio->IsBackgroundMusicPlaying());

    // No frame runs between the switch and the checks, so the handler must store, mute and stop
    // within this call.
    window->_musicToggle->SetIsOn(false);
    EXPECT_TRUE(GameSettings::IsMusicMuted());
    EXPECT_FALSE(audio->IsBackgroundMusicPlaying());
    EXPECT_TRUE(MusicMuted());
    ExpectShows(*window, false, true);

    window->_musicToggle->SetIsOn(true);
    EXPECT_FALSE(GameSettings::IsMusicMuted());
    EXPECT_TRUE(audio->IsBackgroundMusicPlaying()) << "the stopped music starts again";
    EXPECT_FALSE(MusicMuted());
    ExpectShows(*window, true, true);

    // Music that is already playing (started while muted) keeps playing when switched on.
    window->_musicToggle->SetIsOn(false);
    // Starting the music past the window gives the mixed state needed here: it plays and is muted,
    // while the switch stands off.
    audio->PlayCurrentBackgroundMusic();
    // The frames let playback move on from its start, so that a restart could be told from music
    // that simply went on.
    Frames(3);
    ASSERT_TRUE(audio->IsBackgroundMusicPlaying());
    // Sampled just before the switch, with no frame in between, so the volume can only differ
    // afterwards if switching on changed it.
    const float volume = audio->BackgroundAudioSource()->Volume();
    window->_musicToggle->SetIsOn(true);
    EXPECT_TRUE(audio->IsBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(audio->BackgroundAudioSource()->Volume(), volume) << "not restarted from silence";
    EXPECT_EQ(window->_musicIcon->sprite, window->_musicSprites[1]);
}

TEST_F(SettingsWindowsTest, TheSoundsSwitchStoresMutesTheEffectsAndTellsTheBus) {
    // Created before the window opens, so a message sent by the opening itself would be heard as
    // well and would break the exact list at the end.
    auto* listener = engine::Entity::Create("Listener")->AddComponent<SoundsMuteListener>();
    auto* window = Open<SettingsWindowController>(std::make_shared<SettingsWindowIntent>());
    ASSERT_NE(window, nullptr);
    window->_soundsToggle->SetIsOn(false);
    EXPECT_TRUE(GameSettings::IsSfxMuted());
    EXPECT_TRUE(PoolMuted());
    ExpectShows(*window, true, false);
    // Lets the first message arrive while the sounds are still muted. It has to be read as true
    // before the second change turns the state back.
    Frames(2);
    window->_soundsToggle->SetIsOn(true);
    EXPECT_FALSE(GameSettings::IsSfxMuted());
    EXPECT_FALSE(PoolMuted());
    ExpectShows(*window, true, true);
    Frames(2);
    // Switching off gives true and switching on gives false. A third entry would mean that a
    // change was told twice or that opening the window told one.
    EXPECT_EQ(listener->heard, (std::vector<bool>{true, false})) << "one message per change, read when delivered";
    EXPECT_TRUE(audio->IsBackgroundMusicPlaying()) << "the music is not touched";
}

TEST_F(SettingsWindowsTest, ButtonsOpenTheirWindows) {
    struct Case {
        const char* name;
        bool loggedIn;
        // A pointer to a field of the base class. Both windows inherit these buttons, so one table
        // serves the signed-in and the plain window.
        engine::Ref<engine::Button> BaseSettingsWindowController::* button;
        const char* view;
    };
    using B = BaseSettingsWindowController;
    const std::vector<Case> cases = {
        {"contact us", false, &B::_contactUsButton, "FeedbackWindow"},
        {"contact us signed in", true, &B::_contactUsButton, "FeedbackWindow"},
        {"more apps", false, &B::_moreAppsButton, "MoreApps"},
        {"more apps signed in", true, &B::_moreAppsButton, "MoreApps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emailLoggedIn = c.loggedIn;
        // Asks for the base type, because the login state of the case decides which of the two
        // controllers is focused.
        auto* window = Open<B>(std::make_shared<SettingsWindowIntent>());
        ASSERT_NE(window, nullptr);
        Press(window->*c.button);
        Settle();
        EXPECT_EQ(nav->GetCurrentViewName(), c.view);
        EXPECT_EQ(nav->SceneStack().back()->WindowNavigationIntents().size(), 2u) << "over the settings window";
        // The cast gives null for the MoreApps cases, so the stack values are checked for the
        // feedback window alone.
        if (auto feedback = std::dynamic_pointer_cast<FeedbackWindowIntent>(TopWindowIntent())) {
            EXPECT_EQ(feedback->CurrentStack(), 0);
            EXPECT_EQ(feedback->CurrentSceneStack(), 0);
        }
        CloseAll();
    }

    // The last case of the table was a signed-in one. The login and sign-up buttons are reached
    // through SettingsWindowController, the window for a player without an e-mail login.
    emailLoggedIn = false;
    auto* window = Open<SettingsWindowController>(std::make_shared<SettingsWindowIntent>());
    ASSERT_NE(window, nullptr);
    // Kept as a shared pointer so that the later check compares identity: the sign-up intent must
    // hold this very intent, not a new one of the same kind.
    const auto settingsIntent = TopWindowIntent();
    Press(window->_loginButton);
    Settle();
    EXPECT_EQ(nav->GetCurrentViewName(), "Login");
    // The login window lay over the settings window, so going back uncovers the same window and
    // the pointer stays usable for the next button.
    nav->Back();
    Settle();
    Press(window->_signupButton);
    Settle();
    EXPECT_EQ(nav->GetCurrentViewName(), "Signup");
    auto signup = std::dynamic_pointer_cast<SignupWindowIntent>(TopWindowIntent());
    ASSERT_NE(signup, nullptr);
    EXPECT_EQ(signup->Message, ShellTexts::Get("EmailAccountTitleKey"));
    EXPECT_EQ(signup->IntentForReplaceAfterSuccess, settingsIntent) << "the settings window comes back after it";
    nav->Back();
    Settle();
    Press(window->_backButton);
    Settle();
    EXPECT_FALSE(nav->HasSomeWindowOnStack());
}

TEST_F(SettingsWindowsTest, PagesOpenInTheBrowserAndThePrivacyPageFollowsTheLanguage) {
    struct Case {
        bool loggedIn;
        std::string language;
        std::string privacy;
    };
    // The expected addresses are taken from a default SettingsPages, so the test checks which page
    // is chosen and does not repeat any address.
    const SettingsPages pages;
    // A language without a page of its own, such as de, gets the default page, as an empty
    // language does.
    const std::vector<Case> cases = {
        {false, "pt", pages.privacyPortuguese}, {false, "es", pages.privacySpanish},
        {false, "fr", pages.privacyFrench},     {false, "en", pages.privacyDefault},
        {false, "", pages.privacyDefault},      {false, "de", pages.privacyDefault},
        {true, "pt", pages.privacyPortuguese},  {true, "fr", pages.privacyFrench},
        {true, "en", pages.privacyDefault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.loggedIn << " " << c.language);
        emailLoggedIn = c.loggedIn;
        auto* window = Open<BaseSettingsWindowController>(std::make_shared<SettingsWindowIntent>());
        ASSERT_NE(window, nullptr);
        // The hook is set after the window has opened, so the language must be asked when the
        // button is pressed. The lambda refers to c, which outlives the window of this round.
        window->_hooks.language = [&] { return c.language; };
        // The list keeps growing from round to round. Emptied here, it must hold exactly the three
        // pages in the order of the presses.
        opened->clear();
        Press(window->_privacyButton);
        Press(window->_termsOfUseButton);
        Press(window->_socialNetworkButton);
        EXPECT_EQ(*opened, (std::vector<std::string>{c.privacy, pages.termsOfService.Url, pages.socialNetwork}));
        EXPECT_EQ(nav->GetCurrentViewName(), c.loggedIn ? "LoggedSettings" : "Settings") << "the window stays";
        CloseAll();
    }
}

class LogOutTest : public SettingsWindowsTest {
protected:
    void SetUp() override {
        SettingsWindowsTest::SetUp();
        emailLoggedIn = true;
        // Stored before the window opens, since the window shows this address as the account's
        // name.
        engine::Settings::SetString(AccountManager::UserEmailKey, "parent@example.com");
        // A second scene, so going back to the first scene is seen.
        nav->NavigateToNextView(std::make_shared<TestSceneIntent>(1), true, false);
        Settle();
        window = Open<LoggedSettingsWindowController>(std::make_shared<SettingsWindowIntent>());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // window without checking it again.
        ASSERT_NE(window, nullptr);
    }
    // Returns null when no modal has the focus, so callers assert on the result. A new press opens
    // a new modal, and a pointer from an earlier call must not be used after its modal has closed.
    GenericModalController* Confirm() {
        Press(window->_logoutButton);
        Settle();
        return Focused<GenericModalController>();
    }

    // Not owned: the window belongs to the navigation and goes with it once the log-out returns to
    // the first scene.
    LoggedSettingsWindowController* window = nullptr;
};

TEST_F(LogOutTest, TheWindowShowsTheAccountsEmail) {
    EXPECT_EQ(window->_usernameText->text, "parent@example.com");
}

TEST_F(LogOutTest, TheConfirmationAsksAndItsNoAndCloseButtonsKeepTheSettingsWindow) {
    int signOuts = 0;
    // The account sign-out is the first step that Yes runs, so a count of zero shows that no
    // log-out was begun.
    window->_hooks.accountSignOut = [&] { ++signOuts; };
    GenericModalController* modal = Confirm();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->_title->text, ShellTexts::Get("LogoutPopupTitleKey"));
    EXPECT_EQ(modal->_text->text, ShellTexts::Get("LogoutPopupDescriptionKey"));
    EXPECT_EQ(modal->_firstButtonText->text, ShellTexts::Get("ReviewPopupYesButtonKey"));
    EXPECT_EQ(modal->_secondButtonText->text, ShellTexts::Get("ReviewPopupNoButtonKey"));
    EXPECT_TRUE(modal->HasSecondButton());
    EXPECT_TRUE(modal->_closeButton->GetEntity().ActiveSelf());
    EXPECT_TRUE(modal->HasIcon());
    EXPECT_EQ(modal->Intent()->IconType(), AlertIcon::AlertType::ERROR);
    EXPECT_EQ(modal->Intent()->CustomIcon(), nullptr);
    EXPECT_EQ(modal->Intent()->SoundToPlayOnEnable, MappedUiSounds::NoSound);

    // After a modal closes, Confirm opens a fresh one for the next button. The last round thus
    // leaves a modal open, which the tear-down removes.
    for (auto button : {&GenericModalController::_secondButton, &GenericModalController::_closeButton}) {
        Press(modal->*button);
        Settle();
        EXPECT_EQ(nav->GetCurrentViewName(), "LoggedSettings") << "only the pop-up closes";
        EXPECT_EQ(nav->SceneStack().back()->WindowNavigationIntents().size(), 1u);
        modal = Confirm();
        ASSERT_NE(modal, nullptr);
    }
    EXPECT_EQ(signOuts, 0);
}

// Every step writes to one journal: the five sign-outs, the analytics event and, at each, what the
// navigation is doing, so the order of all eight steps shows.
TEST_F(LogOutTest, YesSignsOutEverywhereInOrderAndReturnsToTheFirstScene) {
    std::vector<std::string> journal;
    size_t routinesAtFirstSignOut = 0;
    // Makes one hook per name. The name is copied because the parameter is gone when the hook
    // runs; the journal and the counter are taken by reference and outlive the press that uses
    // them.
    auto step = [&](const std::string& name) {
        return [&, name] {
            journal.push_back(name);
            if (name == "account") {
                // Measured inside the first hook, when the modal's closing is already running but
                // the return to the first scene is not. The check after the press compares with
                // this count.
                routinesAtFirstSignOut = rt.RunningRoutineCount();
                EXPECT_TRUE(nav->IsNavigating()) << "the confirmation is already closing";
                EXPECT_EQ(nav->SceneStack().size(), 2u) << "the first scene comes later";
            }
        };
    };
    window->_hooks.accountSignOut = step("account");
    window->_hooks.missionsSignOut = step("missions");
    window->_hooks.resetEventsInfo = step("events");
    window->_hooks.backendSignOut = step("backend");
    window->_hooks.playerDataSignOut = step("player data");
    GenericModalController* modal = Confirm();
    ASSERT_NE(modal, nullptr);
    // Opening the scenes and windows may have sent events already, so the press is judged by the
    // difference.
    const size_t eventsBefore = analytics->size();
    // No Settle follows at once: the checks below look at what the press did by itself, before
    // another frame lets the navigation go on.
    Press(modal->_firstButton);
    // The event went out last, after the return to the first scene was asked for.
    ASSERT_EQ(analytics->size(), eventsBefore + 1);
    EXPECT_EQ(analytics->back().name, "sign_out");
    EXPECT_TRUE(analytics->back().data.empty());
    // The closing of the modal was already in the count, so one more routine is the return to the
    // first scene. With 1 running at the first sign-out, 2 must run now.
    EXPECT_EQ(rt.RunningRoutineCount(), routinesAtFirstSignOut + 1) << "the first scene is asked for";
    EXPECT_EQ(journal, (std::vector<std::string>{"account", "missions", "events", "backend", "player data"}));
    Settle();
    // SetUp had put a second scene on the stack, so a size of 1 shows that the return really took
    // place.
    ASSERT_EQ(nav->SceneStack().size(), 1u);
    EXPECT_FALSE(nav->HasSomeWindowOnStack());
    EXPECT_EQ(nav->GetCurrentSceneName(), "TestScene");
}

// The game's own hooks: the account forgets its e-mail login, and the next settings intent opens
// the window for a player without an e-mail account.
TEST_F(LogOutTest, TheGamesAccountSignOutEndsTheEmailLogin) {
    // The account client keeps its token beside the test's settings.
    vgtest::TempFolder data("app-settings-data");
    // The folder is set before the old client is released, so the client made next keeps its files
    // in the temporary folder.
    engine::DataFolders::SetPersistentDataPath(data.Path());
    VelkoApi::ReleaseInstance();
    // Stored before the account manager exists, so the manager starts with an account that has an
    // e-mail login.
    AccountManager::SaveLoginType(AccountManager::LoginType::Email);
    auto* accounts = engine::Entity::Create("AccountManager")->AddComponent<AccountManager>();
    ASSERT_EQ(AccountManager::Instance(), accounts);
    // Replaces the fixture's flag with the stored login type, so the window opened after the
    // log-out depends on what the sign-out really stored. The fixture's tear-down empties the
    // source.
    SettingsWindowIntent::EmailLoginSource() = [] {
        return AccountManager::GetLoginType() == AccountManager::LoginType::Email;
    };
    GenericModalController* modal = Confirm();
    ASSERT_NE(modal, nullptr);
    Press(modal->_firstButton);
    Settle();
    EXPECT_EQ(AccountManager::GetLoginType(), AccountManager::LoginType::Anonymous);
    nav->NavigateToNextView(std::make_shared<SettingsWindowIntent>(), true, false);
    Settle();
    EXPECT_EQ(nav->GetCurrentViewName(), "Settings");
    // The client is let go while its folder still exists; the temporary folder goes at the end of
    // the scope.
    VelkoApi::ReleaseInstance();
    engine::DataFolders::ResetToDefaults();
}

}  // namespace
}  // namespace vg::testing

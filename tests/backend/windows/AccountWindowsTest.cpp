// The login, sign-up and recovery windows in the running game, against the in-process service:
// opened through navigation from their templates, typed into and tapped as a player would.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/LoginWindowIntent.h"
#include "app/startup/ApplicationManager.h"
#include "app/windows/GenericModalController.h"
#include "app/windows/LoadingWindowController.h"
#include "backend/AccountManager.h"
#include "backend/VelkoApi.h"
#include "backend/windows/LoginWindowController.h"
#include "backend/windows/RecoverPasswordWindowController.h"
#include "backend/windows/SignupWindowController.h"
#include "economy/events/EventsControl.h"
#include "economy/missions/MissionControl.h"
#include "economy/missions/OneTimeMissionControllers.h"
#include "engine/ui/InputField.h"
#include "gameplay/interface/start/GameStartSceneController.h"
#include "engine/net/HttpClient.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/AccountMessages.h"
#include "tests/support/GameFixture.h"
#include "tests/support/InProcessService.h"

using namespace vg;

namespace {

// Runs the whole game, not single controllers: each test finds live windows in the runtime, taps
// and types at them, and compares what they show with what the service received. Window pointers
// stay good only until navigation replaces the window, so tests look windows up again after each
// step.
class AccountWindowsTest : public vgtest::GameFixture<> {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Must be up before the game starts, because the start-up may already send requests to it.
        service = std::make_unique<vgtest::InProcessService>(_dir);
        ASSERT_TRUE(service->started);
        Start(rt, "");
        // The managers appear during start-up, hence the null checks. Waiting for idle navigation
        // as well keeps a test from opening a window into a running transition.
        ASSERT_TRUE(StepUntil(rt, 600, [] {
            ApplicationManager* app = ApplicationManager::Instance();
            NavigationManager* nav = NavigationManager::Instance();
            return app && app->StartupFinished() && nav && !nav->IsNavigating();
        }));
        // Set only now, since the instance exists only once the game has started. With no settling
        // time the tests do not wait out these pauses.
        AccountManager::Instance()->signUpSettleSeconds = 0;
        AccountManager::Instance()->signInSettleSeconds = 0;
    }
    void TearDown() override {
        // The game stops first, so nothing in it still talks to the service when that is dropped.
        Stop(rt);
        service.reset();
        GameFixture::TearDown();
    }

    // The one live object of type T once navigation has settled; null when none came.
    template <class T>
    T* Opened() {
        T* found = nullptr;
        vgtest::WaitFor(rt, kStep, [&] {
            NavigationManager* nav = NavigationManager::Instance();
            // Looked up again on each try, so a window that navigation closes in the meantime is
            // not the one returned.
            found = rt.FindObjectOfType<T>();
            return found && nav && !nav->IsNavigating();
        });
        return found;
    }
    // The caller's condition has to name everything that must be gone, usually the window together
    // with idle navigation.
    bool Closed(const std::function<bool()>& gone) { return vgtest::WaitFor(rt, kStep, gone); }
    // A failed ASSERT leaves this helper only, not the test calling it. A null widget is thus
    // recorded as a failure and no tap is sent.
    void TapOn(engine::Component* widget) {
        ASSERT_NE(widget, nullptr);
        // As a player would: once the loading window's fade no longer blocks touches.
        ASSERT_TRUE(vgtest::WaitFor(rt, kStep, [&] { return !LoadingShown(); }));
        // The tap goes to a place on the screen and not to the widget's handler, so the widget has
        // to be visible and reachable there.
        Tap(rt, ScreenCentre(*widget));
    }
    // Text goes to whichever field has the focus, so the tap and the focus check come first. Tests
    // that fill a field a second time empty it with SetText beforehand.
    void Type(engine::InputField* field, const std::string& text) {
        TapOn(field);
        ASSERT_TRUE(field->IsFocused());
        engine::InputField::SendTextToFocused(text);
        // One frame lets the window react to the new text before the test looks at it, for example
        // by hiding an error.
        rt.Step(kStep);
    }
    // Goes through navigation instead of the title's Log in button, so it also works with a
    // session, when that button is hidden.
    LoginWindowController* OpenLogin() {
        NavigationManager::Instance()->NavigateToNextView(std::make_shared<LoginWindowIntent>(), true, false);
        return Opened<LoginWindowController>();
    }
    // Also false while no loading window exists, so waiting for it to go cannot hang on a missing
    // one.
    bool LoadingShown() {
        LoadingWindowController* loading = LoadingWindowController::Instance();
        return loading && loading->Blocking();
    }
    // Requests to the account service (the game backend's "/api" fetches that follow a new
    // session are not the windows' doing).
    size_t AccountRequests() {
        // Only a path that begins with "/api/" is left out: "/v1/identity/email/sign-up" counts,
        // "/api/user/v1/eventBoard" does not. The total runs from the last ClearRequests.
        size_t n = 0;
        for (const auto& r : service->Server().Requests())
            if (r.path.rfind("/api/", 0) != 0) ++n;
        return n;
    }
    // Signs the device's anonymous account up with an e-mail through the login and sign-up windows;
    // the "Account created!" pop-up that follows, or null.
    GenericModalController* SignUpToTheConfirmation(const std::string& email) {
        // Any step that does not come about ends in null, so callers check the result before they
        // go on.
        bool authenticated = false;
        AccountManager::Instance()->Authenticate([&](const std::string&) { authenticated = true; });
        if (!UntilIdle([&] { return authenticated; })) return nullptr;
        // The sign-up mission's configuration comes with the session.
        if (!UntilIdle([] {
                auto* control = MissionControl::Instance();
                return control && control->SignUpMissionController() && control->SignUpMissionController()->Config();
            }))
            return nullptr;
        LoginWindowController* login = OpenLogin();
        if (!login) return nullptr;
        // The sign-up window takes the place of the login window, so login must not be used after
        // this tap.
        TapOn(login->_signupButton.Get());
        SignupWindowController* signup = Opened<SignupWindowController>();
        if (!signup) return nullptr;
        Type(signup->_emailInput.Get(), email);
        Type(signup->_passwordInput.Get(), "secret1");
        Type(signup->_confirmPasswordInput.Get(), "secret1");
        TapOn(signup->_sendRecoverButton.Get());
        GenericModalController* sent = Opened<GenericModalController>();
        // An error would come in the same kind of pop-up, so the title decides whether the sign-up
        // worked.
        return sent && sent->_title->text == "Account created!" ? sent : nullptr;
    }
    // The pop-up on screen once navigation settles with one whose title is `title`; null when none came.
    GenericModalController* ModalTitled(const std::string& title) {
        // Opened is not enough when one pop-up follows another of the same class, as it could
        // return the one just leaving. Here the title has to match too.
        GenericModalController* found = nullptr;
        UntilIdle([&] {
            found = rt.FindObjectOfType<GenericModalController>();
            return found && found->_title->text == title && !NavigationManager::Instance()->IsNavigating();
        });
        // Checked once more because the wait may have run out with a different pop-up in found.
        return found && found->_title->text == title ? found : nullptr;
    }
    // Serves both to inject faults into the redemption and to count its requests.
    static constexpr const char* RedeemPath = "/api/mission/v1.1/redeem";

    // Whatever the service needs to answer.
    bool UntilIdle(const std::function<bool()>& done) { return vgtest::WaitFor(rt, kStep, done); }

    engine::Runtime rt;
    std::unique_ptr<vgtest::InProcessService> service;
};

TEST_F(AccountWindowsTest, LoginChecksItsFieldsBeforeAskingTheService) {
    // A device without an account: the title screen's Log in button opens the login window.
    GameStartSceneController* title = nullptr;
    // An active button shows that the title found no session, which is the starting point this
    // test needs.
    ASSERT_TRUE(UntilIdle([&] {
        title = rt.FindObjectOfType<GameStartSceneController>();
        return title && title->_loginButton->GetEntity().ActiveInHierarchy() &&
               !NavigationManager::Instance()->IsNavigating();
    })) << "no title screen with its Log in button";
    TapOn(title->_loginButton.Get());
    LoginWindowController* login = Opened<LoginWindowController>();
    ASSERT_NE(login, nullptr);
    EXPECT_FALSE(login->_emailError.IsShown());
    // The fields are checked one after the other: with both empty only the e-mail complains, and
    // the password's turn comes once an e-mail is there.
    TapOn(login->_signinButton.Get());
    EXPECT_TRUE(login->_emailError.IsShown()) << "both empty: the e-mail error alone";
    EXPECT_FALSE(login->_passwordError.IsShown());
    EXPECT_EQ(login->_emailError.text->text, "Please type your e-mail.");
    Type(login->_emailInput.Get(), "Kid@Example.com");
    EXPECT_FALSE(login->_emailError.IsShown()) << "typing hides the field's error";
    TapOn(login->_signinButton.Get());
    EXPECT_TRUE(login->_passwordError.IsShown());
    // The checks happen in the window alone, so neither of the two tries reached the account
    // service.
    EXPECT_EQ(AccountRequests(), 0u);
}

TEST_F(AccountWindowsTest, SigningInOverAnAnonymousAccountAsksFirstAndCancelSignsNothingIn) {
    bool authenticated = false;
    AccountManager::Instance()->Authenticate([&](const std::string&) { authenticated = true; });
    ASSERT_TRUE(UntilIdle([&] { return authenticated; }));
    // Drops the requests that creating the anonymous account made, so the final count of 0 speaks
    // for the login window only.
    service->Server().ClearRequests();

    LoginWindowController* login = OpenLogin();
    ASSERT_NE(login, nullptr);
    Type(login->_emailInput.Get(), "kid@example.com");
    Type(login->_passwordInput.Get(), "secret1");
    TapOn(login->_signinButton.Get());
    GenericModalController* confirm = Opened<GenericModalController>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->_title->text, "Change account?");
    // The second button is the cancelling one. Afterwards the pop-up is gone, but the login window
    // is still open for another try.
    TapOn(confirm->_secondButton.Get());
    ASSERT_TRUE(Closed([&] { return !rt.FindObjectOfType<GenericModalController>(); }));
    EXPECT_NE(rt.FindObjectOfType<LoginWindowController>(), nullptr);
    EXPECT_EQ(AccountRequests(), 0u);
}

TEST_F(AccountWindowsTest, SignUpLinksTheEmailAndAnnouncesTheReward) {
    // The anonymous account has to exist first, because sign-up links the e-mail to it. The
    // service still counting one account at the end depends on this.
    bool authenticated = false;
    AccountManager::Instance()->Authenticate([&](const std::string&) { authenticated = true; });
    ASSERT_TRUE(UntilIdle([&] { return authenticated; }));

    LoginWindowController* login = OpenLogin();
    ASSERT_NE(login, nullptr);
    TapOn(login->_signupButton.Get());
    SignupWindowController* signup = Opened<SignupWindowController>();
    ASSERT_NE(signup, nullptr);
    EXPECT_EQ(rt.FindObjectOfType<LoginWindowController>(), nullptr) << "sign-up replaces the login window";
    EXPECT_FALSE(signup->_message->text.empty());

    Type(signup->_emailInput.Get(), "New.Kid@Example.com");
    Type(signup->_passwordInput.Get(), "secret1");
    // Differs from the password on purpose: the window must catch it itself, and the request list
    // below stays empty.
    Type(signup->_confirmPasswordInput.Get(), "secret2");
    TapOn(signup->_sendRecoverButton.Get());
    EXPECT_TRUE(signup->_confirmPasswordError.IsShown());
    EXPECT_TRUE(service->Server().RequestsFor("/v1/identity/email/sign-up").empty());
    // Without emptying the field the new text would be added to the wrong one and the two would
    // still differ.
    signup->_confirmPasswordInput->SetText("");
    Type(signup->_confirmPasswordInput.Get(), "secret1");
    EXPECT_TRUE(signup->_confirmPasswordError.IsShown()) << "the confirmation error stays until the next try";

    // The sign-up mission's configuration names the reward; it comes with the session.
    ASSERT_TRUE(UntilIdle([] {
        auto* control = MissionControl::Instance();
        return control && control->SignUpMissionController() && control->SignUpMissionController()->Config();
    }));
    TapOn(signup->_sendRecoverButton.Get());
    // Read right after the tap, before waiting for anything, so the window has to be up from the
    // moment the request starts.
    EXPECT_TRUE(LoadingShown()) << "the loading window covers the service's answer";
    GenericModalController* sent = Opened<GenericModalController>();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->_title->text, "Account created!");
    EXPECT_TRUE(UntilIdle([&] { return !LoadingShown(); }));
    EXPECT_TRUE(AccountManager::IsEmailLoggedIn());
    EXPECT_EQ(AccountManager::UserEmail(), "new.kid@example.com") << "sent in lower case";
    EXPECT_EQ(service->Accounts(), 1) << "linked to the device's account";

    TapOn(sent->_firstButton.Get());
    // The confirmation and the reward are the same class of pop-up, so the wait goes by the title
    // and not by the type.
    ASSERT_TRUE(UntilIdle([&] {
        auto* modal = rt.FindObjectOfType<GenericModalController>();
        return modal && modal->_title->text == "A gift for you!" &&
               !NavigationManager::Instance()->IsNavigating();
    }));
    GenericModalController* reward = rt.FindObjectOfType<GenericModalController>();
    // The sign-up mission's coins, as the service's catalogue configures them and granted them.
    EXPECT_EQ(reward->_text->text, "You earned 200 blucks for creating your account.");
    // The 150 coins each account starts with plus the gift of 200, read from the service and not
    // from the game's cache.
    EXPECT_EQ(service->CoinsOfTheOnlyAccount(), 150 + 200);
    // Linking an e-mail keeps the account: its missions' state stays.
    MissionControl::SetHasOpenedStoreOnceEver(true);
    // The flag set just above is a marker: if collecting the reward wiped the missions' state as a
    // change of account does, it would be false again.
    TapOn(reward->_firstButton.Get());
    EXPECT_TRUE(MissionControl::HasOpenedStoreOnceEver()) << "collecting the sign-up reward forgot the missions";
    // Collecting must close the sign-up window beneath the pop-up as well, and leave navigation
    // idle.
    ASSERT_TRUE(Closed([&] {
        return !rt.FindObjectOfType<GenericModalController>() &&
               !rt.FindObjectOfType<SignupWindowController>() &&
               !NavigationManager::Instance()->IsNavigating();
    }));
}

// The redemption starts with the sign-up, so with this delay it is still running when the player
// dismisses the confirmation.
TEST_F(AccountWindowsTest, TheRewardPopupWaitsForTheGiftAndPromisesNoCoinsItDidNotGet) {
    // The service is slow to grant the gift: the loading window covers the wait, then the coins.
    service->Server().AddFault(RedeemPath, {.delay = std::chrono::milliseconds(1500)});
    GenericModalController* sent = SignUpToTheConfirmation("slow@example.com");
    ASSERT_NE(sent, nullptr);
    // The sign-up's own loading window has to go first; otherwise the check after the tap could
    // pass on a leftover of it.
    ASSERT_TRUE(UntilIdle([&] { return !LoadingShown(); }));
    TapOn(sent->_firstButton.Get());
    EXPECT_TRUE(LoadingShown()) << "nothing covered the wait for the gift";
    GenericModalController* reward = ModalTitled("A gift for you!");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->_text->text, "You earned 200 blucks for creating your account.");
    // Once the reward shows, the cover must be gone, or the player could not press its button.
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(service->CoinsOfTheOnlyAccount(), 150 + 200);
}

TEST_F(AccountWindowsTest, AGiftTheServiceFailedToGrantIsNotAnnouncedAndComesWithTheRetry) {
    // Only the first redemption meets this failure; the retry further down is answered normally.
    service->Server().AddFault(RedeemPath, {.status = 500});
    GenericModalController* sent = SignUpToTheConfirmation("unlucky@example.com");
    ASSERT_NE(sent, nullptr);
    // Tapping before the failure is known would test the wait for a pending gift instead of a
    // failed one.
    ASSERT_TRUE(UntilIdle([&] {
        auto* control = MissionControl::Instance();
        return control->SignUpMissionController()->FailedAttempts() == 1;
    }));
    // Still the starting balance, so the failed redemption granted nothing.
    EXPECT_EQ(service->CoinsOfTheOnlyAccount(), 150);
    TapOn(sent->_firstButton.Get());
    // No pop-up promises coins that were not granted: the windows close.
    ASSERT_TRUE(Closed([&] {
        return !rt.FindObjectOfType<GenericModalController>() && !rt.FindObjectOfType<SignupWindowController>() &&
               !NavigationManager::Instance()->IsNavigating();
    })) << "a pop-up stayed (the gift announced although the service refused it?)";
    EXPECT_TRUE(AccountManager::IsEmailLoggedIn());
    // The redemption is asked again a little later, and then the coins arrive.
    EXPECT_TRUE(UntilIdle([&] { return service->CoinsOfTheOnlyAccount() == 150 + 200; }));
    // Exactly two requests, the failed one and its retry: more would mean repeated asking, fewer
    // that the coins came some other way.
    const auto redeems = service->Server().RequestsFor(RedeemPath);
    ASSERT_EQ(redeems.size(), 2u);
    EXPECT_NE(redeems[0].body.find("SIGN_UP"), std::string::npos);
}

TEST_F(AccountWindowsTest, AWrongPasswordIsShownBesideThePasswordField) {
    // The account to sign in to, made on "another device".
    bool made = false;
    // Both outcomes end the wait. Should the sign-up fail, the sign-in with the right password
    // below fails in turn and shows it.
    AccountManager::Instance()->SignUp([&] { made = true; }, [&](const std::string&) { made = true; },
                                       "owner@example.com", "rightpass");
    ASSERT_TRUE(UntilIdle([&] { return made; }));
    // Leaves the device without a stored account, so signing in skips the question about changing
    // accounts.
    AccountManager::Instance()->SignOut();

    LoginWindowController* login = OpenLogin();
    ASSERT_NE(login, nullptr);
    Type(login->_emailInput.Get(), "owner@example.com");
    Type(login->_passwordInput.Get(), "wrongpass");
    TapOn(login->_signinButton.Get());
    EXPECT_FALSE(login->IsAnonSync()) << "no stored account: straight to the service";
    ASSERT_TRUE(UntilIdle([&] { return login->_passwordError.IsShown(); }));
    EXPECT_NE(login->_passwordError.text->text.find("password"), std::string::npos);
    // The loading window has to go after a refusal too, or the player could not correct the
    // password.
    EXPECT_TRUE(UntilIdle([&] { return !LoadingShown(); }));

    login->_passwordInput->SetText("");
    Type(login->_passwordInput.Get(), "rightpass");
    // What the account left behind had: its missions' state and its star-hunt attempts.
    MissionControl::SetHasOpenedStoreOnceEver(true);
    auto* events = EventsControl::Instance();
    ASSERT_NE(events, nullptr);
    // The events may have been fetched before, so the test compares with this count and does not
    // expect a fixed number.
    const int fetchesBefore = static_cast<int>(service->Server().RequestsFor("/api/user/v1/eventBoard").size());
    TapOn(login->_signinButton.Get());
    GenericModalController* welcome = Opened<GenericModalController>();
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->_title->text, "Welcome back!");
    EXPECT_TRUE(AccountManager::IsEmailLoggedIn());
    EXPECT_FALSE(AccountManager::Instance()->UserToken().empty());
    // The counterpart of linking an e-mail, which keeps this state: here a different account takes
    // over, so the flag set before the sign-in must be gone.
    EXPECT_FALSE(MissionControl::HasOpenedStoreOnceEver()) << "the missions of the account left behind stayed";
    // Back to the first screen: the new account's events are asked for.
    TapOn(welcome->_firstButton.Get());
    EXPECT_TRUE(UntilIdle([&] {
        return static_cast<int>(service->Server().RequestsFor("/api/user/v1/eventBoard").size()) > fetchesBefore;
    })) << "the events were not fetched again";
}

TEST_F(AccountWindowsTest, TheRecoveryWindowSendsTheRequest) {
    LoginWindowController* login = OpenLogin();
    ASSERT_NE(login, nullptr);
    TapOn(login->_recoverPasswordButton.Get());
    RecoverPasswordWindowController* recover = Opened<RecoverPasswordWindowController>();
    ASSERT_NE(recover, nullptr);
    Type(recover->_emailInput.Get(), "Kid@Example.com");
    TapOn(recover->_sendRecoverButton.Get());
    // The window stays open and reports success in its own text, so there is no pop-up to wait
    // for.
    ASSERT_TRUE(
        UntilIdle([&] { return recover->_infoText->text == "Done! Check your e-mail for the link."; }));
    // One tap, one request; a second one would ask for the reset twice.
    EXPECT_EQ(service->Server().RequestsFor("/v1/identity/email/reset-password").size(), 1u);
    EXPECT_FALSE(recover->_emailError.IsShown());
    EXPECT_TRUE(UntilIdle([&] { return !LoadingShown(); }));

    // With the service gone the player reads why.
    service->service->Stop();
    recover->_emailInput->SetText("");
    Type(recover->_emailInput.Get(), "kid@example.com");
    TapOn(recover->_sendRecoverButton.Get());
    ASSERT_TRUE(UntilIdle([&] { return recover->_emailError.IsShown(); }));
    // The failure appears at the e-mail field with the client's own text, since no answer came
    // that could have supplied one.
    EXPECT_EQ(recover->_emailError.text->text, VelkoClient::ConnectionFailedText);
    // A request that never reached the service must still take the loading window down.
    EXPECT_TRUE(UntilIdle([&] { return !LoadingShown(); }));
}

TEST_F(AccountWindowsTest, WithASessionTheTitleHidesLogInAndPlayAsksTheAccountServiceNothing) {
    bool authenticated = false;
    AccountManager::Instance()->Authenticate([&](const std::string&) { authenticated = true; });
    ASSERT_TRUE(UntilIdle([&] { return authenticated; }));
    // Another sign-in message makes the title look at the session again: the button goes.
    MessageBroadcaster::Instance().BroadcastMessage(UserLoggedInMessage{});
    GameStartSceneController* title = nullptr;
    // Waits for the button to be inactive, not for a missing title: the screen stays and only the
    // button goes.
    ASSERT_TRUE(UntilIdle([&] {
        title = rt.FindObjectOfType<GameStartSceneController>();
        return title && !title->_loginButton->GetEntity().ActiveInHierarchy() &&
               !NavigationManager::Instance()->IsNavigating();
    })) << "the Log in button stayed with a session";
    // Taken after the session is in place, so the sign-in's own requests are part of the baseline
    // and only those caused by Play would add to it.
    const size_t asked = AccountRequests();
    TapOn(title->_playGameButton.Get());
    // Reaching the world selection first matters: a request sent on the way there would otherwise
    // be missed by the comparison.
    ASSERT_TRUE(UntilIdle([] {
        auto* nav = NavigationManager::Instance();
        return nav->GetCurrentSceneName() == "VoxelPlayerWorldSelector" && !nav->IsNavigating();
    })) << "Play did not open the world selection";
    EXPECT_EQ(AccountRequests(), asked) << "Play asked the account service with a session in hand";
}

}  // namespace

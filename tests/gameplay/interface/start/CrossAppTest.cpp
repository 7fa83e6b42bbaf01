// The title screen's way back to our hub app and its cross-promotion banner: when each stands,
// what a tap opens, and the banner's fading states.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/interface/start/BackToAppButtonController.h"
#include "gameplay/interface/start/CrossAppBannerCanvasGroupController.h"
#include "gameplay/interface/start/CrossAppVideoBannerController.h"
#include "services/deeplinks/ExternalAppOpener.h"
#include "services/deeplinks/UrlSchemeManager.h"
#include "tests/services/ServicesFixture.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/OpenAppChangeMessage.h"

namespace {

using vg::OpenFromApps;

// Taps are checked through the file of opened links: each opening leaves one line there, which
// Lines reads back, so the number of lines is the number of openings. The app that opened the game
// is state of the whole process and is reset on both sides of every test.
class CrossApp : public vg::testing::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        vg::UrlSchemeManager::ResetForTests();
        // Lists both packages as installed, separated by a comma, so the tests for either app can
        // get as far as opening it.
        engine::Settings::SetString(vg::ExternalAppOpenerPluginDesktop::InstalledAppsKey,
                                    "com.orvane.tavimo,com.orvane.veskara");
    }
    void TearDown() override {
        // Otherwise an origin set by one test, such as the veskara link below, would still stand
        // for the next test in the same process.
        vg::UrlSchemeManager::ResetForTests();
        DataFolderTest::TearDown();
    }
    void Frames(int n = 2) {
        for (int i = 0; i < n; ++i) rt.Step(1 / 60.f);
    }
    // The button is a child of the entity that carries the controller, so hiding the button leaves
    // the controller's entity active and able to react to the next origin. The frames at the end
    // let the controller settle on the current origin before a test looks at the button.
    vg::BackToAppButtonController* BackButton() {
        engine::Entity* holder = engine::Entity::Create("BackToApp");
        engine::Entity* button = engine::Entity::Create("BackToAppButton", holder);
        button->SetActive(false);
        auto* controller = holder->AddComponent<vg::BackToAppButtonController>();
        controller->_backButton = button->AddComponent<engine::Button>();
        Frames();
        return controller;
    }
    engine::Runtime rt;
};

TEST_F(CrossApp, TheBackButtonStandsOnlyForTheHubAndFollowsEveryOriginChange) {
    auto* back = BackButton();
    engine::Entity& button = back->_backButton->GetEntity();
    EXPECT_FALSE(button.ActiveSelf()) << "no app opened the game";
    // The hub comes up three times with other origins in between. This checks that the button
    // returns, and it also prepares the tap below: a tap handler added anew at each return would
    // open the hub three times. The last row is the hub, so the button is showing when it is
    // pressed.
    const struct {
        OpenFromApps app;
        bool shown;
    } cases[] = {
        {OpenFromApps::tavimo, true}, {OpenFromApps::noApp, false},  {OpenFromApps::tavimo, true},
        {OpenFromApps::veskara, false}, {OpenFromApps::TZORB, false}, {OpenFromApps::tavimo, true},
    };
    for (const auto& c : cases) {
        vg::MessageBroadcaster::Instance().BroadcastMessage(vg::OpenAppChangeMessage(c.app));
        Frames();
        EXPECT_EQ(button.ActiveSelf(), c.shown) << static_cast<int>(c.app);
    }
    // However often the origin changed, one tap opens the hub once, with the link back home.
    back->_backButton->Press();
    const auto opened = Lines(vg::OpenedUrls::FileName);
    // An ASSERT, because the lines after it read the first entry and there is none when nothing
    // was opened.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["package"], vg::BackToAppButtonController::TavimoPackage);
    EXPECT_EQ(opened[0]["extras"]["FROM_APP"], "tavimo://home?trigger=fromApp&app=brimvale");
}

TEST_F(CrossApp, TheBackButtonOpensNothingForAnotherOrigin) {
    // Has to run before the controller is made, since that is when it takes over the origin.
    vg::UrlSchemeManager::ResolveUrlSchemeQueryParameters("brimvale://home?aap=veskara");
    auto* back = BackButton();
    EXPECT_EQ(back->App(), OpenFromApps::veskara) << "the origin of the process at creation";
    // Called directly because the button is hidden for this origin. The method has to refuse on
    // its own and not rely on nobody being able to tap.
    back->backToApp();
    EXPECT_TRUE(Lines(vg::OpenedUrls::FileName).empty());
}

TEST_F(CrossApp, ABannerSetUpForAnUnknownAppKeepsNoneAndItsTapOpensNothing) {
    engine::Entity* entity = engine::Entity::Create("Banner");
    auto* title = engine::Entity::Create("AppName", entity)->AddComponent<engine::Text>();
    auto* button = entity->AddComponent<engine::Button>();
    auto* banner = entity->AddComponent<vg::CrossAppVideoBannerController>();
    banner->_title = title;
    banner->_crossAppHighlightButton = button;
    banner->_crossAppConfigs = vg::CrossAppPromotion::Configs();
    Frames();
    banner->Setup("Veskara");  // ids are matched exactly
    Frames();
    EXPECT_EQ(banner->Chosen(), nullptr);
    EXPECT_EQ(title->text, "");
    // The button can still be pressed although no app was chosen, so the tap has to cope with
    // Chosen() being null.
    button->Press();
    EXPECT_TRUE(Lines(vg::OpenedUrls::FileName).empty());

    // Sets up the same banner a second time. A failed choice must not stick, and the two setups
    // together must still give one opening for one tap.
    banner->Setup("veskara");
    Frames();
    EXPECT_EQ(title->text, "Veskara");
    button->Press();
    const auto opened = Lines(vg::OpenedUrls::FileName);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["package"], "com.orvane.veskara");
    EXPECT_EQ(opened[0]["extras"]["FROM_APP"], "veskara://home");
}

TEST_F(CrossApp, TheBannersFadeStatesTakeOnlyTheirAllowedMovesAndAFadeInFinishesTheRestOfItsTime) {
    using S = vg::VideoBannerCanvasState;
    engine::Entity* holder = engine::Entity::Create("BannerHolder");
    auto* group = holder->AddComponent<engine::CanvasGroup>();
    auto* banner = engine::Entity::Create("BannerStates")->AddComponent<vg::CrossAppBannerCanvasGroupController>();
    banner->_canvasGroup = group;
    // The controller lives on an entity outside the holder, so switching the holder off does not
    // switch off the controller that has to bring it back.
    banner->_canvasGroupHolder = holder;
    banner->Setup();
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(holder->ActiveSelf());

    // Every move from every state: only the allowed ones are taken.
    const S all[] = {S::Disabled, S::FadeIn, S::Enabled, S::FadeOut};
    // Rows are the state being left and columns the state asked for, both in the order of `all`.
    // For example allowed[1][3] is FadeIn to FadeOut, which is taken, and allowed[1][0] is FadeIn
    // to Disabled, which is refused. The diagonal is false throughout: asking for the current
    // state is refused as well.
    const bool allowed[4][4] = {
        {false, true, false, false},  // from Disabled
        {false, false, true, true},   // from FadeIn
        {false, false, false, true},  // from Enabled
        {true, true, false, false},   // from FadeOut
    };
    for (int from = 0; from < 4; ++from)
        for (int to = 0; to < 4; ++to) {
            // Puts the banner into the starting state without the check that ChangeState makes. It
            // has to happen for every pair, because an accepted move has left the state of the
            // pair before.
            banner->UpdateUiAccordingToState(all[from]);
            EXPECT_EQ(banner->ChangeState(all[to]), allowed[from][to]) << from << " to " << to;
            EXPECT_EQ(banner->CurrentState(), allowed[from][to] ? all[to] : all[from]) << from << " to " << to;
        }

    // From hidden, a fade in shows the holder and reaches full alpha in the fade time.
    banner->Setup();
    ASSERT_TRUE(banner->ChangeState(S::FadeIn));
    EXPECT_TRUE(holder->ActiveSelf());
    // One step of 0.1 s must end part way. The three steps below bring the total to 0.4 s, by
    // which the fade has to be complete.
    rt.Step(0.1f);
    EXPECT_GT(group->alpha, 0);
    EXPECT_LT(group->alpha, 1);
    for (int i = 0; i < 3; ++i) rt.Step(0.1f);
    EXPECT_EQ(group->alpha, 1);
    // Half shown already: the fade in takes half the time, and a hide stops it at once.
    group->alpha = 0.5f;
    banner->UpdateUiAccordingToState(S::FadeIn);
    // Two steps make 0.12 s, which has to be enough for the missing half of the alpha.
    rt.Step(0.06f);
    rt.Step(0.06f);
    EXPECT_EQ(group->alpha, 1);
    group->alpha = 0.5f;
    banner->UpdateUiAccordingToState(S::FadeIn);
    // The hide takes two moves because the table above has none from FadeIn straight to Disabled.
    ASSERT_TRUE(banner->ChangeState(S::FadeOut));
    banner->ChangeState(S::Disabled);
    // Longer than the 0.12 s that was enough for the same fade before, so a fade still running
    // would have lifted the alpha off 0 by now.
    rt.Step(0.2f);
    EXPECT_EQ(group->alpha, 0) << "a stopped fade still moved the alpha";
    EXPECT_FALSE(holder->ActiveSelf());
}

}  // namespace

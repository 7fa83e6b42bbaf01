// Backend errors on the bus become a banner or the not-enough-coins pop-up.

#include "app/navigation/intents/InsufficientBalancePopupIntent.h"
#include "app/navigation/testviews/TestSceneIntent.h"
#include "app/windows/ErrorHandlerController.h"
#include "app/windows/GenericModalController.h"
#include "app/windows/ShellTexts.h"
#include "tests/app/navigation/NavigationFixture.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg::testing {
namespace {

// A stand-in for the store's pop-up, which is not the shell's.
struct BalancePopup : TypedWindowController<InsufficientBalancePopupIntent> {
    WindowId Id() const override { return WindowId::InsufficientBalancePopup; }
};

// Sets up a handler with its banner, a pop-up template and a scene to open windows on. Tests then
// broadcast errors or call the handler and look at the banner, the window stack and the focused
// view.
class ErrorHandlerTest : public NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        // The lookup returns the key in angle brackets, so an expected text shows both which key
        // was used and that it went through the lookup. It is global and is cleared again in
        // TearDown.
        ShellTexts::Installed() = [](const std::string& key) { return "<" + key + ">"; };
        engine::Entity* root = engine::Entity::Create("ErrorHandler");
        engine::Entity* banner = engine::Entity::Create("Banner", root);
        // Inactive from the start, so finding it active later proves that an error switched it on.
        banner->SetActive(false);
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddLayer("Base").AddState("Show Error",
                                              std::make_shared<engine::AnimationClip>("show", 3));
        bannerAnimator = banner->AddComponent<engine::Animator>();
        bannerAnimator->controller = controller;
        simple = banner->AddComponent<SimpleErrorController>();
        simple->_message = banner->AddComponent<engine::Text>();
        handler = root->AddComponent<ErrorHandlerController>();
        handler->_simpleErrorController = simple;
        // The name given here must equal the asset name in the row below, and the row's id must
        // equal the one the intent asks for; together they lead from intent to pop-up.
        rt.RegisterTemplate("BalancePopup", [](engine::Entity& e) { e.AddComponent<BalancePopup>(); });
        WindowData row;
        row._id = WindowId::InsufficientBalancePopup;
        row._windowTemplate._assetName = "BalancePopup";
        windows->_windowTemplateReferences.push_back(row);
        // Windows belong to the scene on top of the stack, so one has to be there before an error
        // can open a pop-up.
        nav->NavigateToNextView(std::make_shared<TestSceneIntent>(), true, false);
        Settle();
    }
    void TearDown() override {
        ShellTexts::Installed() = {};
        NavigationFixture::TearDown();
    }
    // Lists the top scene's windows from the oldest to the newest. The scene stack must not be
    // empty, as back() is taken unchecked.
    std::vector<WindowId> Windows() const {
        std::vector<WindowId> ids;
        for (auto& w : nav->SceneStack().back()->WindowNavigationIntents()) ids.push_back(w->Id());
        return ids;
    }

    engine::Animator* bannerAnimator = nullptr;
    SimpleErrorController* simple = nullptr;
    ErrorHandlerController* handler = nullptr;
};

TEST_F(ErrorHandlerTest, ConnectionErrorsShowOneBannerThatStartsAgain) {
    MessageBroadcaster::Instance().BroadcastMessage(BrimbleCloudsConnectionError{});
    Frame();
    EXPECT_TRUE(simple->GetEntity().ActiveSelf());
    EXPECT_EQ(simple->_message->text, "<ConnectionPopupDescriptionKey>");
    // Sixty frames are 1 s of the 3 s clip, so the normalized time is about 0.33.
    Frames(60);
    float shown = bannerAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_GT(shown, 0.2f);
    MessageBroadcaster::Instance().BroadcastMessage(BrimbleCloudsConnectionError{});
    Frame();
    // One frame after a restart is about 0.006 of the clip; a banner that simply played on would
    // be past 0.33.
    EXPECT_LT(bannerAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.05f) << "restarted";
    // Another kind of error reuses the same banner and only changes its text.
    MessageBroadcaster::Instance().BroadcastMessage(BrimbleCloudsOfferNotFoundError{});
    Frame();
    EXPECT_EQ(simple->_message->text, "<ErrorPopupDescriptionKey>");
    simple->DisableItSelf();
    EXPECT_FALSE(simple->GetEntity().ActiveSelf());
    EXPECT_EQ(windows->OpenWindowCount(), 0u);
}

TEST_F(ErrorHandlerTest, EachRefusedPurchaseOpensItsPopup) {
    MessageBroadcaster::Instance().BroadcastMessage(BrimbleCloudsInsufficientBalanceError(40, 150));
    // Sent before any frame has run, with another price, so two refusals in a row must each keep
    // their own pop-up and amounts.
    MessageBroadcaster::Instance().BroadcastMessage(BrimbleCloudsInsufficientBalanceError(40, 90));
    // Settled twice so that the second pop-up can follow once the first is open.
    Settle();
    Settle();
    ASSERT_EQ(Windows(), (std::vector<WindowId>(2, WindowId::InsufficientBalancePopup)));
    auto first = std::dynamic_pointer_cast<InsufficientBalancePopupIntent>(
        nav->SceneStack().back()->WindowNavigationIntents().front());
    EXPECT_EQ(first->Balance, 40);
    EXPECT_EQ(first->RequiredAmount, 150);
    EXPECT_EQ(windows->OpenWindowCount(), 2u);
}

TEST_F(ErrorHandlerTest, ErrorPopupIsTheGenericModal) {
    int clicked = 0;
    handler->ShowErrorPopup("Try later", [&] { ++clicked; });
    Settle();
    // The cast gives null when nothing or another kind of window has the focus, and the assertion
    // then stops the test before the pointer is used.
    auto* popup = dynamic_cast<GenericModalController*>(windows->GetFocusedView());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_title->text, "<ErrorPopupTitleKey>");
    // The message is shown as given, without brackets, while the title and the button text are
    // looked up by key.
    EXPECT_EQ(popup->_text->text, "Try later");
    EXPECT_EQ(popup->_firstButtonText->text, "<OkKey>");
    EXPECT_TRUE(popup->HasIcon());
    EXPECT_FALSE(popup->HasSecondButton());
    popup->_firstButton->Press();
    EXPECT_EQ(clicked, 1);
}

TEST_F(ErrorHandlerTest, UnsubscribesWhenDestroyed) {
    // The broadcaster is shared by the whole process, so the count is compared with its earlier
    // value and not with a fixed number. The handler accounts for one subscriber although it
    // reacts to several kinds of error.
    size_t before = MessageBroadcaster::Instance().SubscriberCount();
    rt.Destroy(&handler->GetEntity());
    Frame();
    EXPECT_EQ(MessageBroadcaster::Instance().SubscriberCount(), before - 1);
}

}  // namespace
}  // namespace vg::testing

// The message pop-up: what each intent fills in, and what each button does.

#include "app/navigation/testviews/TestSceneIntent.h"
#include "app/windows/GenericModalController.h"
#include "scenes/ShellIcons.h"
#include "tests/app/navigation/NavigationFixture.h"

namespace vg::testing {
namespace {

using Alert = AlertIcon::AlertType;

// Drives the generic message pop-up through the real navigation manager and checks the
// controller's widgets. SetUp opens a scene for the pop-up to lie on and puts a recording hook in
// place of the sound player. Show then sends an intent through navigation and hands back the
// focused controller, whose buttons the tests press directly. A press only starts work, so each
// test settles the navigation before it looks at the window stack. The sound hook is static and
// captures the fixture, so TearDown empties it before the fixture goes away.
class GenericModalTest : public NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        UiSound::Installed() = [this](const std::string& id, bool loop, float pitch) {
            sounds.push_back(id);
            EXPECT_FALSE(loop);
            EXPECT_FLOAT_EQ(pitch, 1);
        };
        nav->NavigateToNextView(std::make_shared<TestSceneIntent>(), true, false);
        Settle();
    }
    void TearDown() override {
        UiSound::Installed() = {};
        NavigationFixture::TearDown();
    }
    // Yields null when the focused view is some other window, so a caller that may not have got
    // its pop-up should assert on the result before using it.
    GenericModalController* Show(std::shared_ptr<GenericModalIntent> intent) {
        nav->NavigateToNextView(std::move(intent), true, false);
        Settle();
        return dynamic_cast<GenericModalController*>(windows->GetFocusedView());
    }
    static bool Shown(const engine::Ref<engine::Button>& button) { return button->GetEntity().ActiveSelf(); }
    static std::string Label(const engine::Ref<engine::Text>& text) { return text->text; }

    // Ids in the order they were played, for the whole test: opening several pop-ups adds to the
    // same list.
    std::vector<std::string> sounds;
};

TEST_F(GenericModalTest, FillsWhatTheIntentGives) {
    int first = 0, second = 0, close = 0;
    auto custom = ShellIcons::Icon(Alert::GIFT);
    // The four flags say which optional parts must be visible. The sprite is compared only when
    // icon is true and the type is not ERROR, because an ERROR picture has to be looked up in the
    // open controller.
    struct Case {
        const char* name;
        std::shared_ptr<GenericModalIntent> intent;
        bool text, secondButton, closeButton, icon;
        std::shared_ptr<engine::Sprite> sprite;  // expected picture when there is an icon
    };
    // Finds the picture the controller itself holds for ERROR. It needs a live controller, so it
    // runs inside the loop and not while the table is built; without a matching entry it gives an
    // empty pointer.
    auto errorIcon = [&](GenericModalController* c) {
        for (auto& icon : c->_icons)
            if (icon.Type() == Alert::ERROR) return icon.GetIcon();
        return std::shared_ptr<engine::Sprite>();
    };
    // Each row isolates one rule. A second label with a null action shows no second button, so
    // "No" alone is not enough. Alert::NONE counts as no icon, just as an absent type does, while
    // CUSTOM without a picture still counts as an icon and leaves the sprite null.
    const std::vector<Case> cases = {
        {"title only",
         std::make_shared<GenericModalIntent>("Hi", "", "Ok", nullptr),
         false,
         false,
         false,
         false,
         {}},
        {"label without second action",
         std::make_shared<GenericModalIntent>(
             "Hi", "Body", "Ok", [&] { ++first; }, std::nullopt, nullptr, "No", nullptr),
         true,
         false,
         false,
         false,
         {}},
        {"two buttons",
         std::make_shared<GenericModalIntent>(
             "Hi", "Body", "Yes", [&] { ++first; }, Alert::NONE, nullptr, "No", [&] { ++second; }),
         true,
         true,
         false,
         false,
         {}},
        {"close button",
         std::make_shared<GenericModalIntent>("Hi", "", "Ok", nullptr, Alert::ERROR, [&] { ++close; }), false,
         false, true, true, nullptr /* from the list */},
        {"custom icon",
         std::make_shared<GenericModalIntent>("Hi", "", "Ok", nullptr, Alert::CUSTOM, nullptr, "", nullptr,
                                              custom),
         false, false, false, true, custom},
        {"custom without picture",
         std::make_shared<GenericModalIntent>("Hi", "", "Ok", nullptr, Alert::CUSTOM),
         false,
         false,
         false,
         true,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GenericModalController* modal = Show(c.intent);
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(nav->GetCurrentViewName(), "FriendlyPopup");
        EXPECT_EQ(Label(modal->_title), "Hi");
        EXPECT_EQ(modal->_text->GetEntity().ActiveSelf(), c.text);
        if (c.text) {
            EXPECT_EQ(Label(modal->_text), "Body");
        }
        EXPECT_EQ(Label(modal->_firstButtonText), c.intent->FirstButtonText());
        EXPECT_EQ(Shown(modal->_secondButton), c.secondButton);
        EXPECT_EQ(modal->HasSecondButton(), c.secondButton);
        if (c.secondButton) {
            EXPECT_EQ(Label(modal->_secondButtonText), "No");
        }
        EXPECT_EQ(Shown(modal->_closeButton), c.closeButton);
        EXPECT_EQ(modal->HasIcon(), c.icon);
        // The image is hidden through its alpha, not by switching its entity off, so a modal
        // without an icon reads 0 here and one with an icon reads 255.
        EXPECT_EQ(modal->_iconImage->color.a, c.icon ? 255 : 0);
        if (c.icon) {
            EXPECT_TRUE(modal->_iconImage->preserveAspect);
            auto expected = c.intent->IconType() == Alert::ERROR ? errorIcon(modal) : c.sprite;
            EXPECT_EQ(modal->_iconImage->sprite, expected);
        }
        // Empties the window stack so that the next row opens over the bare scene and not over
        // this pop-up.
        nav->CloseAllWindows();
        Settle();
    }
    // None of the rows passes a sound, so six openings must leave the list empty.
    EXPECT_TRUE(sounds.empty());
}

// The first button closes the pop-up only when it has no action. With an action, pressing it runs
// that action and leaves the window open, so the callback has to close it if that is wanted.
TEST_F(GenericModalTest, MainButtonClosesOnlyWhenNothingElseIsAsked) {
    GenericModalController* modal = Show(std::make_shared<GenericModalIntent>("Hi", "", "Ok", nullptr));
    modal->_firstButton->Press();
    Settle();
    EXPECT_FALSE(nav->HasSomeWindowOnStack());

    int first = 0, second = 0;
    // The pointer is fetched again because the earlier controller belonged to the window that has
    // just closed.
    modal = Show(std::make_shared<GenericModalIntent>(
        "Hi", "", "Yes", [&] { ++first; }, std::nullopt, nullptr, "No", [&] { ++second; }));
    modal->_firstButton->Press();
    modal->_secondButton->Press();
    Settle();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(nav->HasSomeWindowOnStack());
}

// The callback records the current view name. "FriendlyPopup" shows that it ran while the pop-up
// was still on the stack, and the single entry shows that it ran once; only afterwards is the
// scene current again.
TEST_F(GenericModalTest, CloseFiresItsActionThenCloses) {
    std::vector<std::string> order;
    GenericModalController* modal = Show(std::make_shared<GenericModalIntent>(
        "Hi", "", "Ok", nullptr, std::nullopt, [&] { order.push_back(nav->GetCurrentViewName()); }));
    modal->_closeButton->Press();
    Settle();
    EXPECT_EQ(order, (std::vector<std::string>{"FriendlyPopup"}));
    EXPECT_EQ(nav->GetCurrentViewName(), "TestScene");
}

TEST_F(GenericModalTest, PlaysItsSoundWhenItAppears) {
    Show(std::make_shared<GenericModalIntent>("Hi", "", "Ok", nullptr, std::nullopt, nullptr, "", nullptr,
                                              nullptr, MappedUiSounds::ErrorPopupOpen));
    EXPECT_EQ(sounds, (std::vector<std::string>{"ErrorPopupOpen"}));
}

}  // namespace
}  // namespace vg::testing

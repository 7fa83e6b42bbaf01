// The celebrations of a confirmed purchase: the character's presentation and the pop-ups of a
// tool and of a block pack close when their button is pressed, and only then run the purchase's
// step; one announced without a step closes and does nothing else.

#include "app/windows/GenericModalController.h"
#include "economy/purchase/CharacterPresentationWindow.h"
#include "tests/economy/EconomyFixture.h"

namespace vgtest {
namespace {

// Adds the handler that turns success messages into views to the economy fixture with its windows.
// The tests broadcast those messages directly, so no purchase is made.
class PurchaseSuccess : public WithWindows<EconomyFixture> {
public:
    // The base goes first, so the runtime and the navigation are ready when the handler joins
    // them.
    void SetUp() override {
        WithWindows::SetUp();
        engine::Entity::Create("PurchaseSuccessHandler")->AddComponent<vg::PurchaseSuccessHandler>();
    }
    // Finds the button of the modal shared by the tool and the block pack. It gives null when no
    // modal is open, which the test reports as a view that did not open.
    engine::Button* ContinueButton() {
        auto* modal = rt.FindObjectOfType<vg::GenericModalController>();
        return modal ? modal->_firstButton.Get() : nullptr;
    }
};

TEST_F(PurchaseSuccess, EachViewClosesBeforeThePurchasesStepRunsAndWithoutAStepDoesNothingElse) {
    using Step = std::function<void()>;
    auto& messages = vg::MessageBroadcaster::Instance();
    // `announce` sends the success message with the given step, and `button` looks up the button
    // that closes the resulting view. Looking it up is a function because the view does not exist
    // until the message has been handled.
    struct Case {
        const char* view;
        std::function<void(Step)> announce;
        std::function<engine::Button*()> button;
    };
    const Case cases[] = {
        {"the character's presentation",
         [&](Step step) {
             messages.BroadcastMessage(vg::CharacterEquipSuccessMessage(
                 *products->RetrieveCharacterProductByCharacterId("initial_flyer_01"), std::move(step)));
         },
         [&]() -> engine::Button* {
             auto* window = rt.FindObjectOfType<vg::CharacterPresentationWindowController>();
             return window ? window->_actionButton.Get() : nullptr;
         }},
        {"the tool's pop-up",
         [&](Step step) {
             messages.BroadcastMessage(vg::ToolPurchasedSuccessMessage(
                 *products->RetrieveToolsProductById("tool_tnt"), std::move(step)));
         },
         [&] { return ContinueButton(); }},
        {"the block pack's pop-up",
         [&](Step step) {
             messages.BroadcastMessage(vg::BlocksPackPurchasedSuccessMessage(
                 *products->RetrieveBlocksPackProductById("block_pack_01"), std::move(step)));
         },
         [&] { return ContinueButton(); }},
    };
    // Three views, with and without a step, make six rounds on one navigation stack. Each round
    // has to close its view, or the next lookup could find the old one.
    for (const Case& c : cases)
        for (const bool withStep : {true, false}) {
            SCOPED_TRACE(std::string(c.view) + (withStep ? ", with a step" : ", without a step"));
            int ran = 0;
            bool openWhenRan = false;
            Step step;
            // Records whether a window was still open at the moment the step ran; checking after
            // the click alone could not show the order. Without a step the std::function stays
            // empty, and calling an empty one throws, so the views have to test it first.
            if (withStep)
                step = [&] {
                    ++ran;
                    openWhenRan = nav->HasSomeWindowOnStack();
                };
            c.announce(step);
            SettleWindows();
            engine::Button* button = c.button();
            ASSERT_NE(button, nullptr) << "the view did not open";
            ASSERT_TRUE(nav->HasSomeWindowOnStack());
            EXPECT_EQ(ran, 0) << "the step ran before the player closed the view";
            // Copied after the view has opened, so the comparisons below cover what closing does
            // and not what the announcement caused.
            const auto names = bus.names;
            const auto equipped = economy.equipped;
            const int storeUpdates = economy.storeUpdates;

            button->onClick.Invoke();
            SettleWindows();
            EXPECT_FALSE(nav->HasSomeWindowOnStack()) << "the view stayed";
            // Exactly one run with a step: neither the click nor the closing may trigger it twice.
            EXPECT_EQ(ran, withStep ? 1 : 0);
            EXPECT_FALSE(openWhenRan) << "the step ran with the view still open";
            // Closing asks the backend for nothing and changes nothing of the player's.
            EXPECT_EQ(bus.names, names);
            EXPECT_EQ(economy.equipped, equipped);
            EXPECT_EQ(economy.storeUpdates, storeUpdates);
        }
}

}  // namespace
}  // namespace vgtest

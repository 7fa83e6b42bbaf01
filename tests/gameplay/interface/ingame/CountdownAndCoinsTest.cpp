// The countdown widget (its timeline, the gameplay text, the finish, a second set-up) and the
// coin display (plain and animated changes, the count-up and its end message).

#include <cmath>

#include "InGameFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "gameplay/interface/coins/CoinsValueHolderController.h"
#include "gameplay/interface/ingame/TrialButtonController.h"
#include "vocabulary/messages/WalletValueChanged.h"

namespace ingametest {
namespace {

// Builds the widget without an animator, which only the blend test adds. The counters record how
// often the finish and touch callbacks run.
class Countdown : public InGameFixture {
protected:
    void SetUp() override {
        InGameFixture::SetUp();
        engine::Entity* root = engine::Entity::Create("Countdown");
        widget = root->AddComponent<vg::TrialButtonController>();
        engine::Entity* holder = engine::Entity::Create("Holder", root);
        widget->_holder = holder;
        widget->_timer = holder->AddComponent<engine::Text>();
        widget->_counter = engine::Entity::Create("Counter", holder)->AddComponent<engine::Image>();
        widget->_timerButton = engine::Entity::Create("Button", holder)->AddComponent<engine::Button>();
        // Starts hidden, so an active holder after Setup shows that Setup switched it on.
        holder->SetActive(false);
    }
    vg::TrialButtonController* widget = nullptr;
    int finished = 0, touched = 0;
};

TEST_F(Countdown, AZeroOrNegativeTotalFinishesOnTheNextStepNotInsideSetup) {
    // Both totals run on the same widget, so the second pass also covers a new set-up after a
    // finished countdown.
    for (float total : {0.0f, -3.0f}) {
        finished = 0;
        widget->Setup(true, total, {}, [&] { ++finished; }, true);
        EXPECT_EQ(finished, 0) << "the caller's set-up completes first (total " << total << ")";
        EXPECT_TRUE(widget->_holder->ActiveSelf());
        Step();
        EXPECT_EQ(finished, 1);
        // The fill is the share of time left. A total of zero must still give a plain 0, since a
        // division of zero by zero would fail this comparison.
        EXPECT_FLOAT_EQ(widget->_counter->fillAmount, 0);
        EXPECT_EQ(widget->_timer->text, "00:00");
        Step(3);
        EXPECT_EQ(finished, 1) << "once";
    }
}

TEST_F(Countdown, GameplayModeShowsWholeSecondsLeftAndDrivesTheBlend) {
    auto* animator = widget->GetEntity().AddComponent<engine::Animator>();
    animator->controller = std::make_shared<engine::AnimatorController>();
    // The parameter has to be declared on the controller before the value can be driven and read
    // back by this name.
    animator->controller->AddParameter("Blend", engine::AnimatorParameterType::Float);
    widget->_timerAnimator = animator;
    widget->Setup(true, 60, {}, [&] { ++finished; }, true);
    EXPECT_FLOAT_EQ(widget->_counter->fillAmount, 1);
    EXPECT_EQ(widget->_timer->text, "60");
    // The text drops the fraction, so 59.5 s reads "59" at once, while the fill and the blend keep
    // it. The fill is the share left, about 0.9917, and the blend the share elapsed, about 0.0083.
    Step(1, 0.5f);  // 59.5 s left
    EXPECT_EQ(widget->_timer->text, "59");
    EXPECT_NEAR(widget->_counter->fillAmount, 1 - 0.5f / 60, 1e-5);
    EXPECT_NEAR(animator->GetFloat("Blend"), 0.5f / 60, 1e-5);
    Step(1, 0.49f);  // 59.01 s left
    EXPECT_EQ(widget->_timer->text, "59");
    // 59.99 s have passed in all. The text already reads "0", but the finish must wait until no
    // time is left.
    Step(1, 59.0f);  // 0.01 s left
    EXPECT_EQ(widget->_timer->text, "0");
    EXPECT_EQ(finished, 0);
    // Passes the total at 60.01 s. The text changes from whole seconds to the clock form only
    // here, at the end.
    Step(1, 0.02f);
    EXPECT_EQ(widget->_timer->text, "00:00");
    EXPECT_EQ(finished, 1);
}

TEST_F(Countdown, OutsideGameplayTheTextIsAClock) {
    widget->Setup(true, 75, {}, {}, false);
    EXPECT_EQ(widget->_timer->text, "01:15");
    // 59.5 s are left and round up to 60, hence "01:00"; cutting the fraction off would give
    // "00:59".
    Step(1, 15.5f);
    EXPECT_EQ(widget->_timer->text, "01:00") << "rounded up: the clock never shows 00:00 before the end";
}

TEST_F(Countdown, HiddenWithoutATrialAndStopCountdownHidesAndStops) {
    // The first argument is false, so the holder stays hidden and no count runs: 10 s pass on a
    // total of 5 without a finish.
    widget->Setup(false, 5, [&] { ++touched; }, [&] { ++finished; }, false);
    EXPECT_FALSE(widget->_holder->ActiveSelf());
    Step(1, 10);
    EXPECT_EQ(finished, 0);
    widget->Setup(true, 5, {}, [&] { ++finished; }, false);
    Step(1, 1);
    // Stopped after 1 of 5 s. The 10 s that follow would be more than enough to finish a count
    // that was still running.
    widget->StopCountdown();
    EXPECT_FALSE(widget->_holder->ActiveSelf());
    Step(1, 10);
    EXPECT_EQ(finished, 0);
}

TEST_F(Countdown, ASecondSetupAddsItsTouchOnceAndRestartsTheCount) {
    widget->Setup(true, 5, [&] { ++touched; }, [&] { ++finished; }, false);
    Step(1, 4);
    widget->Setup(true, 5, [&] { ++touched; }, [&] { ++finished; }, false);
    // One press after two set-ups must give one touch; a listener kept from the first would make
    // it two.
    widget->_timerButton->Press();
    EXPECT_EQ(touched, 1);
    // 8 s have passed since the first set-up but only 4 since the second, so a count carried over
    // would have finished by now. One more second reaches exactly 5, which already counts as the
    // end.
    Step(1, 4);
    EXPECT_EQ(finished, 0) << "the second set-up counts from its own start";
    Step(1, 1);
    EXPECT_EQ(finished, 1);
}

// Gives the display two separate balances, one from the backend and one from the wallet, because
// the number shown and the start of the next count-up come from different ones.
class CoinDisplay : public InGameFixture {
protected:
    void Make(int32_t backend, int32_t wallet) {
        engine::Entity* root = engine::Entity::Create("Coins");
        display = root->AddComponent<vg::CoinsValueHolderController>();
        display->_coinsValue = root->AddComponent<engine::Text>();
        engine::Entity* effectRoot = engine::Entity::Create("Effect", root);
        effect = effectRoot->AddComponent<vg::EarnCoinsUIController>();
        effect->_effect = engine::Entity::Create("Flying", effectRoot);
        display->_earnCoinsUIController = effect;
        // The balances are captured by value and stay fixed for the whole test. Later changes
        // reach the display only through Wallet.
        display->_backendBalance = [backend] { return backend; };
        display->_walletBalance = [wallet] { return wallet; };
        Step();
    }
    // Broadcasts a change and runs one step so that it is delivered. That step is of the default
    // length and comes on top of the 0.1 s steps counted in the tests.
    void Wallet(int32_t coins, bool animate) {
        vg::MessageBroadcaster::Instance().BroadcastMessage(vg::WalletValueChanged(coins, animate));
        Step();
    }
    std::string Shown() const { return display->_coinsValue->text; }

    vg::CoinsValueHolderController* display = nullptr;
    vg::EarnCoinsUIController* effect = nullptr;
};

TEST_F(CoinDisplay, AnAnimatedChangeWaitsThenCountsUpThenAnnouncesItsEndOnce) {
    Make(100, 100);
    EXPECT_EQ(Shown(), "100");
    EXPECT_FALSE(effect->Playing());
    Wallet(130, true);
    EXPECT_TRUE(effect->Playing()) << "the coins fly at once";
    // 1.5 s of pause in steps of 0.1 s: the number stays.
    for (int i = 0; i < 14; ++i) {
        Step(1, 0.1f);
        ASSERT_EQ(Shown(), "100") << "step " << i;
    }
    // Then 1 s of counting through the values in between.
    std::vector<int> seen;
    // 1.2 s cover the last of the pause and the full second of counting, so the final value must
    // be the target.
    for (int i = 0; i < 12; ++i) {
        Step(1, 0.1f);
        seen.push_back(std::stoi(Shown()));
    }
    EXPECT_EQ(seen.back(), 130);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    int between = 0;
    // Counts only values strictly between the two ends. Neither the waiting 100 nor the reached
    // 130 adds to it, so a number that simply jumped would score 0.
    for (int v : seen) between += v > 100 && v < 130;
    EXPECT_GE(between, 5);
    Step(2);
    EXPECT_EQ(bus->coinAnimationsEnded, 1);
    EXPECT_FALSE(effect->Playing()) << "the effect hides at the end of its timeline";
}

TEST_F(CoinDisplay, ASecondAnimatedChangeReplacesTheCountUpAndStartsFromTheFirstTarget) {
    Make(100, 100);
    Wallet(130, true);
    // 2 s are the 1.5 s pause and about half of the one second count.
    Step(20, 0.1f);  // counting, somewhere between 100 and 130
    const int midway = std::stoi(Shown());
    ASSERT_GT(midway, 100);
    ASSERT_LT(midway, 130);
    Wallet(200, true);
    Step(14, 0.1f);
    EXPECT_EQ(Shown(), std::to_string(midway)) << "the number waits where it was";
    // The text jumps from the midway value to 130, since the new count starts from the earlier
    // target and not from the number on screen.
    Step(1, 0.1f);  // the pause is over: the count starts
    EXPECT_EQ(Shown(), "130") << "counts from the first change's target";
    Step(1, 0.1f);
    EXPECT_GT(std::stoi(Shown()), 130);
    Step(15, 0.1f);
    EXPECT_EQ(Shown(), "200");
    EXPECT_EQ(bus->coinAnimationsEnded, 1) << "no end message for the replaced count-up";
}

TEST_F(CoinDisplay, PlainChangesReplaceTheNumberAtOnceUnlessTheyEqualTheTarget) {
    Make(100, 100);
    Wallet(130, true);
    // Equal to the target of the running count-up, so it must neither stop it nor set the number
    // early.
    Wallet(130, false);  // the backend confirms the same balance
    Step(30, 0.1f);
    EXPECT_EQ(Shown(), "130");
    EXPECT_EQ(bus->coinAnimationsEnded, 1) << "the count-up finished";

    Wallet(150, true);
    // 1.6 s is just past the pause, so the count towards 150 is under way when the plain change to
    // 140 arrives.
    Step(16, 0.1f);
    Wallet(140, false);
    EXPECT_EQ(Shown(), "140");
    // Two more seconds would have brought the count to 150 if it had not been stopped.
    Step(20, 0.1f);
    EXPECT_EQ(Shown(), "140");
    EXPECT_EQ(bus->coinAnimationsEnded, 1) << "a stopped count-up sends nothing";
}

TEST_F(CoinDisplay, AtStartTheWalletIsShownWhileTheNextCountUpStartsFromTheBackendBalance) {
    Make(50, 80);
    EXPECT_EQ(Shown(), "80");
    // The current value holds the backend's 50 while the text shows the wallet's 80, so the two
    // must not be taken for each other.
    EXPECT_EQ(display->CurrentCoinsValue(), 50);
    Wallet(150, true);
    // Just past the pause, early in the count. A count from 80 up to 150 could not show less than
    // 80.
    Step(16, 0.1f);
    EXPECT_LT(std::stoi(Shown()), 80) << "the count starts from the backend's 50";
}

}  // namespace
}  // namespace ingametest

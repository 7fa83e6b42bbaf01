/*
 * Tests the state controller base class through a small panel that makes its protected members
 * public and records what the base calls. A guarded request asks CanChangeToNextState first and,
 * if allowed, stores the new state and then calls the update hook; an unguarded change goes
 * straight to the last two steps. The panel delegates its guard to the shared visibility cycle, so
 * the table below checks those rules together with the controller.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Runtime.h"
#include "ui/state/UiStateController.h"
#include "ui/state/UiVisibilityCycle.h"

namespace {

// Hidden must stay first, because a new controller starts at the first enumerator.
enum class PanelState { Hidden, HiddenToShownTransition, Shown, ShownToHiddenTransition };

class TestPanel : public vg::UiStateController<PanelState> {
public:
    using UiStateController::ChangeToNextState;
    using UiStateController::TryChangingToNextState;
    using UiStateController::UiState;

    struct Update {
        PanelState next;
        PanelState seen;  // UiState() inside the hook
    };
    std::vector<Update> updates;
    int guardCalls = 0;
    std::function<void(TestPanel&, PanelState)> onUpdate;

protected:
    bool CanChangeToNextState(PanelState next) override {
        ++guardCalls;
        return vg::UiVisibilityCycle::CanChange(UiState(), next);
    }
    // The update is recorded before onUpdate runs, so requests nested inside the callback are
    // appended after the one that caused them.
    void UpdateUiAccordingToState(PanelState next) override {
        updates.push_back({next, UiState()});
        if (onUpdate) onUpdate(*this, next);
    }
};

class UiStateControllerTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so the runtime has to come before the panel,
    // whose initialiser creates an entity.
    engine::Runtime rt;
    TestPanel* panel = engine::Entity::Create("Panel")->AddComponent<TestPanel>();
};

TEST_F(UiStateControllerTest, StartsAtTheFirstEnumeratorWithoutCallingTheHook) {
    EXPECT_EQ(panel->UiState(), PanelState::Hidden);
    EXPECT_TRUE(panel->updates.empty());
}

TEST_F(UiStateControllerTest, GuardTableDecidesEveryRequest) {
    using S = PanelState;
    struct Case {
        S from;
        S to;
        bool allowed;
    };
    // All 16 pairs of the four states are listed. A transition may finish or turn back into the
    // opposite transition, but a resting state can't be left without passing through a transition.
    const Case cases[] = {
        {S::Hidden, S::Hidden, false},
        {S::Hidden, S::HiddenToShownTransition, true},
        {S::Hidden, S::Shown, false},
        {S::Hidden, S::ShownToHiddenTransition, false},
        {S::HiddenToShownTransition, S::Hidden, false},
        {S::HiddenToShownTransition, S::HiddenToShownTransition, false},
        {S::HiddenToShownTransition, S::Shown, true},
        {S::HiddenToShownTransition, S::ShownToHiddenTransition, true},
        {S::Shown, S::Hidden, false},
        {S::Shown, S::HiddenToShownTransition, false},
        {S::Shown, S::Shown, false},
        {S::Shown, S::ShownToHiddenTransition, true},
        {S::ShownToHiddenTransition, S::Hidden, true},
        {S::ShownToHiddenTransition, S::HiddenToShownTransition, true},
        {S::ShownToHiddenTransition, S::Shown, false},
        {S::ShownToHiddenTransition, S::ShownToHiddenTransition, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.from) << " -> " << static_cast<int>(c.to));
        panel->ChangeToNextState(c.from);  // unguarded
        // Forcing the starting state also calls the hook, so that record is dropped before the
        // request under test.
        panel->updates.clear();
        panel->TryChangingToNextState(c.to);
        if (c.allowed) {
            EXPECT_EQ(panel->UiState(), c.to);
            ASSERT_EQ(panel->updates.size(), 1u);
            EXPECT_EQ(panel->updates[0].next, c.to);
            EXPECT_EQ(panel->updates[0].seen, c.to) << "the hook must already read the new state";
        } else {
            EXPECT_EQ(panel->UiState(), c.from);
            EXPECT_TRUE(panel->updates.empty());
        }
    }
}

TEST_F(UiStateControllerTest, ChangeToNextStateSkipsTheGuard) {
    // Hidden to Shown is a pair the guard refuses, so arriving at Shown proves that it was not
    // consulted.
    panel->ChangeToNextState(PanelState::Shown);
    EXPECT_EQ(panel->guardCalls, 0);
    EXPECT_EQ(panel->UiState(), PanelState::Shown);
    ASSERT_EQ(panel->updates.size(), 1u);
}

TEST_F(UiStateControllerTest, RequestFromInsideTheHookGoesThroughTheGuardAgain) {
    // The end of a transition animation asks for the next state from the hook.
    panel->onUpdate = [](TestPanel& p, PanelState next) {
        if (next == PanelState::HiddenToShownTransition) p.TryChangingToNextState(PanelState::Shown);
        if (next == PanelState::Shown) p.TryChangingToNextState(PanelState::Hidden);  // refused
    };
    panel->TryChangingToNextState(PanelState::HiddenToShownTransition);
    EXPECT_EQ(panel->UiState(), PanelState::Shown);
    // The guard runs for the outer request, for the nested one to Shown and for the refused one to
    // Hidden. Only the first two reach the hook.
    EXPECT_EQ(panel->guardCalls, 3);
    ASSERT_EQ(panel->updates.size(), 2u);
    EXPECT_EQ(panel->updates[1].next, PanelState::Shown);
}

}  // namespace

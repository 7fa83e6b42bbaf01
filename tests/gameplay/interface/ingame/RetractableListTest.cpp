// The generic retractable list: its state table, the timeline of its opening and closing, a
// reversal in mid-flight, and the cells flying between the menu button and their slots.

#include <cmath>

#include "InGameFixture.h"
#include "engine/math/AnimationCurve.h"
#include "gameplay/interface/panels/RetractableListUiController.h"

namespace ingametest {
namespace {

using State = vg::RetractableListUiState;
// The values run from 0 to 2, and SetUp relies on it: Choice(i) gives slot 0 A, slot 1 B and slot
// 2 C.
enum class Choice { A, B, C };

// Opens the protected state changes to the tests and records what the list reports: the tapped
// values, and every percentage the animation applies.
class TestList : public vg::RetractableListUiController<Choice> {
public:
    std::vector<engine::Ref<vg::RetractableListCell<Choice>>> cells;
    std::vector<Choice> clicked;
    std::vector<float> applied;

    // Request goes through the table of allowed steps and may be refused. Force enters the state
    // directly, which lets a test start from any row.
    void Request(State s) { TryChangingToNextState(s); }
    void Force(State s) { ChangeToNextState(s); }

protected:
    std::vector<vg::RetractableListCell<Choice>*> RetractableListCells() const override {
        std::vector<vg::RetractableListCell<Choice>*> out;
        for (auto& c : cells) out.push_back(c.Get());
        return out;
    }
    void OnButtonClicked(Choice c) override { clicked.push_back(c); }
    // The value is logged and then handed to the base class. Without that call the cells, the
    // canvas group and the images would not follow the animation.
    void SetAnimationClip(float p) override {
        applied.push_back(p);
        RetractableListUiController::SetAnimationClip(p);
    }
};

class RetractableList : public InGameFixture {
protected:
    // Puts the menu button at x = -100 and the slots at 100, 200 and 300 with y = 50, so each cell
    // has a different way to fly. Setup comes last because it works on the buttons, cells and
    // images wired before it.
    void SetUp() override {
        InGameFixture::SetUp();
        engine::Entity* root = engine::Entity::Create("List");
        list = root->AddComponent<TestList>();
        menu = engine::Entity::Create("Menu", root);
        menu->GetTransform().SetPosition({-100, 0, 0});
        menuButton = menu->AddComponent<engine::Button>();
        list->_listOpenMenuButton = {menuButton};
        list->_selectionMenuTransform = menu;
        engine::Entity* body = engine::Entity::Create("Body", root);
        list->_toolsCanvasGroup = body->AddComponent<engine::CanvasGroup>();
        list->_closeMenuImage = engine::Entity::Create("Close", menu)->AddComponent<engine::Image>();
        list->_currentCellSelectedImage = engine::Entity::Create("Current", menu)->AddComponent<engine::Image>();
        for (int i = 0; i < 3; ++i) {
            engine::Entity* slot = engine::Entity::Create("Slot" + std::to_string(i), body);
            slot->GetTransform().SetPosition({100.0f * (i + 1), 50, 0});
            auto* cell = slot->AddComponent<vg::RetractableListCell<Choice>>();
            engine::Entity* moved = engine::Entity::Create("Cell", slot);
            // The slot stays where it is and marks the cell's place in the open list; the child
            // entity is what flies, and it carries the button and the overlay.
            cell->_cellTransform = moved;
            cell->_cellButton = moved->AddComponent<engine::Button>();
            cell->_cellType = Choice(i);
            cell->_selectionOverlay = engine::Entity::Create("Overlay", moved)->AddComponent<engine::Image>();
            list->cells.emplace_back(cell);
        }
        list->Setup();
    }
    // Reads the flying child and not its slot, whose position never changes.
    engine::Vector3 CellAt(int i) const { return list->cells[size_t(i)]->CellTransform()->GetTransform().Position(); }

    TestList* list = nullptr;
    engine::Entity* menu = nullptr;
    engine::Button* menuButton = nullptr;
};

TEST_F(RetractableList, OnlyTheStepsOfTheTableAreTaken) {
    // The rows cover each of the four states against the other three. Six steps are allowed: each
    // state leads on to the next, and either transition can also turn into the opposite one.
    const struct {
        State from, to;
        bool allowed;
    } cases[] = {
        {State::Hidden, State::HiddenToShownTransition, true},
        {State::Hidden, State::Shown, false},
        {State::Hidden, State::ShownToHiddenTransition, false},
        {State::HiddenToShownTransition, State::Shown, true},
        {State::HiddenToShownTransition, State::ShownToHiddenTransition, true},
        {State::HiddenToShownTransition, State::Hidden, false},
        {State::Shown, State::ShownToHiddenTransition, true},
        {State::Shown, State::Hidden, false},
        {State::Shown, State::HiddenToShownTransition, false},
        {State::ShownToHiddenTransition, State::Hidden, true},
        {State::ShownToHiddenTransition, State::HiddenToShownTransition, true},
        {State::ShownToHiddenTransition, State::Shown, false},
    };
    for (const auto& c : cases) {
        // The state is forced for each row, so no row depends on how the one before ended. No
        // frame runs in between, so an animation can't move the state either.
        list->Force(c.from);
        list->Request(c.to);
        EXPECT_EQ(list->CurrentState(), c.allowed ? c.to : c.from) << int(c.from) << " -> " << int(c.to);
    }
}

TEST_F(RetractableList, SetupClosesTheListAndTheCellsSitInTheMenuButton) {
    EXPECT_EQ(list->CurrentState(), State::Hidden);
    EXPECT_FLOAT_EQ(list->CurrentAnimationPercentage(), 0);
    EXPECT_FLOAT_EQ(list->_toolsCanvasGroup->alpha, 0);
    EXPECT_FALSE(list->_toolsCanvasGroup->interactable);
    EXPECT_FALSE(list->_toolsCanvasGroup->blocksRaycasts);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(CellAt(i), menu->GetTransform().Position());
    // The current choice shows on the closed button, the close mark does not.
    EXPECT_EQ(list->_currentCellSelectedImage->color.a, 255);
    EXPECT_EQ(list->_closeMenuImage->color.a, 0);
}

TEST_F(RetractableList, OpeningPlaysTheEasedCurveForAFifthOfASecondThenShowsTheList) {
    // Drops the values applied while the fixture was set up, so that index i below is the value
    // after i frames.
    list->applied.clear();
    menuButton->Press();
    EXPECT_EQ(list->CurrentState(), State::HiddenToShownTransition);
    EXPECT_FALSE(list->_toolsCanvasGroup->interactable) << "no taps while it opens";
    const engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 0.2f, 1);
    ASSERT_EQ(list->applied.size(), 1u) << "the first value is applied when the animation starts";
    EXPECT_FLOAT_EQ(list->applied[0], 0);
    // Steps of 1/30 s: values at 1/30 .. 5/30 s, then at 6/30 s (0.2 s) the list is shown.
    Step(5);
    ASSERT_EQ(list->applied.size(), 6u);
    for (int i = 1; i <= 5; ++i) EXPECT_NEAR(list->applied[size_t(i)], curve.Evaluate(i * kStep), 1e-4) << i;
    EXPECT_EQ(list->CurrentState(), State::HiddenToShownTransition);
    // The sixth frame reaches 6/30 = 0.2 s, the full length, and the transition gives way to
    // Shown.
    Step(1);
    EXPECT_EQ(list->CurrentState(), State::Shown);
    EXPECT_FLOAT_EQ(list->applied.back(), 1) << "the shown state applies the end value";
    EXPECT_TRUE(list->_toolsCanvasGroup->interactable);
    EXPECT_TRUE(list->_toolsCanvasGroup->blocksRaycasts);
    EXPECT_FLOAT_EQ(list->_toolsCanvasGroup->alpha, 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(CellAt(i), engine::Vector3(100.0f * (i + 1), 50, 0)) << "cell " << i;
    EXPECT_EQ(list->_currentCellSelectedImage->color.a, 0);
    EXPECT_EQ(list->_closeMenuImage->color.a, 255);
}

TEST_F(RetractableList, ASecondTapReversesFromWhereTheAnimationWasAndEndsInTheStateOfTheSecondTap) {
    menuButton->Press();
    // Two of the six frames an opening takes, so the list is caught on its way, with a percentage
    // strictly between 0 and 1.
    Step(2);
    const float reached = list->CurrentAnimationPercentage();
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 1);
    // Cleared before the second tap so that the first entry belongs to the closing.
    list->applied.clear();
    menuButton->Press();
    EXPECT_EQ(list->CurrentState(), State::ShownToHiddenTransition);
    ASSERT_FALSE(list->applied.empty());
    EXPECT_FLOAT_EQ(list->applied[0], reached) << "the closing starts from the percentage last applied";
    // Cells halfway along follow the same percentage.
    const engine::Vector3 expected = menu->GetTransform().Position() +
                                     (engine::Vector3(100, 50, 0) - menu->GetTransform().Position()) * reached;
    // The way from the button at -100 to the first slot at 100 is 200 long, so at 0.25, for
    // instance, the cell would be at -50.
    EXPECT_NEAR(CellAt(0).x, expected.x, 1e-3);
    // 12 frames are 0.4 s, twice a full opening. That is long enough for the interrupted opening
    // to ask for Shown, which the table refuses from both closing and hidden.
    Step(12);
    EXPECT_EQ(list->CurrentState(), State::Hidden) << "the opening's request for Shown was refused on the way";
    EXPECT_FLOAT_EQ(list->CurrentAnimationPercentage(), 0);
}

TEST_F(RetractableList, CellsTakeTapsOnlyWhileShownAndRunTheListActionWithTheirValue) {
    list->cells[1]->_cellButton->Press();
    EXPECT_TRUE(list->clicked.empty()) << "a closed list takes no taps";
    menuButton->Press();
    Step(2);
    list->cells[1]->_cellButton->Press();
    EXPECT_TRUE(list->clicked.empty()) << "an opening list takes no taps";
    // With the two frames before, this makes eight, past the six an opening needs.
    Step(6);
    ASSERT_EQ(list->CurrentState(), State::Shown);
    list->cells[1]->_cellButton->Press();
    list->cells[2]->_cellButton->Press();
    EXPECT_EQ(list->clicked, (std::vector<Choice>{Choice::B, Choice::C}));
    // Every cell is told the same value and switches its overlay by comparing it with its own
    // type.
    for (auto& cell : list->cells) cell->UpdateSelection(Choice::B);
    EXPECT_FALSE(list->cells[0]->_selectionOverlay->GetEntity().ActiveSelf());
    EXPECT_TRUE(list->cells[1]->_selectionOverlay->GetEntity().ActiveSelf());
    EXPECT_FALSE(list->cells[2]->_selectionOverlay->GetEntity().ActiveSelf());
}

TEST_F(RetractableList, ASecondSetupBindsNothingTwice) {
    list->Setup();
    // Bound twice, this one press would open the list and reverse it at once, ending in
    // ShownToHiddenTransition.
    menuButton->Press();
    EXPECT_EQ(list->CurrentState(), State::HiddenToShownTransition) << "one toggle, not two";
    Step(7);
    list->cells[0]->_cellButton->Press();
    // The cells' buttons are checked as well as the menu's: a doubled binding would record the
    // same tap twice.
    EXPECT_EQ(list->clicked.size(), 1u);
}

}  // namespace
}  // namespace ingametest

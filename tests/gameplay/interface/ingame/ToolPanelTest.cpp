// The tool panel: which tool cells a world offers, the request on a tap, following the skills'
// answer, a try-out's tool, inventory updates while the world is open, and the tool and block
// group lists closing each other.

#include <algorithm>

#include "InGameFixture.h"
#include "gameplay/interface/panels/BlockTypeSelectionListController.h"
#include "gameplay/interface/panels/ToolSelectionUiController.h"

namespace ingametest {
namespace {

using State = vg::RetractableListUiState;

// The order matters. Build makes the cells in this order and Shown walks them in the same order,
// so the expected list None, Pickaxe, TNT, Drill compares equal only while those four keep their
// places here.
constexpr ToolKind kAll[] = {ToolKind::None,       ToolKind::Pickaxe,       ToolKind::TNT,      ToolKind::Drill,
                             ToolKind::MultiBlock, ToolKind::TNTFuturistic, ToolKind::RobotHand};

// The panel is wired by hand instead of loaded from a scene. Its two sources of data are lambdas,
// so a test decides what the player owns or tries. Requests are read back from the fixture's
// `bus`, while the look of the panel is read from active flags, sprites and colours.
class ToolPanel : public InGameFixture {
protected:
    // A panel with one cell per tool kind; `owned` and `tried` are what the player data and the
    // intent would say.
    void Build(ToolKind tried = ToolKind::None) {
        engine::Entity* root = engine::Entity::Create("ToolPanel");
        panel = root->AddComponent<vg::ToolSelectionUiController>();
        engine::Entity* menu = engine::Entity::Create("Menu", root);
        panel->_toolSelectionArrowButton = menu->AddComponent<engine::Button>();
        // The fade test finds this image through the button's entity, so both have to sit on the
        // same one.
        menu->AddComponent<engine::Image>();
        panel->_listOpenMenuButton = {panel->_toolSelectionArrowButton};
        panel->_selectionMenuTransform = menu;
        panel->_currentCellSelectedImage = engine::Entity::Create("Current", menu)->AddComponent<engine::Image>();
        engine::Entity* body = engine::Entity::Create("Body", root);
        panel->_toolsCanvasGroup = body->AddComponent<engine::CanvasGroup>();
        for (ToolKind kind : kAll) {
            engine::Entity* slot = engine::Entity::Create("Slot", body);
            auto* cell = slot->AddComponent<vg::ToolListCell>();
            // The cell's button and picture sit on a child of the slot. Shown reads the active
            // flag of the slot, not of this child.
            engine::Entity* moved = engine::Entity::Create("Cell", slot);
            cell->_cellTransform = moved;
            cell->_cellButton = moved->AddComponent<engine::Button>();
            cell->_cellImage = moved->AddComponent<engine::Image>();
            // Each cell gets a sprite object of its own, so comparing sprites tells which cell's
            // picture the menu button has taken over.
            cell->_cellImage->sprite = std::make_shared<engine::Sprite>();
            cell->_selectionOverlay = engine::Entity::Create("Overlay", moved)->AddComponent<engine::Image>();
            // Starts switched off, so an active overlay later on can only have been turned on by
            // the code under test.
            cell->_selectionOverlay->GetEntity().SetActive(false);
            cell->_cellType = kind;
            panel->_toolSelectionList.emplace_back(cell);
        }
        // Reads the fixture's field at every call, so a test can change `owned` after Build and
        // the panel finds the new list the next time it asks.
        panel->_ownedTools = [this] { return owned; };
        // Copied into the lambda because the parameter is gone once Build returns, while the panel
        // keeps the function. The tried tool therefore stays the same for the whole test.
        panel->_toolToTry = [tried] { return tried; };
        panel->Setup();
        Step();  // starts: the cells are chosen
    }
    // Gives null for a kind without a cell. The tests use the result unchecked, which holds
    // because Build makes a cell for every kind they ask for.
    vg::ToolListCell* Cell(ToolKind kind) const {
        for (auto& c : panel->_toolSelectionList)
            if (c->CellType() == kind) return c.Get();
        return nullptr;
    }
    std::vector<ToolKind> Shown() const {
        std::vector<ToolKind> out;
        for (auto& c : panel->_toolSelectionList)
            if (c->GetEntity().ActiveSelf()) out.push_back(c->CellType());
        return out;
    }
    // Eight steps give the list time to finish opening. The ASSERT in here leaves only this
    // helper: after a failure the calling test still runs on.
    void Open() {
        panel->OnSelectionMenuClicked();
        Step(8);
        ASSERT_EQ(panel->CurrentState(), State::Shown);
    }

    // Set it before Build to affect the first choice of cells. A later change needs the inventory
    // message to reach the panel.
    std::vector<ToolKind> owned;
    vg::ToolSelectionUiController* panel = nullptr;
};

TEST_F(ToolPanel, APlayerWithoutToolsSeesTheFourBasicCells) {
    Build();
    EXPECT_EQ(Shown(), (std::vector<ToolKind>{ToolKind::None, ToolKind::Pickaxe, ToolKind::TNT, ToolKind::Drill}));
    EXPECT_TRUE(bus->toolRequests.empty()) << "no try-out: no tool is asked for";
}

TEST_F(ToolPanel, OwnedToolsAndTheTriedToolShowTheirCells) {
    // Has to come before Build, whose last step already chooses the cells.
    owned = {ToolKind::RobotHand};
    Build(ToolKind::MultiBlock);
    const auto shown = Shown();
    EXPECT_NE(std::find(shown.begin(), shown.end(), ToolKind::RobotHand), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), ToolKind::MultiBlock), shown.end());
    // This kind is neither owned nor tried. Without this check a panel that simply showed all its
    // cells would pass.
    EXPECT_EQ(std::find(shown.begin(), shown.end(), ToolKind::TNTFuturistic), shown.end());
    // The try-out puts the builder in hand after the first delivery; the panel follows the answer.
    EXPECT_EQ(bus->toolRequests, (std::vector<ToolKind>{ToolKind::MultiBlock}));
    // The request is already recorded above, but the overlay and the picture change only once the
    // answer has been delivered, which takes a further step.
    Step();
    EXPECT_TRUE(Cell(ToolKind::MultiBlock)->_selectionOverlay->GetEntity().ActiveSelf());
    EXPECT_EQ(panel->CurrentCellSelectedImage()->sprite, Cell(ToolKind::MultiBlock)->CellImage()->sprite);
}

TEST_F(ToolPanel, AnInventoryUpdateShowsANewToolAndDoesNotAskForTheTriedToolAgain) {
    Build(ToolKind::MultiBlock);
    Step(2);
    // Drops the try-out's own request, so the list checked at the end holds only what was asked
    // from here on. A repeated try-out request would make it Drill, MultiBlock instead of Drill
    // alone.
    bus->toolRequests.clear();
    // The player switches to the drill, then the backend's tool list arrives with the robot hand.
    panel->OnButtonClicked(ToolKind::Drill);
    Step(2);
    // Changed before the message goes out, so that the panel finds the robot hand in `owned`
    // whenever it reacts to the update.
    owned = {ToolKind::RobotHand};
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::BrimbleCloudsInventoryToolsUpdated({"robot_hand"}));
    Step(2);
    EXPECT_TRUE(Cell(ToolKind::RobotHand)->GetEntity().ActiveSelf());
    EXPECT_EQ(bus->toolRequests, (std::vector<ToolKind>{ToolKind::Drill})) << "the drill stays in hand";
    EXPECT_TRUE(Cell(ToolKind::Drill)->_selectionOverlay->GetEntity().ActiveSelf());
}

TEST_F(ToolPanel, ATapAsksOnTheBusAndTheSelectionFollowsOnlyTheAnswer) {
    Build();
    Open();
    // The bus now records requests without answering them, which separates the tap from the tool
    // change. The test sends the answer itself further down.
    bus->answer = false;
    Cell(ToolKind::Drill)->_cellButton->Press();
    Step(2);
    EXPECT_EQ(bus->toolRequests, (std::vector<ToolKind>{ToolKind::Drill}));
    EXPECT_FALSE(Cell(ToolKind::Drill)->_selectionOverlay->GetEntity().ActiveSelf()) << "no answer, no change";
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::ToolChangedMessage(ToolKind::Drill));
    Step();
    // Goes through all the kinds, not just the drill, so an overlay left on from an earlier
    // selection fails too.
    for (ToolKind kind : kAll)
        EXPECT_EQ(Cell(kind)->_selectionOverlay->GetEntity().ActiveSelf(), kind == ToolKind::Drill) << int(kind);
}

TEST_F(ToolPanel, TheMenuButtonFadesAndLocksWhileTheListIsOpen) {
    Build();
    auto* button = panel->_toolSelectionArrowButton.Get();
    EXPECT_TRUE(button->interactable);
    panel->OnSelectionMenuClicked();
    // Checked before any step: the lock comes with the click itself and does not wait for the
    // opening to finish.
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(bus->toolListOpened, 0) << "announced on the bus, delivered later";
    Step(8);
    EXPECT_EQ(bus->toolListOpened, 1);
    EXPECT_EQ(button->GetEntity().GetComponent<engine::Image>()->color.a, 0);
    // No tap on the panel is involved here: the message alone has to close the list and give the
    // button back.
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::UsingToolMessage{});
    Step(8);
    EXPECT_EQ(panel->CurrentState(), State::Hidden) << "using the tool closes the list";
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(button->GetEntity().GetComponent<engine::Image>()->color.a, 255);
}

TEST_F(ToolPanel, OpeningTheToolListClosesTheBlockGroupListAndTheReverse) {
    Build();
    engine::Entity* root = engine::Entity::Create("Groups");
    // A second list of another kind, with only its canvas group filled. The two lists are not
    // given a pointer to each other, so the closing has to travel by another way than a direct
    // call from the test.
    auto* groups = root->AddComponent<vg::BlockTypeSelectionListController>();
    groups->_toolsCanvasGroup = engine::Entity::Create("Body", root)->AddComponent<engine::CanvasGroup>();
    groups->Setup();
    Step();
    groups->OnSelectionMenuClicked();
    Step(8);
    ASSERT_EQ(groups->CurrentState(), State::Shown);
    panel->OnSelectionMenuClicked();
    // The same eight steps have to cover both movements, the block group list closing and the tool
    // list opening.
    Step(8);
    EXPECT_EQ(panel->CurrentState(), State::Shown);
    EXPECT_EQ(groups->CurrentState(), State::Hidden);
    groups->OnSelectionMenuClicked();
    Step(8);
    EXPECT_EQ(groups->CurrentState(), State::Shown);
    EXPECT_EQ(panel->CurrentState(), State::Hidden);
}

}  // namespace
}  // namespace ingametest

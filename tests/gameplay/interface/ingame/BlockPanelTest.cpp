// The block panel: which entries each list takes, the requests its building makes, the premium
// list's order and first registration, following the skills' answers (interactable list, group
// cells, cross-fade), the slide with the tool, a group choice, and the premium list built again
// after the backend brings new blocks.

#include <stdexcept>

#include "InGameFixture.h"
#include "gameplay/interface/panels/BlockSelectionUiController.h"
#include "gameplay/interface/panels/PremiumBlockSelectionListController.h"
#include "scenes/player/InGameInterface.h"
#include "world/BlockBaseList.h"

namespace ingametest {
namespace {

using State = vg::RetractableListUiState;
using vg::BlockGroup;

// Builds one theme entry with its own block base. The icon name is derived from the block name, so
// "Block_000" gets "Block_000.png"; with icon set to false it stays empty, and the lists then
// leave the entry out.
vg::BlockBaseListItem Item(BlockType type, const std::string& name, bool icon = true) {
    vg::BlockBaseListItem item;
    item.type = type;
    item.blockBase = std::make_shared<vg::BlockBase>();
    item.blockBase->name = name;
    if (icon) item.icon = name + ".png";
    return item;
}

// Grass-like plain blocks, two premium blocks, one furniture kind, an entry without an icon and
// an unknown one.
vg::BlockBaseList Theme(bool furniture = true) {
    // The order of the entries matters. The star has to stay at index 6, where the first test
    // clears its icon, and Premium_0 has to come before Premium_1 for the registration order
    // checked below. The table is appended last, so leaving it out shifts no other index.
    vg::BlockBaseList list;
    list.list = {Item(BlockType::Block_000, "Block_000"),       Item(BlockType::PremiumBlock_0, "Premium_0"),
                 Item(BlockType::Block_001, "Block_001"),       Item(BlockType::Block_002, "NoIcon", false),
                 Item(BlockType::PremiumBlock_1, "Premium_1"),  Item(BlockType::Unknown, "Unknown"),
                 Item(BlockType::Star, "Star")};
    if (furniture) list.list.push_back(Item(BlockType::TableXEast, "Table"));
    return list;
}

// Wires a whole block panel by hand and replaces the premium list's outside calls with lambdas
// over owned and stored. A test fills those two before Build to affect the first filling, and may
// change them later to affect a rebuild.
class BlockPanel : public InGameFixture {
protected:
    void SetUp() override {
        InGameFixture::SetUp();
        vg::InGameInterface::Register(rt);
    }

    // Creates one list on its own child entity. Its canvas group starts at alpha 0, so an alpha of
    // 1 seen later must come from the cross-fade and not from the set-up.
    vg::BlockSelectionListController* List(engine::Entity& root, const char* name, bool premium) {
        engine::Entity* e = engine::Entity::Create(name, &root);
        vg::BlockSelectionListController* list =
            premium ? e->AddComponent<vg::PremiumBlockSelectionListController>() : e->AddComponent<vg::BlockSelectionListController>();
        list->_blockListElementTemplate = vg::InGameInterface::BlockCellTemplate;
        list->_listCanvasGroup = e->AddComponent<engine::CanvasGroup>();
        list->_listCanvasGroup->alpha = 0;
        return list;
    }

    // Setup comes last because it fills the lists at once: the tests read the cells and the
    // registrations straight after Build, without a step. Every field and callback it may use has
    // to be in place by then.
    void Build(const vg::BlockBaseList& theme) {
        engine::Entity* root = engine::Entity::Create("BlockPanel");
        auto& rect = root->UseTransform<engine::RectTransform>();
        // The height of 100 is the panel's start height, from which the slide test works out its
        // offsets.
        rect.sizeDelta = {640, 100};
        panel = root->AddComponent<vg::BlockSelectionUiController>();
        panel->_blockSelectionRectTransform = &rect;
        base = List(*root, "Base", false);
        furniture = List(*root, "Furniture", false);
        // The downcast is valid only because the true passed here makes List create the premium
        // type.
        premium = static_cast<vg::PremiumBlockSelectionListController*>(List(*root, "Premium", true));
        // Returns a copy of stored as it is at the moment of the call, so a test can change the
        // list after Build and have a rebuild see the new order.
        premium->_premiumBlocksList = [this] { return stored; };
        premium->_isBlockOwned = [this](const std::string& n) { return std::count(owned.begin(), owned.end(), n) > 0; };
        // Records each call as one entry and also puts the names at the front of stored, so that a
        // later read of the premium list contains what was registered.
        premium->_registerBlocksPurchased = [this](const std::vector<std::string>& names) {
            registered.push_back(names);
            stored.insert(stored.begin(), names.begin(), names.end());
        };
        panel->_baseBlockSelectionListController = base;
        panel->_furnitureBlockSelectionListController = furniture;
        panel->_premiumBlockSelectionListController = premium;
        fade = root->AddComponent<vg::BlockSelectionListTransitionController>();
        fade->_blockSelectionListController = {base, furniture, premium};
        engine::Entity* groupsEntity = engine::Entity::Create("Groups", root);
        groups = groupsEntity->AddComponent<vg::BlockTypeSelectionListController>();
        groups->_toolsCanvasGroup = engine::Entity::Create("Body", groupsEntity)->AddComponent<engine::CanvasGroup>();
        groups->_currentCellSelectedImage = groupsEntity->AddComponent<engine::Image>();
        // The groups follow the order of the lists given to the transition controller. The base
        // group therefore sits at index 0 of the selection list, which the block change test
        // relies on.
        for (BlockGroup g : {BlockGroup::BaseBlock, BlockGroup::Furniture, BlockGroup::PremiumBlocks}) {
            engine::Entity* cellEntity = engine::Entity::Create("Group", &groups->_toolsCanvasGroup->GetEntity());
            auto* cell = cellEntity->AddComponent<vg::BlockTypeListCell>();
            cell->_cellType = g;
            cell->_cellImage = cellEntity->AddComponent<engine::Image>();
            // Each cell gets a sprite object of its own, so comparing sprite pointers tells which
            // cell's image was taken over as the selected one.
            cell->_cellImage->sprite = std::make_shared<engine::Sprite>();
            groups->_toolSelectionList.emplace_back(cell);
        }
        panel->_blockTypeSelectionListController = groups;
        panel->_transitionController = fade;
        panel->Setup(theme);
    }
    // Keeps the order of the cells, so a comparison with an expected vector checks the order and
    // the number of cells as well as their types.
    static std::vector<BlockType> Types(const vg::BlockSelectionListController* list) {
        std::vector<BlockType> out;
        for (auto& c : list->Cells()) out.push_back(c->UiBlockType());
        return out;
    }

    // Inputs of the premium callbacks: owned answers whether a name is owned, and stored is the
    // player's ordered list.
    std::vector<std::string> owned, stored;
    std::vector<std::vector<std::string>> registered;
    // Null until Build has run, so a test must call it before using any of these pointers.
    vg::BlockSelectionUiController* panel = nullptr;
    vg::BlockSelectionListController *base = nullptr, *furniture = nullptr;
    vg::PremiumBlockSelectionListController* premium = nullptr;
    vg::BlockSelectionListTransitionController* fade = nullptr;
    vg::BlockTypeSelectionListController* groups = nullptr;
};

TEST_F(BlockPanel, EachListTakesTheSelectableEntriesOfItsGroupAndEveryCellAsksForItsListsBlock) {
    vg::BlockBaseList theme = Theme();
    theme.list[6].icon.clear();  // the star, as the interface clears it
    Build(theme);
    // Block_002 is missing for its empty icon, and so is the star once its icon is cleared. The
    // unknown type is left out although it has an icon.
    EXPECT_EQ(Types(base), (std::vector<BlockType>{BlockType::Block_000, BlockType::Block_001}));
    EXPECT_EQ(Types(furniture), (std::vector<BlockType>{BlockType::TableXEast}));
    EXPECT_TRUE(Types(premium).empty()) << "no premium block is owned";
    EXPECT_EQ(base->Cells()[1]->GetEntity().GetName(), "Block_001") << "cells are named after their block";
    // The base list has two cells and so gives Block_000 twice, the furniture list has one and
    // gives the table, and the empty premium list adds nothing.
    Step();
    // One request per created cell, each naming its list's first block; the last one wins.
    EXPECT_EQ(bus->blockRequests,
              (std::vector<BlockType>{BlockType::Block_000, BlockType::Block_000, BlockType::TableXEast}));
    // The last request was for the table, so these steps give the cross-fade time to finish on the
    // furniture list.
    Step(8);
    EXPECT_TRUE(furniture->ListCanvasGroup()->interactable);
    EXPECT_FALSE(base->ListCanvasGroup()->interactable);
    EXPECT_FLOAT_EQ(furniture->ListCanvasGroup()->alpha, 1);
    EXPECT_FLOAT_EQ(base->ListCanvasGroup()->alpha, 0);
}

TEST_F(BlockPanel, OwnedPremiumBlocksAreRegisteredOnTheFirstFillingAndEndUpCurrent) {
    // Given in the reverse of the theme's order, so that the checks below can tell the two orders
    // apart.
    owned = {"Premium_1", "Premium_0"};
    Build(Theme());
    EXPECT_EQ(Types(premium), (std::vector<BlockType>{BlockType::PremiumBlock_0, BlockType::PremiumBlock_1}));
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered[0], (std::vector<std::string>{"Premium_0", "Premium_1"})) << "in block-list order";
    Step(10);
    // The premium list comes after the other two, so its first block is the last request and
    // becomes the current one.
    EXPECT_EQ(bus->blockRequests.back(), BlockType::PremiumBlock_0);
    EXPECT_FLOAT_EQ(premium->ListCanvasGroup()->alpha, 1) << "the premium list shows after the cross-fade";
    EXPECT_FLOAT_EQ(furniture->ListCanvasGroup()->alpha, 0);
}

TEST_F(BlockPanel, AStoredPremiumListSetsTheOrderAndLeavesOutNamesNotInIt) {
    owned = {"Premium_0", "Premium_1"};
    // The two lists overlap in one name only. Premium_0 is owned but not stored, and "Gone" is
    // stored but neither owned nor in the theme, so just Premium_1 gets a cell. As the list is not
    // empty, nothing is registered.
    stored = {"Premium_1", "Gone"};
    Build(Theme());
    EXPECT_EQ(Types(premium), (std::vector<BlockType>{BlockType::PremiumBlock_1}));
    EXPECT_TRUE(registered.empty());
}

TEST_F(BlockPanel, ABlockChangeMovesTheSelectionTheInteractableListAndTheGroupCell) {
    // Without furniture or owned premium blocks only the base list has cells, so the selection
    // moves inside one list, from Block_000 to Block_001.
    Build(Theme(false));
    Step(10);
    // Clears what the build itself may have counted, so that the check at the end sees only the
    // announcement caused by this change.
    bus->blockListOpened = 0;
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::BlockChangedMessage(BlockType::Block_001));
    Step();
    EXPECT_EQ(base->LastSelectedTypeOnList(), BlockType::Block_001);
    EXPECT_TRUE(base->ListCanvasGroup()->interactable);
    EXPECT_FALSE(furniture->ListCanvasGroup()->interactable);
    EXPECT_FALSE(base->Cells()[0]->_blockOutline->GetEntity().ActiveSelf());
    EXPECT_TRUE(base->Cells()[1]->_blockOutline->GetEntity().ActiveSelf());
    EXPECT_EQ(base->Cells()[1]->_cellHolder->GetTransform().LocalScale(), engine::Vector3(1.056f));
    // Compares the sprite pointers: the selected image must hold the very sprite of cell 0, the
    // base group.
    EXPECT_EQ(groups->CurrentCellSelectedImage()->sprite, groups->_toolSelectionList[0]->CellImage()->sprite);
    Step();
    EXPECT_EQ(bus->blockListOpened, 1) << "the group list announces itself, which closes the tool list";
}

TEST_F(BlockPanel, AChangeToFurnitureCrossFadesInAFifthOfASecondAndASecondChangeThereStartsNoFade) {
    owned = {};
    vg::BlockBaseList theme = Theme();
    Build(theme);
    Step(10);  // the furniture list is current after the build
    // Brings the base list to full visibility first, so that the change to furniture has something
    // to fade out. The assertion on its alpha guards this starting point.
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::BlockChangedMessage(BlockType::Block_000));
    Step(10);
    ASSERT_FLOAT_EQ(base->ListCanvasGroup()->alpha, 1);
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::BlockChangedMessage(BlockType::TableXEast));
    Step();  // delivered: the fade's first step
    EXPECT_FLOAT_EQ(furniture->ListCanvasGroup()->alpha, 0);
    // Three steps stop inside the fade and three more complete it. The checks in between only ask
    // for a value strictly between 0 and 1, so they don't depend on the shape of the curve.
    Step(3);
    const float half = furniture->ListCanvasGroup()->alpha;
    EXPECT_GT(half, 0);
    EXPECT_LT(half, 1);
    EXPECT_NEAR(base->ListCanvasGroup()->alpha, 1 - half, 1e-4) << "the curves mirror each other";
    Step(3);
    EXPECT_FLOAT_EQ(furniture->ListCanvasGroup()->alpha, 1);
    EXPECT_FLOAT_EQ(base->ListCanvasGroup()->alpha, 0);
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::BlockChangedMessage(BlockType::TableXEast));
    // Set before the step that delivers the message. A fade would pull the value towards one of
    // its ends, so an unchanged 0.5 shows that none ran.
    base->ListCanvasGroup()->alpha = 0.5f;  // a fade that started would move this
    Step(3);
    EXPECT_FLOAT_EQ(base->ListCanvasGroup()->alpha, 0.5f) << "the furniture list was fully visible: no fade";
}

TEST_F(BlockPanel, ChoosingAGroupAsksForItsListsBlockAndAnEmptyListChangesNothing) {
    Build(Theme());
    Step(10);
    bus->blockRequests.clear();
    // Called directly and not through a message. The base list answers with its first block, while
    // the premium list, with nothing owned, must add no second request.
    panel->OnBlockTypeSelected(BlockGroup::BaseBlock);
    panel->OnBlockTypeSelected(BlockGroup::PremiumBlocks);
    Step();
    EXPECT_EQ(bus->blockRequests, (std::vector<BlockType>{BlockType::Block_000}));
    // No list belongs to group 7, and the exception reaches the caller instead of the choice being
    // ignored.
    EXPECT_THROW(panel->OnBlockTypeSelected(BlockGroup(7)), std::out_of_range);
}

TEST_F(BlockPanel, ThePanelSlidesOutForToolsThatPlaceNothingAndBackFromWhereItWas) {
    Build(Theme());
    const float h = panel->StartHeight();
    ASSERT_EQ(h, 100);
    auto* rect = panel->_blockSelectionRectTransform.Get();
    // Taken before any tool message, to show that the refused change below doesn't move the panel
    // at all, not even to its hidden offset.
    const engine::Vector2 editorMin = rect->OffsetMin();
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::ToolChangedMessage(ToolKind::Drill));
    Step(2);
    EXPECT_EQ(panel->CurrentState(), State::Hidden) << "a first tool without blocks is refused from Hidden";
    EXPECT_EQ(rect->OffsetMin(), editorMin) << "the panel keeps its editor place";
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::ToolChangedMessage(ToolKind::Pickaxe));
    Step(8);
    EXPECT_EQ(panel->CurrentState(), State::Shown);
    EXPECT_FLOAT_EQ(rect->OffsetMin().y, 0);
    EXPECT_FLOAT_EQ(rect->OffsetMax().y, h);
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::ToolChangedMessage(ToolKind::TNT));
    Step(3);
    // The percentage is 1 when shown and 0 when hidden, and the offset is 1.35 times the height
    // times the part still missing. With a height of 100 and a percentage of 0.6 the lower edge is
    // at 54.
    const float p = panel->CurrentAnimationPercentage();
    ASSERT_GT(p, 0);
    ASSERT_LT(p, 1);
    EXPECT_NEAR(rect->OffsetMin().y, 1.35f * h * (1 - p), 1e-3);
    // Sent while the panel is still sliding out, so the direction has to turn round halfway.
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::ToolChangedMessage(ToolKind::MultiBlock));
    Step(8);
    EXPECT_EQ(panel->CurrentState(), State::Shown) << "back in from where it was";
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::ToolChangedMessage(ToolKind::Drill));
    Step(8);
    EXPECT_EQ(panel->CurrentState(), State::Hidden);
    // For a height of 100 the edges end at 135 and 235. They stay one height apart, so the panel
    // is moved and not resized.
    EXPECT_FLOAT_EQ(rect->OffsetMin().y, 1.35f * h);
    EXPECT_FLOAT_EQ(rect->OffsetMax().y, 2.35f * h);
}

TEST_F(BlockPanel, NewBlocksFromTheBackendRebuildThePremiumListWithoutChangingTheCurrentBlock) {
    owned = {"Premium_0"};
    Build(Theme());
    Step(10);
    // Moves the current block out of the premium list, while that list still keeps PremiumBlock_0
    // as its recorded one.
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::BlockChangedMessage(BlockType::Block_001));
    Step(2);
    bus->blockRequests.clear();
    // A pack was bought: the player's list has the new block first.
    owned = {"Premium_0", "Premium_1"};
    stored = {"Premium_1", "Premium_0"};
    // Sent twice before a step. A rebuild that added to the old cells, or ran twice without
    // clearing them, would leave more than two.
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::BrimbleCloudsInventoryBlocksUpdated({"Premium_0", "Premium_1"}));
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::BrimbleCloudsInventoryBlocksUpdated({"Premium_0", "Premium_1"}));
    Step(3);
    EXPECT_EQ(Types(premium), (std::vector<BlockType>{BlockType::PremiumBlock_1, BlockType::PremiumBlock_0}))
        << "built once, in the stored order";
    EXPECT_TRUE(bus->blockRequests.empty()) << "the player keeps the block in hand";
    // Cell 0 now holds the new PremiumBlock_1. It must not look selected, because the block in
    // hand is still Block_001 from the base list.
    EXPECT_FALSE(premium->Cells()[0]->_blockOutline->GetEntity().ActiveSelf());
    EXPECT_EQ(premium->LastSelectedTypeOnList(), BlockType::PremiumBlock_0) << "the list's recorded block stays";
}

}  // namespace
}  // namespace ingametest

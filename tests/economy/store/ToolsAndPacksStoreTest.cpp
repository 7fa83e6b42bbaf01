// The tools and block pack tabs with their detail windows: cards, matching a tool by kind,
// buying (the tool in hand, the pack's blocks in the premium list), trying a tool, the pack
// cube and its icons.

#include <gtest/gtest.h>

#include "backend/manager/BrimbleCloudsMessages.h"
#include "economy/store/StoreTryMode.h"
#include "economy/store/blocks/BlockPackPreviewController.h"
#include "economy/store/blocks/BlockPresentationController.h"
#include "economy/store/blocks/BlocksPackDetailWindow.h"
#include "economy/store/blocks/BlocksPackStoreController.h"
#include "economy/store/blocks/BlocksPackThumbsHolder.h"
#include "economy/store/tools/ToolsDetailWindowController.h"
#include "economy/store/tools/ToolsStoreController.h"
#include "tests/economy/store/StoreFixture.h"
#include "ui/animation/AnimationEventDispatcher.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/ChangeToolMessage.h"
#include "world/data/WorldData.h"

namespace vg::testing {
namespace {

using ToolState = ToolsDetailWindowController::ToolStoreButtonType;
using PackState = BlocksPackDetailWindow::PackStoreButtonType;

// Keeps the tool and tool-list messages the store sends.
class ToolMessages : public IMessageSubscriber<ChangeToolMessage>, public IMessageSubscriber<BrimbleCloudsInventoryToolsUpdated> {
public:
    // Listens for tool changes from construction on. The tool-list message is not subscribed here:
    // a test that wants it must subscribe, and must also unsubscribe before this object goes,
    // because the destructor ends only the tool-change subscription.
    ToolMessages() {
        MessageBroadcaster::Instance().Subscribe<ChangeToolMessage>(this);
    }
    ~ToolMessages() override { MessageBroadcaster::Instance().Unsubscribe<ChangeToolMessage>(this); }
    void OnMessageReceived(const ChangeToolMessage& m) override { changed.push_back(m.ToolType); }
    void OnMessageReceived(const BrimbleCloudsInventoryToolsUpdated& m) override { lists.push_back(m.Ids); }
    std::vector<ToolKind> changed;
    std::vector<std::vector<std::string>> lists;
};

class ToolsAndPacks : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // The order matters to the tests: two TNT tools stand at positions 1 and 2, so a search by
        // kind stops at the cheaper one, and the drill is last, next to the pickaxe when the pages
        // wrap.
        tools = {ToolProduct("tool_pickaxe", ToolKind::Pickaxe, 0), ToolProduct("tool_tnt", ToolKind::TNT, 120),
                 ToolProduct("tool_tnt_big", ToolKind::TNT, 400), ToolProduct("tool_drill", ToolKind::Drill, 200)};
        ownedTools = {"tool_pickaxe"};
        packs = {PackProduct("p1", {"b1", "b2", "b3"}, 100), PackProduct("p2", {"b4"}, 180)};
    }
    // Opens the detail page directly, without the store window beneath it. The intent gets the
    // chosen tool and the whole list to page through, so changes to tools must be made before this
    // call.
    ToolsDetailWindowController* OpenTool(const StoreToolProduct& chosen) {
        Open(std::make_shared<ToolsDetailWindowIntent>(chosen, tools));
        Settle();
        return Find<ToolsDetailWindowController>();
    }
    // The index must lie inside packs. The intent is built from the pack as it is now, so a test
    // edits packs before opening.
    BlocksPackDetailWindow* OpenPack(size_t index) {
        Open(std::make_shared<BlocksPackDetailWindowIntent>(packs[index], packs));
        Settle();
        return Find<BlocksPackDetailWindow>();
    }
};

TEST_F(ToolsAndPacks, ToolCardsShowThePriceOrTheOwnedMark) {
    // Replaces the text but not the number 200, so the card's "-" proves that it shows PriceText
    // and does not format Price.
    tools[3].PriceText = "-";
    OpenStore(StoreWindowIntent::TabType::Tools);
    Settle();
    auto cells = Find<ToolsStoreController>()->_listController->Cells();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_TRUE(cells[0]->ShowsOwned());
    EXPECT_FALSE(cells[0]->_priceHolder->ActiveSelf());
    // The pickaxe has the price text "0", so an empty label means that the card never wrote it,
    // not that there was nothing to write.
    EXPECT_EQ(cells[0]->_toolPrice->text, "") << "an owned tool's price is left alone";
    EXPECT_FALSE(cells[1]->ShowsOwned());
    EXPECT_EQ(cells[1]->_toolPrice->text, "120");
    EXPECT_EQ(cells[3]->_toolPrice->text, "-");
}

// The page looks its tool up by kind, not by offer. "tool_tnt_big" at position 2 therefore opens
// "tool_tnt" at position 1. From there left goes to 0, left again wraps to 3, and right wraps back
// to 0.
TEST_F(ToolsAndPacks, AToolPageShowsTheFirstToolOfTheChosenKind) {
    auto* detail = OpenTool(tools[2]);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->CurrentIndex(), 1);
    EXPECT_EQ(detail->Current()->RemoteOfferId, "tool_tnt");
    detail->GoLeft();
    EXPECT_EQ(detail->Current()->RemoteOfferId, "tool_pickaxe");
    detail->GoLeft();
    EXPECT_EQ(detail->Current()->RemoteOfferId, "tool_drill");
    detail->GoRight();
    EXPECT_EQ(detail->Current()->RemoteOfferId, "tool_pickaxe");
}

TEST_F(ToolsAndPacks, AnOwnedToolShowsTheOwnedTextAndNoTryButton) {
    auto* detail = OpenTool(tools[0]);
    EXPECT_EQ(detail->State(), ToolState::Owned);
    EXPECT_TRUE(detail->_ownedText->ActiveSelf());
    EXPECT_FALSE(detail->_buyButton->GetEntity().ActiveSelf());
    EXPECT_FALSE(detail->_tryButton->GetEntity().ActiveSelf());
    // Moves from the owned pickaxe to "tool_tnt", which is not owned; the buttons hidden a moment
    // ago must come back on the same page.
    detail->GoRight();
    EXPECT_EQ(detail->State(), ToolState::Buy);
    EXPECT_TRUE(detail->_buyButton->GetEntity().ActiveSelf());
    EXPECT_TRUE(detail->_tryButton->GetEntity().ActiveSelf());
}

// Ownership is granted before the window's callback runs, so the page can turn to Owned at once.
// The message that changes the tool in hand is checked two frames later and must arrive exactly
// once.
TEST_F(ToolsAndPacks, ABoughtToolGoesIntoTheHand) {
    ToolMessages messages;
    auto* detail = OpenTool(tools[3]);
    detail->_buyButton->onClick.Invoke();
    ASSERT_EQ(purchases, (std::vector<std::string>{"tool_drill"}));
    CompletePurchase([&] { ownedTools.insert("tool_drill"); });
    EXPECT_EQ(detail->State(), ToolState::Owned);
    Frames(2);
    EXPECT_EQ(messages.changed, (std::vector<ToolKind>{ToolKind::Drill}));
    bool buy = false;
    // Each matching event overwrites the result, so the last buy event decides; it must carry at
    // least two data entries.
    for (auto& e : *analytics)
        if (e.name == "tool_buy_event") buy = e.data.size() >= 2;
    EXPECT_TRUE(buy);
}

// With a demo world already running, trying a tool must not load another world. The running
// world's intent receives the tool, the windows close, and the worn character is passed on as the
// trial character.
TEST_F(ToolsAndPacks, TryingAToolInTheTryWorldSwitchesTheToolInPlace) {
    ToolMessages messages;
    MessageBroadcaster::Instance().Subscribe<BrimbleCloudsInventoryToolsUpdated>(&messages);
    worn = "a";
    auto world = std::make_shared<FakeWorldIntent>(true);
    nav->NavigateToNextView(world, false, false);
    Settle();
    OpenTool(tools[3]);
    // A separate config from the one inside the running intent; both are marked as demo maps.
    auto tryWorld = std::make_shared<WorldSelectionConfig>();
    tryWorld->IsDemoMap = true;
    tryWorld->Data = std::make_shared<WorldData>();
    EXPECT_EQ(StoreTryMode::TryTool(tryWorld, ToolKind::Drill), StoreTryMode::Outcome::StayedInTryWorld);
    Settle();
    EXPECT_EQ(world->ToolToTry, ToolKind::Drill);
    EXPECT_FALSE(nav->HasSomeWindowOnStack());
    EXPECT_EQ(trial, "a") << "the try world shows the worn character";
    ASSERT_EQ(messages.lists.size(), 1u);
    // The list holds what the player owns. The drill being tried is not added to it.
    EXPECT_EQ(messages.lists[0], (std::vector<std::string>{"tool_pickaxe"}));
    // Needed by hand before messages leaves scope, since its destructor does not end this
    // subscription.
    MessageBroadcaster::Instance().Unsubscribe<BrimbleCloudsInventoryToolsUpdated>(&messages);
}

// Beneath the page lies only the plain test scene, not a player scene. The attempt must end in a
// warning, keep the detail page as the current window, and leave the trial character unset.
TEST_F(ToolsAndPacks, TryingAToolWithNowhereToComeBackToStaysInTheStore) {
    auto* detail = OpenTool(tools[1]);
    auto tryWorld = std::make_shared<WorldSelectionConfig>();
    tryWorld->Data = std::make_shared<WorldData>();
    detail->_tryWorldSelectionConfig = tryWorld;
    detail->OpenTryMode();
    Settle();
    EXPECT_TRUE(Logged(engine::LogType::Warning, "the store stays open"));
    EXPECT_EQ(nav->GetCurrentWindowIntentId(), WindowId::ToolsDetailWindow);
    EXPECT_TRUE(trial.empty());
}

TEST_F(ToolsAndPacks, APackShowsItsIconsAndCyclesItsBlocksOnTheCube) {
    auto* detail = OpenPack(0);
    ASSERT_NE(detail, nullptr);
    auto* thumbs = detail->_blocksPackThumbsHolder.Get();
    EXPECT_EQ(thumbs->ShownCount(), 3);
    // The holder has a fixed row of images. Those from index 3 on must be switched off, not left
    // showing an earlier pack.
    for (size_t i = 0; i < thumbs->blocksThumbsImage.size(); ++i)
        EXPECT_EQ(thumbs->blocksThumbsImage[i]->GetEntity().ActiveSelf(), i < 3) << i;
    auto* preview = detail->_blocksPackPreviewController.Get();
    BlockPresentationController* cube = preview->CurrentPreviewModel();
    ASSERT_NE(cube, nullptr);
    auto* dispatcher = cube->GetEntity().GetComponent<AnimationEventDispatcher>();
    ASSERT_NE(dispatcher, nullptr);
    std::vector<float> shown;
    // The animation's repeating event moves the cube to the next block. The face x equals the
    // block's index, so reading it before each event gives 0, 1, 2 and, after wrapping, 0 again.
    for (int i = 0; i < 4; ++i) {
        shown.push_back(cube->_faceUVs[0].x);
        dispatcher->OnAnimationEventRepeating();
    }
    EXPECT_EQ(shown, (std::vector<float>{0, 1, 2, 0})) << "block 1, 2, 3, 1";
    // 0.0625 is 1/16, which a float holds exactly, so a plain comparison is enough.
    EXPECT_EQ(cube->_mainTextureTilling.x, 0.0625f);
    // The second pack has one block, so two of the three icons must go dark. With two packs, right
    // from the last wraps to "p1" and left from the first wraps to "p2".
    detail->GoRight();
    EXPECT_EQ(thumbs->ShownCount(), 1);
    detail->GoRight();
    EXPECT_EQ(detail->Current()->OfferId, "p1");
    detail->GoLeft();
    EXPECT_EQ(detail->Current()->OfferId, "p2");
}

// The pack shows "b4" but its offer grants "b1" and "b2". The granted ids must be the ones put
// before "b9", which proves that the window registers OfferItemIds and not the blocks on display.
TEST_F(ToolsAndPacks, ABoughtPackPutsItsBlocksFirstAndStaysOwnedUntilTheBoardCatchesUp) {
    premiumBlocks = {"b9"};
    // The offer grants what the board says, in its order.
    packs[1].OfferItemIds = {"b1", "b2"};
    auto* detail = OpenPack(1);
    EXPECT_EQ(detail->State(), PackState::Buy);
    // Taken after opening, so that only the fetches caused by the purchase are counted.
    const int boardBefore = boardFetches, inventoryBefore = inventoryFetches;
    detail->_buyButton->onClick.Invoke();
    // Grants nothing on purpose: ownedPacks stays empty and the service still denies ownership.
    // The Owned state must therefore come from the window's own memory of the purchase.
    CompletePurchase([] {});
    EXPECT_EQ(premiumBlocks, (std::vector<std::string>{"b1", "b2", "b9"}));
    EXPECT_EQ(boardFetches, boardBefore + 1);
    EXPECT_EQ(inventoryFetches, inventoryBefore + 1);
    EXPECT_EQ(detail->State(), PackState::Owned);
    EXPECT_TRUE(detail->_ownedText->ActiveSelf());
    // The refresh the purchase asks for comes before the refetched board marks the pack owned.
    Frames(3);
    EXPECT_EQ(detail->State(), PackState::Owned) << "the owned text went back to the buy button";
    bool buy = false;
    for (auto& e : *analytics)
        if (e.name == "blocks_pack_buy_event") buy = true;
    EXPECT_TRUE(buy);
}

// Ownership does not reorder the cards: "p2" stays second and carries the mark, while "p1" keeps
// its price.
TEST_F(ToolsAndPacks, PackCardsFollowTheBoardsOwnership) {
    ownedPacks = {"p2"};
    OpenStore(StoreWindowIntent::TabType::Blocks);
    Settle();
    auto cells = Find<BlocksPackStoreController>()->_listController->Cells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_FALSE(cells[0]->ShowsOwned());
    EXPECT_EQ(cells[0]->_priceText->text, "100");
    EXPECT_TRUE(cells[1]->ShowsOwned());
}

}  // namespace
}  // namespace vg::testing

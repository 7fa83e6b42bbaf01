// The in-game interface in the running game, touched as a player would: the tool panel switches
// to the drill and back, the block panel changes the block that a tap then places, the coin
// display shows the local service's balance, the pause menu opens and its leave button leaves
// the world, a try-out gets the back button and the tried tool, the store opens over the world
// with try mode on, and an event map entered from the world list asks before its back button
// leaves for the world list.

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/BrimvalePlayerSceneIntent.h"
#include "app/navigation/intents/WorldSelectorIntent.h"
#include "app/windows/WhatsNewChecker.h"
#include "app/windows/WhatsNewPopupUIController.h"
#include "assets/audio/AudioManager.h"
#include "engine/input/Input.h"
#include "backend/AccountManager.h"
#include "backend/manager/BrimbleCloudsManager.h"
#include "economy/player/PlayerDataManager.h"
#include "economy/store/StoreWindowController.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/motor/KinematicCharacterMotor.h"
#include "gameplay/interface/coins/CoinsValueHolderController.h"
#include "gameplay/interface/ingame/InGameMenuController.h"
#include "gameplay/interface/ingame/TrialButtonController.h"
#include "gameplay/interface/ingame/UiController.h"
#include "gameplay/interface/loading/LoadingScreenController.h"
#include "gameplay/interface/starhunt/windows/InGameEventBackConfirmationWindowController.h"
#include "gameplay/interface/worldselection/WorldSelectionCell.h"
#include "gameplay/interface/worldselection/WorldSelectionController.h"
#include "gameplay/interface/panels/BlockSelectionUiController.h"
#include "gameplay/interface/panels/ToolSelectionUiController.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/skills/CharacterSkills.h"
#include "gameplay/tools/CharacterToolNone.h"
#include "gameplay/tools/CharacterToolPickaxe.h"
#include "scenes/player/InGameInterface.h"
#include "scenes/player/PlayerScene.h"
#include "services/UserStatistics.h"
#include "engine/storage/Settings.h"
#include "scenes/start/StartScenes.h"
#include "tests/gameplay/BlockBusRecorder.h"
#include "tests/live/InGameTouches.h"
#include "tests/live/LiveGame.h"
#include "tests/support/InProcessService.h"
#include "world/Block.h"
#include "world/WorldSaveFileController.h"

namespace live {
namespace {

using engine::Vector2;
using engine::Vector3;
using vg::BlockType;
using vg::ToolKind;
using State = vg::RetractableListUiState;

// Tests that begin inside the meadow. SetUp leaves the world loaded, the character on the ground
// and the interface looked up, so a test body can start tapping at once.
class LiveInGameInterface : public vgtest::GameFixture<> {
protected:
    // The service is up before the game starts, so the game finds it from its first frame. A
    // failed ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override {
        GameFixture::SetUp();
        service = std::make_unique<vgtest::InProcessService>(_dir);
        ASSERT_TRUE(service->started);
        Start(rt, "meadow");
        controller = WaitForWorld(rt);
        ASSERT_NE(controller, nullptr) << "the meadow never finished loading";
        skills = rt.FindObjectOfType<vg::CharacterSkills>();
        ui = rt.FindObjectOfType<vg::UiController>();
        tools = rt.FindObjectOfType<vg::ToolSelectionUiController>();
        blocks = rt.FindObjectOfType<vg::BlockSelectionUiController>();
        ASSERT_TRUE(skills && ui && tools && blocks) << "the player scene holds the in-game interface";
        auto* motor = rt.FindObjectOfType<engine::KinematicCharacterMotor>();
        // The character has to have landed: tests aim at cells in front of it, and a point found
        // during the fall would be off by the time of the tap. Twenty more frames let things come
        // to rest.
        ASSERT_TRUE(StepUntil(rt, 300, [&] { return motor->GroundingStatus().IsStableOnGround; }));
        Run(rt, 20);
    }
    // The reverse of SetUp: the game stops first, so it never calls a service that is gone, and
    // the service goes before the base fixture, whose folder it was given.
    void TearDown() override {
        Stop(rt);
        service.reset();
        GameFixture::TearDown();
    }

    // Two frames let the interface take the tap in, no more. A slower effect, such as a window
    // that opens, has to be awaited by the caller.
    void TapOn(engine::Component& c) {
        Tap(rt, At(c));
        Run(rt, 2);
    }
    // The live:: is needed. Inside the class this member hides the free function of the same name,
    // and a plain call with two arguments would not compile. ChooseTool below has the same need.
    vg::ToolListCell* ToolCell(ToolKind kind) { return live::ToolCell(*tools, kind); }
    void ChooseTool(ToolKind kind) { live::ChooseTool(rt, *tools, *skills, kind); }

    engine::Runtime rt;
    std::unique_ptr<vgtest::InProcessService> service;
    // These plain pointers belong to the meadow's scene and are good only while it is open. A test
    // that moves on to another world has to look its objects up again, as the try-out test does.
    vg::VoxelWorldController* controller = nullptr;
    vg::CharacterSkills* skills = nullptr;
    vg::UiController* ui = nullptr;
    vg::ToolSelectionUiController* tools = nullptr;
    vg::BlockSelectionUiController* blocks = nullptr;
};

// Goes from pickaxe to drill and back, so both directions of the block panel are covered: out for
// a tool that places nothing, in again for one that does.
TEST_F(LiveInGameInterface, TheToolPanelSwitchesToTheDrillAndBackAndTheBlockPanelFollows) {
    ASSERT_EQ(skills->CurrentToolSelected(), ToolKind::Pickaxe);
    ASSERT_EQ(blocks->CurrentState(), State::Shown) << "the pickaxe places blocks: the block panel is in";
    // An ordinary world: the pause button, no back button, the countdown hidden.
    EXPECT_TRUE(ui->_pauseMenuButton->GetEntity().ActiveInHierarchy());
    EXPECT_FALSE(ui->_trialProductBackButton->GetEntity().ActiveInHierarchy());
    auto* countdown = rt.FindObjectOfType<vg::TrialButtonController>();
    ASSERT_NE(countdown, nullptr);
    // The widget's controller is found although nothing of it shows: what gets hidden is its
    // holder, not the controller's own entity.
    EXPECT_FALSE(countdown->_holder->ActiveInHierarchy());

    ChooseTool(ToolKind::Drill);
    EXPECT_TRUE(ToolCell(ToolKind::Drill)->_selectionOverlay->GetEntity().ActiveSelf());
    // The sprites are compared as objects, so the button must show the very picture of the cell
    // and not merely some picture.
    EXPECT_EQ(tools->CurrentCellSelectedImage()->sprite, ToolCell(ToolKind::Drill)->CellImage()->sprite)
        << "the menu button shows the drill";
    EXPECT_EQ(blocks->CurrentState(), State::Hidden) << "the drill places nothing: the block panel slid out";
    Screenshot(rt, "ingame-drill.png");

    ChooseTool(ToolKind::Pickaxe);
    EXPECT_EQ(blocks->CurrentState(), State::Shown);
    Run(rt, 10);
    Screenshot(rt, "ingame-pickaxe.png");
}

// First the cells on offer, then what empty hands do: the list shows its choice, the block panel
// leaves, the tool object is swapped and a tap leaves the world as it was. Taking the pickaxe
// again brings the panel back.
TEST_F(LiveInGameInterface, APlayerWithoutToolsGetsEmptyHandsAndTheThreeBasicTools) {
    std::vector<ToolKind> shown;
    // ActiveSelf asks the cell alone. The list is still closed at this point, and whether a parent
    // is hidden must not count.
    for (auto& c : tools->_toolSelectionList)
        if (c->GetEntity().ActiveSelf()) shown.push_back(c->CellType());
    EXPECT_EQ(shown, (std::vector<ToolKind>{ToolKind::None, ToolKind::Pickaxe, ToolKind::TNT, ToolKind::Drill}));

    // Where the pickaxe in hand would place a block.
    const std::optional<PlaceTarget> target = OpenCellInFront(rt, *skills);
    // Without a cell where the pickaxe could have placed a block, the tap further down would prove
    // nothing: an unchanged world might just mean a badly aimed finger.
    ASSERT_TRUE(target) << "no open cell in reach";
    vg::ToolListCell* none = ToolCell(ToolKind::None);
    ASSERT_NE(none, nullptr);
    ASSERT_NE(none->CellImage()->sprite, nullptr) << "the empty hands' cell has its picture";
    // The list is opened and tapped by hand here instead of through ChooseTool, so that the open
    // list can be checked and photographed on the way.
    TapOn(*tools->_toolSelectionArrowButton);
    ASSERT_TRUE(StepUntil(rt, 30, [&] { return tools->CurrentState() == State::Shown; })) << "the tool list opens";
    Run(rt, 5);
    Screenshot(rt, "ingame-tool-list.png");
    Tap(rt, At(*none->CellTransform()));
    ASSERT_TRUE(StepUntil(rt, 30, [&] { return none->_selectionOverlay->GetEntity().ActiveSelf(); }))
        << "the empty hands were not taken";
    EXPECT_EQ(tools->CurrentCellSelectedImage()->sprite, none->CellImage()->sprite) << "the menu button shows them";
    EXPECT_TRUE(StepUntil(rt, 30, [&] { return blocks->CurrentState() == State::Hidden; }))
        << "empty hands place nothing: the block panel slid out";
    vg::CharacterTool* hands = skills->ToolsController().CurrentTool();
    // The cast tells the kind of the tool object itself, which the interface's pictures cannot
    // prove.
    ASSERT_NE(dynamic_cast<vg::CharacterToolNone*>(hands), nullptr) << "the hands hold no tool";
    EXPECT_TRUE(hands->GetEntity().ActiveInHierarchy());
    // The plain search passes over inactive objects, so null fits a pickaxe that was destroyed as
    // well as one that was only switched off.
    EXPECT_EQ(rt.FindObjectOfType<vg::CharacterToolPickaxe>(), nullptr) << "the pickaxe was put away";
    vg::World& world = *controller->GetWorld();
    // The type is noted before the tap and compared after it, so the test need not know what fills
    // the cell.
    const BlockType before = world.Get(target->cell.x, target->cell.y, target->cell.z).Type();
    Tap(rt, target->screen);
    // Nothing is expected to happen, so there is no event to wait for. Twenty frames give a block
    // placed by mistake the time to appear.
    Run(rt, 20);
    EXPECT_EQ(world.Get(target->cell.x, target->cell.y, target->cell.z).Type(), before)
        << "a tap with empty hands changed the world";
    ChooseTool(ToolKind::Pickaxe);
    EXPECT_EQ(blocks->CurrentState(), State::Shown);
}

// The run lasts four seconds. After one second the animator's parameter should be near 1 / 4 =
// 0.25, and the bounds 0.2 and 0.3 leave room for a few frames either way. The hurry has to begin
// in the remaining three seconds and before the callback reports the end.
TEST_F(LiveInGameInterface, TheCountdownDrivesItsAnimationIntoTheHurryBeforeTheTimeIsUp) {
    auto* countdown = rt.FindObjectOfType<vg::TrialButtonController>();
    ASSERT_NE(countdown, nullptr);
    engine::Animator* animator = countdown->_timerAnimator.Get();
    ASSERT_NE(animator, nullptr) << "the widget has its animation";
    engine::Entity* alarm = countdown->_holder->Find("Alarm");
    ASSERT_NE(alarm, nullptr);
    // A lambda, so that each use asks the animator afresh; a stored answer would go on describing
    // the state of the moment it was taken.
    auto state = [&] { return animator->GetCurrentAnimatorStateInfo(0); };
    // As a timed run starts it: in gameplay mode, four seconds.
    bool finished = false;
    countdown->Setup(true, 4, {}, [&] { finished = true; }, true);
    Run(rt, Frames(1));
    const float blend = animator->GetFloat(vg::TrialButtonController::_animatorParameter);
    EXPECT_GT(blend, 0.2f) << "a quarter of the time is gone";
    EXPECT_LT(blend, 0.3f);
    EXPECT_TRUE(state().IsName(vg::InGameInterface::CountdownCalmState));
    EXPECT_FALSE(alarm->ActiveInHierarchy());
    // One second has passed and three more complete the four, so this wait ends with the
    // countdown. The check of finished below then tells that the hurry came before the end and not
    // with it.
    ASSERT_TRUE(StepUntil(rt, Frames(3), [&] { return state().IsName(vg::InGameInterface::CountdownHurryState); }))
        << "the end of the time never hurried the widget";
    EXPECT_GT(animator->GetFloat(vg::TrialButtonController::_animatorParameter), vg::InGameInterface::CountdownHurryFrom);
    EXPECT_FALSE(finished);
    // The state has changed, but the red is shown by an object that the state's animation switches
    // on, so it gets two frames to follow.
    Run(rt, 2);
    EXPECT_TRUE(alarm->ActiveInHierarchy()) << "the hurry shows red";
    Screenshot(rt, "ingame-countdown-hurry.png");
    // Two seconds are more than what is left, so a slightly late end still passes while a callback
    // that never comes fails.
    ASSERT_TRUE(StepUntil(rt, Frames(2), [&] { return finished; }));
    EXPECT_EQ(countdown->_timer->text, "00:00");
    // The callback refers to a local variable of this test, so no countdown may be left running
    // when the function returns.
    countdown->StopCountdown();
}

// Follows a choice from the panel to the world: the cell's outline shows that the panel took it,
// and the block that appears after the tap shows that the character's hands did too.
TEST_F(LiveInGameInterface, TheBlockPanelChangesTheBlockThatATapPlaces) {
    auto* base = blocks->_baseBlockSelectionListController.Get();
    ASSERT_NE(base, nullptr);
    // One cell is the current block and others may lie outside the view, so a list that is too
    // short could leave nothing to choose from.
    ASSERT_GE(base->Cells().size(), 3u);
    // The list has slid back to its start after the world opened.
    Run(rt, 60);
    // A block other than the current one, among the cells in view.
    vg::BlockUiCell* chosen = nullptr;
    // The first cell that is not Block_001 and whose x lies strictly between 340 and 900 is taken:
    // one at 320 is passed over, one at 400 will do. A cell outside that stretch exists in the
    // list but may not be reachable by a finger.
    for (auto& c : base->Cells())
        if (c->UiBlockType() != BlockType::Block_001 && At(*c).x < 900 && At(*c).x > 340) {
            chosen = c.Get();
            break;
        }
    ASSERT_NE(chosen, nullptr);
    const BlockType kind = chosen->UiBlockType();
    Tap(rt, At(*chosen->_cellHolder));
    Run(rt, 4);
    EXPECT_TRUE(chosen->_blockOutline->GetEntity().ActiveSelf()) << "the cell shows it is current";
    Screenshot(rt, "ingame-block-chosen.png");

    // The target is looked up only now, after the block has been chosen, so it fits the view as it
    // is when the tap comes.
    const std::optional<PlaceTarget> target = OpenCellInFront(rt, *skills);
    ASSERT_TRUE(target) << "no open cell in reach";
    const vg::Vector3i placed = target->cell;
    Tap(rt, target->screen);
    vg::World& world = *controller->GetWorld();
    // First any solid block, then its kind: a tap that placed nothing fails here, a block of the
    // wrong sort on the next line.
    ASSERT_TRUE(StepUntil(rt, 30, [&] { return vg::Block::IsSolid(world.Get(placed.x, placed.y, placed.z).Type()); }));
    EXPECT_EQ(world.Get(placed.x, placed.y, placed.z).Type(), kind) << "the placed block is of the chosen kind";
}

// Two ways for the number to change: the service's balance is shown as it comes, while coins
// earned in the game are celebrated first and then counted up. No amount is fixed in the test; it
// works from whatever balance the service reports.
TEST_F(LiveInGameInterface, TheCoinDisplayShowsTheServicesBalance) {
    auto* display = rt.FindObjectOfType<vg::CoinsValueHolderController>();
    ASSERT_NE(display, nullptr);
    // What the start screen's Play does: an account, whose session token fetches the profile.
    vg::AccountManager* accounts = vg::AccountManager::Instance();
    ASSERT_NE(accounts, nullptr);
    accounts->Authenticate({});
    auto* backend = vg::BrimbleCloudsManager::Instance();
    // This wait is given no number of frames, unlike StepUntil, because the answer comes from the
    // service. Only a balance above zero counts, so the value from before the fetch is not
    // mistaken for an answer.
    ASSERT_TRUE(vgtest::WaitFor(rt, kStep, [&] { return backend->GetLastUpdatedCoinsBalance() > 0; }))
        << "the balance never came";
    const int32_t balance = backend->GetLastUpdatedCoinsBalance();
    ASSERT_TRUE(StepUntil(rt, 30, [&] { return display->_coinsValue->text == std::to_string(balance); }))
        << "shows " << display->_coinsValue->text << ", the service holds " << balance;
    EXPECT_EQ(vg::PlayerDataManager::Instance()->GetWallet().GetCoinsBalance(), balance);
    Screenshot(rt, "ingame-coins.png");

    // Coins granted in the game: the coins fly with their sound, and after the pause the number
    // counts up to the new balance.
    auto* effect = display->_earnCoinsUIController.Get();
    ASSERT_NE(effect, nullptr);
    // Raises the wallet on the client only, so the display has to reach the old balance plus 25
    // without the service taking part.
    vg::PlayerDataManager::Instance()->GetWallet().ForceLocalCoinsEarnedValue(25, true);
    ASSERT_TRUE(StepUntil(rt, 5, [&] { return effect->Playing(); })) << "the coins never flew";
    vg::AudioManager* audio = vg::AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(StepUntil(rt, Frames(1), [&] { return audio->SoundPlaying("EarnedCoinsSound"); }))
        << "the coins flew without their sound";
    Screenshot(rt, "ingame-coins-earned.png");
    // This has to be read while the coins are still in the air; after the pause the number starts
    // to move and the check would no longer hold.
    EXPECT_EQ(display->_coinsValue->text, std::to_string(balance)) << "the number waits while the coins fly";
    // Once true it stays true, whichever frame saw it. With a balance of 100, a reading from 101
    // to 124 sets it, while a jump straight from 100 to 125 ends the wait and leaves it false.
    bool between = false;
    ASSERT_TRUE(StepUntil(rt, Frames(3), [&] {
        const int shown = std::stoi(display->_coinsValue->text);
        between = between || (shown > balance && shown < balance + 25);
        return shown == balance + 25;
    }));
    EXPECT_TRUE(between) << "counted through the values in between";
    EXPECT_FALSE(effect->Playing());
}

// The premium list starts empty and its group hidden. A purchase made with the world open has to
// fill both without a reload and without touching the block in hand.
TEST_F(LiveInGameInterface, ABlockPackBoughtWhileTheWorldIsOpenFillsThePremiumList) {
    auto* premium = blocks->_premiumBlockSelectionListController.Get();
    auto* groups = blocks->_blockTypeSelectionListController.Get();
    ASSERT_TRUE(premium && groups);
    // Stays null if the panel has no such group, which the assertion after the loop catches before
    // the pointer is used.
    vg::BlockTypeListCell* premiumGroup = nullptr;
    for (auto& c : groups->_toolSelectionList)
        if (c->CellType() == vg::BlockGroup::PremiumBlocks) premiumGroup = c.Get();
    ASSERT_NE(premiumGroup, nullptr);
    EXPECT_TRUE(premium->Cells().empty()) << "a new player owns no premium block";
    EXPECT_FALSE(premiumGroup->GetEntity().ActiveSelf()) << "no inventory fetched yet: no premium group";

    vg::AccountManager::Instance()->Authenticate({});
    auto* backend = vg::BrimbleCloudsManager::Instance();
    // The inventory has to have arrived before the purchase; otherwise the four cells could not be
    // put down to the pack alone.
    ASSERT_TRUE(vgtest::WaitFor(rt, kStep, [&] { return backend->GetLastUpdatedInventory().HasLists(); }));
    // Noted before the purchase, since the new blocks make the panel rebuild its lists and that
    // could change the selection unnoticed.
    const BlockType inHand = skills->CurrentBlockSelected();
    bool bought = false;
    // The callback ignores what it is given, so bought only says that an answer came. That the
    // pack was really granted is shown by the four cells below.
    backend->PurchaseSoftCurrencyOffer("block_pack_01", [&](const auto&) { bought = true; });
    ASSERT_TRUE(vgtest::WaitFor(rt, kStep, [&] { return bought; })) << "the pack was not bought";
    ASSERT_TRUE(StepUntil(rt, 30, [&] { return premium->Cells().size() == 4; }))
        << "the premium list has " << premium->Cells().size() << " cells";
    EXPECT_EQ(premium->Cells()[0]->UiBlockType(), BlockType::PremiumBlock_0);
    EXPECT_TRUE(premiumGroup->GetEntity().ActiveSelf()) << "the premium group shows";
    Run(rt, 5);
    EXPECT_EQ(skills->CurrentBlockSelected(), inHand) << "the rebuild leaves the block in hand";
    // Choosing the premium group takes its first block.
    blocks->OnBlockTypeSelected(vg::BlockGroup::PremiumBlocks);
    // The group was chosen by calling the panel directly, with no tap. The wait is for the
    // character's hands to follow, not just for the panel to change.
    ASSERT_TRUE(StepUntil(rt, 30, [&] { return skills->CurrentBlockSelected() == BlockType::PremiumBlock_0; }));
    Run(rt, 10);
    Screenshot(rt, "ingame-premium.png");
}

// Two buttons of the same panel: one flips the view in place, the other opens a window while the
// world stays the current scene.
TEST_F(LiveInGameInterface, ThePerspectiveAndStoreButtonsAnswerATap) {
    auto* player = rt.FindObjectOfType<vg::PlayerController>();
    auto* panel = rt.FindObjectOfType<vg::GamePanelUiController>();
    ASSERT_TRUE(player && panel);
    // Only the change counts, so the test holds whichever view the player starts with.
    const bool firstPerson = player->IsFirstPerson;
    TapOn(*panel->_perspectiveChanger);
    EXPECT_TRUE(StepUntil(rt, 10, [&] { return player->IsFirstPerson != firstPerson; })) << "the view changes";
    vg::NavigationManager* nav = vg::NavigationManager::Instance();
    TapOn(*panel->_openStoreButton);
    vg::StoreWindowController* store = nullptr;
    // The store is assigned first and tested by the same expression, so SelectedTab is not called
    // on null. A store without a chosen tab, or one whose navigation is still going on, is not
    // ready for the checks below.
    ASSERT_TRUE(StepUntil(rt, 300, [&] { return (store = rt.FindObjectOfType<vg::StoreWindowController>()) && store->SelectedTab() && !nav->IsNavigating(); }))
        << "the store button opened no store";
    EXPECT_EQ(store->Origin(), vg::StoreWindowIntent::OriginType::InGame);
    EXPECT_TRUE(vg::StoreWindowController::TrialEnabled) << "an ordinary world lets the store's items be tried";
    // TabPosition turns the kind of tab into its index in _tabs, so the check survives a new order
    // of the tabs.
    EXPECT_EQ(store->SelectedTab(), store->_tabs[vg::StoreWindowController::TabPosition(vg::StoreWindowIntent::TabType::Characters)].Get())
        << "the store opens on its characters";
    EXPECT_EQ(nav->GetCurrentSceneName(), "BrimvalePlayer") << "the store opens over the world";
    Run(rt, 10);
    Screenshot(rt, "ingame-store.png");
}

TEST_F(LiveInGameInterface, ThePauseMenuOpensAndItsLeaveButtonLeavesTheWorld) {
    vg::NavigationManager* nav = vg::NavigationManager::Instance();
    TapOn(*ui->_pauseMenuButton);
    vg::InGameMenuController* menu = nullptr;
    // The menu is looked up again in each step and accepted only when the navigation is over, so
    // its button is in place when the tap is aimed at it.
    ASSERT_TRUE(StepUntil(rt, 120, [&] {
        menu = rt.FindObjectOfType<vg::InGameMenuController>();
        return menu && !nav->IsNavigating();
    })) << "the in-game menu never opened";
    Run(rt, 10);
    Screenshot(rt, "ingame-menu.png");
    // The start scene would open the command line's world again.
    vg::DevWorldLauncher::RequestedWorldId().clear();
    TapOn(*menu->_exitGameButton);
    // Leaving is judged by the scene's name and by a finished navigation, since the name alone
    // could change while the switch is still under way.
    ASSERT_TRUE(StepUntil(rt, 600, [&] { return !nav->IsNavigating() && nav->GetCurrentSceneName() != "BrimvalePlayer"; }))
        << "the world was not left";
    // Entered from the command line, the scene before the world is the start scene.
    EXPECT_EQ(nav->SceneStack().size(), 1u);
    // From here on the fixture's pointers into the world lead nowhere. Only the runtime, the
    // service and the navigation may still be used.
    Run(rt, 30);
    EXPECT_EQ(rt.FindObjectOfType<vg::UiController>(), nullptr) << "the world scene is gone";
}

// Opens the same world a second time as a try-out, on top of the first. The back button has to
// replace the pause button, the tried tool has to be in hand and in the list, and going back has
// to leave exactly this one scene.
TEST_F(LiveInGameInterface, ATryOutShowsTheBackButtonAndStartsWithTheTriedTool) {
    vg::NavigationManager* nav = vg::NavigationManager::Instance();
    auto current = nav->GetSceneIntentFromStack<vg::BrimvalePlayerSceneIntent>();
    ASSERT_TRUE(current);
    // The settings are those of the world already open, so the intent differs and not the world.
    // The last argument is the tool to try.
    nav->NavigateToNextView(std::make_shared<vg::BrimvalePlayerSceneIntent>(current->WorldSelectionConfig, nullptr, false,
                                                                            false, ToolKind::MultiBlock),
                            true, false);
    // The first world's controller goes with its scene (a new one may reuse its address).
    engine::Ref<vg::VoxelWorldController> first = controller;
    // The first world has long finished loading, so without the test of first the search could
    // return its controller and end the wait before the try-out exists.
    ASSERT_TRUE(StepUntil(rt, 3000, [&] {
        auto* tryOut = rt.FindObjectOfType<vg::VoxelWorldController>();
        return !first && tryOut && tryOut->FinishedWorldLoad() && !nav->IsNavigating();
    })) << "the try-out never opened";
    // Looked up afresh, because the fixture's ui, skills and tools belonged to the scene that has
    // just gone.
    auto* tryUi = rt.FindObjectOfType<vg::UiController>();
    auto* trySkills = rt.FindObjectOfType<vg::CharacterSkills>();
    auto* tryTools = rt.FindObjectOfType<vg::ToolSelectionUiController>();
    ASSERT_TRUE(tryUi && trySkills && tryTools);
    Run(rt, 10);
    EXPECT_TRUE(tryUi->_trialProductBackButton->GetEntity().ActiveInHierarchy());
    EXPECT_FALSE(tryUi->_pauseMenuButton->GetEntity().ActiveInHierarchy());
    EXPECT_EQ(trySkills->CurrentToolSelected(), ToolKind::MultiBlock);
    // Stays false both when the cell is hidden and when there is no such cell, and either one
    // fails the check.
    bool multiShown = false;
    for (auto& c : tryTools->_toolSelectionList)
        if (c->CellType() == ToolKind::MultiBlock) multiShown = c->GetEntity().ActiveSelf();
    EXPECT_TRUE(multiShown) << "the tried tool's cell shows though the player does not own it";
    Screenshot(rt, "ingame-tryout.png");
    // Back must take exactly one scene off the stack, so the depth is noted before the tap and not
    // written down as a number.
    const size_t scenes = nav->SceneStack().size();
    Tap(rt, At(*tryUi->_trialProductBackButton));
    ASSERT_TRUE(StepUntil(rt, 3000, [&] { return !nav->IsNavigating() && nav->SceneStack().size() == scenes - 1; }))
        << "back did not leave the try-out";
}

// Worlds entered as a player enters them: from the world list, by a tap on the world's cell.
class LiveWorldList : public vgtest::GameFixture<> {
protected:
    // Goes through the title screen and on to the world list, waiting at each stop until the
    // navigation is idle, so a test begins with the cells on screen.
    void SetUp() override {
        GameFixture::SetUp();
        Start(rt, "");  // the title screen
        // The manager may not exist in the first frames. It is fetched in each step and tested
        // before Idle, which dereferences it.
        ASSERT_TRUE(StepUntil(rt, 600, [&] {
            nav = vg::NavigationManager::Instance();
            return nav && nav->GetCurrentSceneName() == vg::StartScenes::GameStartScene && Idle();
        })) << "the title screen never opened";
        // A player who has chosen a first character.
        ASSERT_NE(vg::PlayerDataManager::Instance(), nullptr);
        vg::PlayerDataManager::Instance()->SetPlayerHasPassedWelcomeScreen();
        nav->NavigateToNextView(std::make_shared<vg::WorldSelectorIntent>(), true, false);
        // The meadow's cell stands for the whole list: once it can be found, the list has been
        // filled and not merely opened.
        ASSERT_TRUE(StepUntil(rt, 600, [&] { return CellOf("Meadow") && Idle(); })) << "the world list never opened";
        Run(rt, 10);
    }
    void TearDown() override {
        Stop(rt);
        GameFixture::TearDown();
    }
    bool Idle() const { return !nav->IsNavigating(); }
    std::string Scene() const { return nav->GetCurrentSceneName(); }
    // Cells are told apart by the level name in their data. A cell whose data is missing or of
    // another type is passed over, and null means that no cell matched, which is also the answer
    // while the list is not open.
    vg::WorldSelectionCell* CellOf(const std::string& level) {
        for (auto* cell : rt.FindObjectsOfType<vg::WorldSelectionCell>()) {
            auto data = std::dynamic_pointer_cast<vg::WorldSelectionCellData>(cell->CellData());
            if (data && data->WorldSelectionConfig()->LevelName == level) return cell;
        }
        return nullptr;
    }
    // Taps the world's cell and waits until the world is open and the loading screen gone.
    vg::VoxelWorldController* Enter(const std::string& level) {
        // Null stands for three failures: no such cell, a world that did not load, and a loading
        // screen or navigation that did not end. The caller's assertion cannot tell them apart.
        vg::WorldSelectionCell* cell = CellOf(level);
        if (!cell) return nullptr;
        Tap(rt, ScreenCentre(*cell->_parentAnimator->GetComponent<engine::Image>()));
        vg::VoxelWorldController* world = WaitForWorld(rt);
        if (!world || !StepUntil(rt, 600, [&] { return !rt.FindObjectOfType<vg::LoadingScreenController>() && Idle(); }))
            return nullptr;
        return world;
    }
    // Press and release get a frame each. Set within one frame, the second would overwrite the
    // first before the game had looked at the key.
    void PressBack() {
        engine::Input::InjectKey(engine::KeyCode::Escape, true);
        rt.Step(kStep);
        engine::Input::InjectKey(engine::KeyCode::Escape, false);
        rt.Step(kStep);
    }

    engine::Runtime rt;
    vg::NavigationManager* nav = nullptr;
};

// The strip's width is worked out from the cells: with an anchor 2000 wide it has to be 2000 - 86
// = 1914. The anchor's width is taken without its sign, so -2000 gives 1914 too.
TEST_F(LiveWorldList, TheFloorStripUnderTheCellsIsAsWideAsTheCellsLessTheMargin) {
    auto* screen = rt.FindObjectOfType<vg::WorldSelectionController>();
    ASSERT_NE(screen, nullptr);
    engine::RectTransform* cells = screen->_cellAnchor.Get();
    ASSERT_NE(cells, nullptr);
    engine::Entity* strip = screen->GetEntity().Find("BottomTile");
    ASSERT_NE(strip, nullptr) << "the world list has no floor strip";
    // The cast is not checked at run time, so the strip has to remain an interface element with a
    // rectangle for a transform.
    auto& stripRect = static_cast<engine::RectTransform&>(strip->GetTransform());
    EXPECT_FLOAT_EQ(stripRect.Size().x, std::abs(cells->Size().x) - 86);
    EXPECT_FLOAT_EQ(stripRect.Size().y, 60);
    // It keeps that width frame after frame.
    Run(rt, 5);
    // Measured again to catch a width that feeds on itself: taking 86 off the strip's own width in
    // each frame would turn 1914 into 1828 and so on.
    EXPECT_FLOAT_EQ(stripRect.Size().x, std::abs(cells->Size().x) - 86);
}

// The collider has to match the picture in size and also in place. The size is compared directly,
// the place by probing points just inside and just outside the picture's rectangle on screen.
TEST_F(LiveWorldList, EachCellsFlatColliderCoversItsPictureAndNothingBeside) {
    vg::WorldSelectionCell* cell = CellOf("Meadow");
    ASSERT_NE(cell, nullptr);
    engine::Entity* visual = cell->_parentAnimator.Get();
    ASSERT_NE(visual, nullptr);
    auto* collider = visual->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(collider, nullptr) << "the cell has no flat collider";
    auto& rect = static_cast<engine::RectTransform&>(visual->GetTransform());
    EXPECT_EQ(collider->size, rect.Size());
    const engine::UiRect onScreen = rect.WorldRect();
    const engine::Vector2 middle = onScreen.Center();
    const float halfWidth = onScreen.width * 0.5f;
    // All colliders at the point are fetched and this one is looked for among them, so a neighbour
    // that also covers the point does not disturb the answer.
    auto hits = [&](engine::Vector2 at) {
        auto all = engine::BoxCollider2D::OverlapPointAll(at);
        return std::find(all.begin(), all.end(), collider) != all.end();
    };
    // Where the picture is, near its edge too, the collider is; in the gap beside it it is not.
    EXPECT_TRUE(hits(middle));
    // For a picture 200 wide and 100 high, the points lie 95 to the right and 45 down, which must
    // hit, then 108 to the right and 58 up, which must not. The distance kept from the edge spares
    // the test any rounding there.
    EXPECT_TRUE(hits(middle + engine::Vector2(halfWidth * 0.95f, 0)));
    EXPECT_TRUE(hits(middle - engine::Vector2(0, onScreen.height * 0.45f)));
    EXPECT_FALSE(hits(middle + engine::Vector2(halfWidth + 8, 0)));
    EXPECT_FALSE(hits(middle + engine::Vector2(0, onScreen.height * 0.5f + 8)));
}

// The notice has to come by itself after the world has loaded, take the controls away while it is
// up, and count as seen only once its button has closed it.
TEST_F(LiveWorldList, TheFirstWorldShowsWhatIsNewOnceAndItsButtonClosesIt) {
    // A player who has not seen this version's notice.
    engine::Settings::DeleteKey(vg::UserStatistics::GetWhatsNewPrefsKey(vg::PlayerScene::WhatsNewVersion));
    ASSERT_NE(Enter("Meadow"), nullptr) << "the meadow never opened from the world list";
    auto* checker = rt.FindObjectOfType<vg::WhatsNewChecker>();
    ASSERT_NE(checker, nullptr) << "the world has no what's-new checker";
    // Kept from before the notice shows, because the same entity is checked while it is hidden and
    // again when it has come back.
    engine::Entity* hud = checker->_deactivateWhilePopupIsShown.Get();
    ASSERT_NE(hud, nullptr);
    vg::WhatsNewPopupUIController* popup = nullptr;
    ASSERT_TRUE(StepUntil(rt, Frames(2), [&] {
        popup = rt.FindObjectOfType<vg::WhatsNewPopupUIController>();
        return popup && popup->GetEntity().ActiveInHierarchy();
    })) << "the notice did not show after the world loaded";
    EXPECT_TRUE(vg::AudioManager::Instance()->SoundPlaying("PopupOpen")) << "the notice showed without its sound";
    EXPECT_FALSE(hud->ActiveInHierarchy()) << "the in-game controls stayed over the notice";
    // Showing the notice is not enough: a player who quits at this point has to get it again next
    // time.
    EXPECT_FALSE(vg::UserStatistics::HasSeenWhatsNew(vg::PlayerScene::WhatsNewVersion));
    Run(rt, Frames(0.6f));

    Tap(rt, ScreenCentre(*popup->_actionButton));
    // With true the search finds hidden objects as well, so the wait ends only when the notice is
    // gone and not when it is merely switched off.
    ASSERT_TRUE(StepUntil(rt, Frames(1), [&] { return !rt.FindObjectOfType<vg::WhatsNewPopupUIController>(true); }))
        << "the notice's button did not close it";
    EXPECT_TRUE(hud->ActiveInHierarchy()) << "the in-game controls did not come back";
    EXPECT_TRUE(vg::UserStatistics::HasSeenWhatsNew(vg::PlayerScene::WhatsNewVersion));
}

// An event map differs from an ordinary world in three ways that are checked in turn: the buttons
// on screen, a store without try-outs, and a back button that asks first. Staying is tried before
// leaving, so that one visit covers both answers.
TEST_F(LiveWorldList, OnTheIslesEventMapTheStoreHasNoTryModeAndBackAsksBeforeLeavingForTheWorldList) {
    ASSERT_NE(Enter("Isles"), nullptr) << "the isles never opened from the world list";
    EXPECT_EQ(Scene(), "BrimvalePlayer");
    auto* ui = rt.FindObjectOfType<vg::UiController>();
    auto* panel = rt.FindObjectOfType<vg::GamePanelUiController>();
    ASSERT_TRUE(ui && panel);
    EXPECT_TRUE(ui->IsGamePlayMap());
    EXPECT_TRUE(ui->_trialProductBackButton->GetEntity().ActiveInHierarchy()) << "an event map gets the back button";
    EXPECT_FALSE(ui->_pauseMenuButton->GetEntity().ActiveInHierarchy());
    EXPECT_TRUE(ui->_gameplayMapUI->ActiveInHierarchy()) << "and the event-map panel";

    // The store opens over the event map without its try-outs.
    Tap(rt, ScreenCentre(*panel->_openStoreButton));
    vg::StoreWindowController* store = nullptr;
    ASSERT_TRUE(StepUntil(rt, 300, [&] { return (store = rt.FindObjectOfType<vg::StoreWindowController>()) && Idle(); }))
        << "the store button opened no store";
    EXPECT_EQ(store->Origin(), vg::StoreWindowIntent::OriginType::InGame);
    EXPECT_FALSE(vg::StoreWindowController::TrialEnabled) << "nothing is tried out on an event map";
    // One press may do no more than go a step back inside the store, so up to five are made, and
    // none once the stack is empty. The inner wait's result is not used: the loop's condition and
    // the assertion after it decide.
    for (int i = 0; i < 5 && nav->HasSomeWindowOnStack(); ++i) {
        PressBack();
        StepUntil(rt, 120, [&] { return Idle(); });
    }
    ASSERT_FALSE(nav->HasSomeWindowOnStack()) << "the store did not close";

    // Back asks first; staying keeps the player in the world.
    Tap(rt, ScreenCentre(*ui->_trialProductBackButton));
    vg::InGameEventBackConfirmationWindowController* confirm = nullptr;
    ASSERT_TRUE(StepUntil(rt, 300, [&] {
        confirm = rt.FindObjectOfType<vg::InGameEventBackConfirmationWindowController>();
        // The object alone is not enough. The confirmation also has to be the current window and
        // the navigation idle before a button in it is tapped.
        return confirm && nav->GetCurrentWindowIntentId() == vg::WindowId::InGameEventBackConfirmation && Idle();
    })) << "back opened no leave confirmation";
    Run(rt, 10);
    Screenshot(rt, "isles-leave-confirmation.png");
    Tap(rt, ScreenCentre(*confirm->_cancelButton));
    ASSERT_TRUE(StepUntil(rt, 300, [&] { return !nav->HasSomeWindowOnStack() && Idle(); })) << "staying did not close it";
    // Still in the world's scene, so the cancel button closed the window and nothing else.
    EXPECT_EQ(Scene(), "BrimvalePlayer");

    // Leaving, confirmed, lands on the world list.
    Tap(rt, ScreenCentre(*ui->_trialProductBackButton));
    // Searched for again, as the window from the first round was closed and the pointer to it must
    // not be reused.
    ASSERT_TRUE(StepUntil(rt, 300, [&] {
        confirm = rt.FindObjectOfType<vg::InGameEventBackConfirmationWindowController>();
        return confirm && Idle();
    }));
    Tap(rt, ScreenCentre(*confirm->_confirmButton));
    // The scene's name changes before the list is of use, so the wait also asks for a cell to be
    // there again.
    ASSERT_TRUE(StepUntil(rt, 3000, [&] { return Scene() == vg::StartScenes::WorldSelectorScene && Idle() && CellOf("Isles"); }))
        << "confirming did not reach the world list, but " << Scene();
    EXPECT_EQ(rt.FindObjectOfType<vg::UiController>(), nullptr) << "the world scene is gone";
}

// Places one block in the try world, leaves by the back button and looks at the files: the save
// has to be under the try world's own name, with none under the flatland's.
TEST_F(LiveWorldList, WhatIsBuiltInTheTryWorldIsSavedAsItsOwnAndLeavesTheFlatlandsSaveAlone) {
    // The last check wants no such file at all, so it counts on there being no flatland save
    // before the test starts.
    const std::string flatlandSave = vg::WorldSaveFileController::FullFilePath("flatland", false, true);
    vg::VoxelWorldController* world = Enter("TryWorld");
    ASSERT_NE(world, nullptr) << "the try world never opened from the world list";
    // Saves are filed under this id, so it must already be the try world's own before anything is
    // built.
    EXPECT_EQ(vg::VoxelWorldController::WorldId(), "tryworld");
    const std::string trySave = vg::WorldSaveFileController::FullFilePath("tryworld", false, true);
    auto* skills = rt.FindObjectOfType<vg::CharacterSkills>();
    auto* ui = rt.FindObjectOfType<vg::UiController>();
    auto* motor = rt.FindObjectOfType<engine::KinematicCharacterMotor>();
    ASSERT_TRUE(skills && ui && motor);
    ASSERT_TRUE(StepUntil(rt, 300, [&] { return motor->GroundingStatus().IsStableOnGround; }));
    Run(rt, 60);  // the world settles after its opening, as a player looks around first
    // A block placed by a tap on the ground in front of the character.
    auto* placed = engine::Entity::Create("PlacedBlocks")->AddComponent<gameplaytest::BlockBusRecorder>();
    // The try world has trees: the middle of the view, clear of the joystick, the jump button and
    // the panels, is searched for a free cell.
    std::optional<engine::Vector2> at;
    // Scans the view row by row, from y 400 to 100 in tens and x 420 to 840 in twenties, at most
    // 31 * 22 = 682 points. The first that fits is kept in at, which also ends both loops.
    auto search = [&] {
        const engine::Vector3 feet = motor->TransientPosition();
        for (float y = 400; y >= 100 && !at; y -= 10)
            for (float x = 420; x <= 840 && !at; x += 20) {
                engine::RaycastHit hit;
                const vg::Block block = skills->GetBlock(hit, {x, y}, true, true);
                // Only the distance along the ground counts, so that the block does not end up
                // where the character stands. A cell 1 away on both axes is about 1.41 off and is
                // refused; one 1.5 and 1 away is about 1.80 off and is taken.
                const engine::Vector3 c = block.Center();
                if (block.GetChunk() && !vg::Block::IsSolid(block.Type()) &&
                    std::hypot(c.x - feet.x, c.z - feet.z) > 1.6f)
                    at = engine::Vector2(x, y);
            }
        return at.has_value();
    };
    // The character may face a tree or stand on its crown: a finger dragged across the world
    // turns the view, as a player looks for a free spot.
    auto turn = [&] {
        // The finger moves 200 to the right in ten steps of 20, with a frame for each, so the game
        // sees a drag and not a single leap.
        const engine::Vector2 from{560, 460}, to{760, 460};
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, from);
        rt.Step(kStep);
        for (int i = 1; i <= 10; ++i) {
            // The 10.0f matters: in whole numbers i / 10 would be 0 up to the last step, and the
            // finger would stand still and then jump.
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, from + (to - from) * (i / 10.0f));
            rt.Step(kStep);
        }
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, to);
        rt.Step(kStep);
        Run(rt, 10);
    };
    bool found = false;
    // The first look is straight ahead and each of the other five comes after a turn, so at most
    // five drags are made.
    for (int look = 0; look < 6 && !found; ++look) {
        if (look > 0) turn();
        // A turn may bring new ground into view. Cells without a chunk are refused by the search,
        // so it starts only when the chunks are there.
        ASSERT_TRUE(WaitForChunks(rt));
        found = StepUntil(rt, 60, search);
    }
    // Taken before the assertion, which leaves the test at once on failure and would lose the
    // picture that explains it.
    if (!found) Screenshot(rt, "no-open-cell.png");
    ASSERT_TRUE(found) << "no open cell in reach";
    // The point is on the screen and not in the world, so it is good only for the view in which it
    // was found. Nothing may turn the character between the search and this tap.
    Tap(rt, *at);
    ASSERT_TRUE(StepUntil(rt, 30, [&] { return !placed->created.empty(); })) << "the tap placed nothing";

    // A demo map: the back button leaves, and the world is saved as it goes.
    ASSERT_TRUE(ui->_trialProductBackButton->GetEntity().ActiveInHierarchy());
    Tap(rt, ScreenCentre(*ui->_trialProductBackButton));
    // The files are looked at right after this wait and without another, so the save has to be
    // written by the time the world list is open.
    ASSERT_TRUE(StepUntil(rt, 3000, [&] { return Scene() == vg::StartScenes::WorldSelectorScene && Idle() && CellOf("TryWorld"); }))
        << "back did not reach the world list, but " << Scene();
    EXPECT_TRUE(std::filesystem::exists(trySave)) << trySave;
    EXPECT_FALSE(std::filesystem::exists(flatlandSave)) << "the try world wrote the flatland's save";
}

}  // namespace
}  // namespace live

// The coin store in the running game: opened through navigation inside a world, the player
// looks at the characters, buys one with the coins the service's seed grants, wears it, and
// enters another world wearing it; a tool's Buy button spends what the service's database
// holds and a price the coins do not cover is refused with the not-enough-coins pop-up; the
// title screen's store button shows its dot on a fresh install and opens the store. Screenshots
// of the store tab, the detail window with its preview and the world afterwards go to the
// test's data folder.

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <memory>
#include <set>
#include <thread>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/BrimvalePlayerSceneIntent.h"
#include "app/navigation/intents/StoreWindowIntent.h"
#include "app/windows/GenericModalController.h"
#include "app/windows/InsufficientBalancePopupController.h"
#include "app/windows/LoadingWindowController.h"
#include "assets/loading/Resources.h"
#include "backend/manager/BrimbleCloudsManager.h"
#include "economy/player/PlayerDataManager.h"
#include "economy/purchase/CharacterPresentationWindow.h"
#include "economy/store/StoreButtonViewController.h"
#include "economy/store/StoreServices.h"
#include "economy/store/StoreTabButtonsController.h"
#include "economy/store/StoreWindowController.h"
#include "economy/store/blocks/BlocksPackDetailWindow.h"
#include "economy/store/blocks/BlocksPackStoreController.h"
#include "economy/store/blocks/BlocksPackThumbsHolder.h"
#include "economy/store/characters/CharacterDetailWindowController.h"
#include "economy/store/characters/CharacterStoreController.h"
#include "economy/store/tools/ToolPreviewController.h"
#include "economy/store/tools/ToolsDetailWindowController.h"
#include "economy/store/tools/ToolsStoreController.h"
#include "gameplay/character/CharacterModelController.h"
#include "gameplay/character/CharacterPreviewController.h"
#include "scenes/startup/DevWorldLauncher.h"
#include "scenes/store/StoreLook.h"
#include "scenes/store/StoreDetailWindows.h"
#include "tests/live/LiveBackendGame.h"
#include "ui/effects/VideoController.h"

namespace live {
namespace {

constexpr const char* kBought = "initial_jetpack_01";

class LiveStore : public LiveBackendGame {
protected:
    // Lays the interface out the way a drawn frame does, then taps the widget's centre.
    void TapOn(engine::Component& widget) {
        Render();
        Tap(rt, ScreenCentre(widget));
    }
    void Render() {
        engine::Renderer renderer;
        if (!window->HasContext() || !renderer.AttachContext()) return;
        renderer.SetScreenSize(kWidth, kHeight);
        renderer.RenderFrame(rt);
        renderer.DetachContext(false);
    }
    // Lets the store's fetches come back (the board refetched on opening rebuilds the cards).
    void LetTheStoreRefresh() {
        for (int i = 0; i < 30; ++i) {
            rt.Step(kStep);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    void OpenStore(vg::StoreWindowIntent::TabType tab = vg::StoreWindowIntent::TabType::Characters) {
        vg::NavigationManager::Instance()->NavigateToNextView(
            std::make_shared<vg::StoreWindowIntent>(vg::StoreWindowIntent::OriginType::InGame, tab, -1, true), false, false);
    }
    // Starts the game's session on the local service and waits for the profile to arrive.
    void SignIn() {
        auto* manager = vg::BrimbleCloudsManager::Instance();
        ASSERT_TRUE(manager && manager->IsSetUp());
        manager->OnSessionTokenCreated(token);
        const int seed = catalogue.Data()["startingCoins"].get<int>();
        ASSERT_TRUE(StepUntil(3000, [&] {
            return manager->GetLastUpdatedCoinsBalance() == seed && manager->GetLastUpdatedItemBoard().characters.size() == 3;
        }));
    }
    // Renders the frame and counts, inside `area` (a widget's screen rectangle), the pixels that
    // are neither `background` nor white: what the preview's camera drew into the page.
    int DrawnPixels(engine::Component& area, engine::Color32 background) {
        engine::Renderer renderer;
        if (!window->HasContext() || !renderer.AttachContext()) return -1;
        renderer.SetScreenSize(kWidth, kHeight);
        renderer.RenderFrame(rt);
        engine::Texture2D frame = renderer.ReadScreenPixels();
        renderer.DetachContext(false);
        const auto rect = static_cast<engine::RectTransform&>(area.GetEntity().GetTransform()).WorldRect();
        int drawn = 0;
        // The middle of the area, clear of the arrows and the try button laid over its edges.
        for (int y = static_cast<int>(rect.y) + 60; y < static_cast<int>(rect.y + rect.height) - 60; y += 4)
            for (int x = static_cast<int>(rect.x) + 80; x < static_cast<int>(rect.x + rect.width) - 80; x += 4) {
                const engine::Color32 c = frame.GetPixel(x, y);
                const auto far = [&c](engine::Color32 o) {
                    return std::abs(c.r - o.r) + std::abs(c.g - o.g) + std::abs(c.b - o.b) > 24;
                };
                // Neither the stage's background nor a blank (white) image.
                if (far(background) && far(engine::Color32{255, 255, 255, 255})) ++drawn;
            }
        return drawn;
    }
    bool Settled() {
        auto* nav = vg::NavigationManager::Instance();
        auto* loading = vg::LoadingWindowController::Instance();
        return nav && !nav->IsNavigating() && !(loading && loading->Blocking());
    }
    // The characters tab's list once its three cards are up and the store has settled; null if
    // it never came.
    vg::StoreWindowCharacterListController* CharacterList() {
        vg::StoreWindowCharacterListController* list = nullptr;
        StepUntil(600, [&] {
            auto* characters = rt.FindObjectOfType<vg::CharacterStoreController>();
            list = characters ? characters->_storeWindowCharacterListController.Get() : nullptr;
            return list && list->Cells().size() == 3 && Settled();
        });
        return list && list->Cells().size() == 3 && Settled() ? list : nullptr;
    }
};

TEST_F(LiveStore, ThePlayerBuysACharacterWithTheStartingCoinsAndEntersAWorldWearingIt) {
    ASSERT_NE(WaitForWorld(rt), nullptr);
    SignIn();
    auto* manager = vg::BrimbleCloudsManager::Instance();
    const int seed = catalogue.Data()["startingCoins"].get<int>();

    // The store, opened the way the in-game button does.
    auto* nav = vg::NavigationManager::Instance();
    OpenStore();
    vg::StoreWindowCharacterListController* list = CharacterList();
    ASSERT_NE(list, nullptr);
    // The first visit ever greets the player; its button closes the greeting.
    vg::GenericModalController* greeting = nullptr;
    ASSERT_TRUE(StepUntil(300, [&] { return (greeting = rt.FindObjectOfType<vg::GenericModalController>()) && Settled(); }));
    TapOn(*greeting->_firstButton);
    ASSERT_TRUE(StepUntil(300, [&] { return !rt.FindObjectOfType<vg::GenericModalController>() && Settled(); }));
    Run(rt, 10);
    auto cells = list->Cells();
    // The starting character is owned (worn once the world selection has equipped it).
    EXPECT_NE(cells[0]->Status(), vg::CharacterUiCell::CardCharacterStatus::Price);
    EXPECT_EQ(cells[2]->Status(), vg::CharacterUiCell::CardCharacterStatus::Price);
    EXPECT_TRUE(cells[2]->NewTagShown());
    Screenshot(rt, "store_characters.png");

    // The new character's card opens its page with its model on the stage.
    LetTheStoreRefresh();
    cells = list->Cells();
    TapOn(*cells[2]);
    vg::CharacterDetailWindowController* detail = nullptr;
    ASSERT_TRUE(StepUntil(600, [&] {
        detail = rt.FindObjectOfType<vg::CharacterDetailWindowController>();
        return detail && Settled();
    }));
    ASSERT_NE(detail->Current(), nullptr);
    EXPECT_EQ(detail->Current()->Id, kBought);
    auto* preview = detail->_characterPreviewController.Get();
    ASSERT_TRUE(preview && preview->CharacterModel());
    EXPECT_EQ(detail->ShownActionButton(),
              static_cast<int>(vg::CharacterDetailWindowController::CharacterStoreButtonType::Buy));
    Run(rt, 10);
    // The model shows through the page: its stage's camera image is drawn in the preview area.
    EXPECT_GT(DrawnPixels(*preview, vg::store_look::kPreviewStage), 200) << "no character in the preview";
    Screenshot(rt, "character_detail.png");

    // Buying spends the seed's coins and wears the character at once.
    TapOn(*detail->_buttons[0]);
    ASSERT_TRUE(StepUntil(3000, [&] {
        const auto& owned = manager->GetLastUpdatedInventory().Characters;
        return owned && std::count(owned->begin(), owned->end(), kBought) == 1 && Settled() &&
               detail->ShownActionButton() ==
                   static_cast<int>(vg::CharacterDetailWindowController::CharacterStoreButtonType::Equipped);
    }));
    int price = -1;
    for (const auto& offer : catalogue.Data()["offers"])
        if (offer["id"] == "offer_character_initial_jetpack_01") price = offer["priceInCoins"].get<int>();
    ASSERT_GE(price, 0);
    ASSERT_LE(price, seed) << "the seed's coins do not buy the character";
    EXPECT_EQ(manager->GetLastUpdatedCoinsBalance(), seed - price);
    ASSERT_NE(vg::PlayerDataManager::Instance(), nullptr);
    EXPECT_EQ(vg::PlayerDataManager::Instance()->GetEquippedCharacter(), kBought);
    // The purchase is celebrated with the character's presentation; closing it is back on the page.
    vg::CharacterPresentationWindowController* success = nullptr;
    ASSERT_TRUE(StepUntil(600, [&] {
        success = rt.FindObjectOfType<vg::CharacterPresentationWindowController>();
        return success && Settled();
    })) << "no purchase celebration";
    Run(rt, 10);
    Screenshot(rt, "purchase_success.png");
    TapOn(*success->_actionButton);
    ASSERT_TRUE(StepUntil(600, [&] {
        return !rt.FindObjectOfType<vg::CharacterPresentationWindowController>() && Settled() &&
               nav->GetCurrentWindowIntentId() == vg::WindowId::CharacterDetail;
    }));
    Run(rt, 5);
    EXPECT_EQ(detail->ShownActionButton(),
              static_cast<int>(vg::CharacterDetailWindowController::CharacterStoreButtonType::Equipped));
    EXPECT_FALSE(detail->_tryButton->GetEntity().ActiveSelf()) << "an owned character offers a try-out";
    Screenshot(rt, "character_bought.png");
    auto* model = rt.FindObjectOfType<vg::CharacterModelController>();
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(StepUntil(60, [&] { return model->CurrentCharacterId() == kBought; }))
        << "the world's character did not change with the purchase";

    // The starting character is equipped from its page: inside a world that closes the page and
    // the store, back to play wearing it.
    detail->_goLeftButton->onClick.Invoke();
    detail->_goLeftButton->onClick.Invoke();
    ASSERT_EQ(detail->Current()->Id, "initial_male_01");
    ASSERT_EQ(detail->ShownActionButton(),
              static_cast<int>(vg::CharacterDetailWindowController::CharacterStoreButtonType::Equip));
    TapOn(*detail->_buttons[1]);
    ASSERT_TRUE(StepUntil(600, [&] { return !nav->HasSomeWindowOnStack() && Settled(); }));
    EXPECT_TRUE(StepUntil(60, [&] { return model->CurrentCharacterId() == "initial_male_01"; }));

    // And the bought one again, through the store.
    OpenStore();
    ASSERT_NE(list = CharacterList(), nullptr);
    EXPECT_EQ(list->Cells()[2]->Status(), vg::CharacterUiCell::CardCharacterStatus::Owned);
    EXPECT_FALSE(list->Cells()[2]->NewTagShown());
    LetTheStoreRefresh();
    TapOn(*list->Cells()[2]);
    ASSERT_TRUE(StepUntil(600, [&] {
        detail = rt.FindObjectOfType<vg::CharacterDetailWindowController>();
        return detail && Settled();
    }));
    TapOn(*detail->_buttons[1]);
    ASSERT_TRUE(StepUntil(600, [&] { return !nav->HasSomeWindowOnStack() && Settled(); }));
    EXPECT_TRUE(StepUntil(60, [&] { return model->CurrentCharacterId() == kBought; }));

    // Into another world: the player wears what they bought.
    auto flatland = std::make_shared<vg::WorldSelectionConfig>();
    nav->StartRoutine(vg::DevWorldLauncher::FindWorldConfig("flatland", flatland));
    ASSERT_TRUE(StepUntil(300, [&] { return flatland->Data != nullptr; }));
    nav->NavigateToNextView(std::make_shared<vg::BrimvalePlayerSceneIntent>(flatland, nullptr, false, false), false, false);
    ASSERT_TRUE(StepUntil(600, [&] { return vg::VoxelWorldController::WorldId() == "flatland"; }));
    ASSERT_NE(WaitForWorld(rt), nullptr);
    model = rt.FindObjectOfType<vg::CharacterModelController>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->CurrentCharacterId(), kBought);
    Run(rt, 20);
    Screenshot(rt, "world_wearing_bought_character.png");
}

TEST_F(LiveStore, ToolPagesPlayTheirDemoClipAndABoughtPackGivesItsBlocks) {
    ASSERT_NE(WaitForWorld(rt), nullptr);
    SignIn();
    auto* nav = vg::NavigationManager::Instance();
    vg::StoreServices::Installed().HasOpenedStoreOnceEver = [] { return true; };
    OpenStore(vg::StoreWindowIntent::TabType::Tools);
    vg::ToolsStoreController* tools = nullptr;
    ASSERT_TRUE(StepUntil(600, [&] {
        tools = rt.FindObjectOfType<vg::ToolsStoreController>();
        return tools && tools->_listController->Cells().size() == 6 && Settled();
    }));
    EXPECT_TRUE(tools->_listController->Cells()[0]->ShowsOwned()) << "the starting pickaxe is not shown as owned";
    Screenshot(rt, "store_tools.png");

    // The drill's page: its model on the stage and its clip playing.
    LetTheStoreRefresh();
    TapOn(*tools->_listController->Cells()[2]);
    vg::ToolsDetailWindowController* tool = nullptr;
    ASSERT_TRUE(StepUntil(600, [&] { return (tool = rt.FindObjectOfType<vg::ToolsDetailWindowController>()) && Settled(); }));
    EXPECT_EQ(tool->Current()->ToolType, vg::ToolKind::Drill);
    auto* preview = tool->_toolPreviewController.Get();
    ASSERT_TRUE(preview && preview->ToolModel());
    auto* video = rt.FindObjectOfType<vg::VideoController>();
    ASSERT_TRUE(video && video->_videoPlayer);
    ASSERT_TRUE(StepUntil(600, [&] { return video->_videoPlayer->FramesShown() >= 5; }))
        << "the drill's clip never played";
    EXPECT_TRUE(video->_rawImage->GetEntity().ActiveSelf());
    EXPECT_TRUE(video->_rawImage->texture != nullptr);
    Screenshot(rt, "tool_detail.png");
    tool->_backButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil(300, [&] { return !rt.FindObjectOfType<vg::ToolsDetailWindowController>() && Settled(); }));

    // The first block pack: its page, bought with the starting coins.
    auto* store = rt.FindObjectOfType<vg::StoreWindowController>();
    TapOn(*store->_storeTabButtonsController->_buttonsList[1]);
    auto* packs = rt.FindObjectOfType<vg::BlocksPackStoreController>();
    ASSERT_TRUE(StepUntil(60, [&] { return packs->_listController->Cells().size() == 2 && Settled(); }));
    EXPECT_FALSE(store->_notificationIcon->ActiveSelf());
    Screenshot(rt, "store_blocks.png");
    TapOn(*packs->_listController->Cells()[0]);
    vg::BlocksPackDetailWindow* pack = nullptr;
    ASSERT_TRUE(StepUntil(600, [&] { return (pack = rt.FindObjectOfType<vg::BlocksPackDetailWindow>()) && Settled(); }));
    EXPECT_EQ(pack->_blocksPackThumbsHolder->ShownCount(), 4);
    Run(rt, 20);
    Screenshot(rt, "blocks_pack_detail.png");
    TapOn(*pack->_buyButton);
    auto* player = vg::PlayerDataManager::Instance();
    ASSERT_TRUE(StepUntil(3000, [&] { return pack->State() == vg::BlocksPackDetailWindow::PackStoreButtonType::Owned && Settled(); }));
    EXPECT_EQ(player->PremiumBlocksListController().PremiumBlocksList(),
              (std::vector<std::string>{"PremiumBlock_0", "PremiumBlock_1", "PremiumBlock_2", "PremiumBlock_3"}));
    Run(rt, 10);
    EXPECT_EQ(pack->State(), vg::BlocksPackDetailWindow::PackStoreButtonType::Owned);
    // The pack's celebration pop-up over its page.
    EXPECT_NE(rt.FindObjectOfType<vg::GenericModalController>(), nullptr) << "no purchase celebration";
    Screenshot(rt, "blocks_pack_bought.png");
    // The board is fetched again after the purchase: the pack's card shows it owned.
    auto* manager = vg::BrimbleCloudsManager::Instance();
    ASSERT_TRUE(StepUntil(3000, [&] {
        const auto& board = manager->GetLastUpdatedItemBoard().blockPacks;
        return !board.empty() && board[0].offerStatus == "OWNED";
    }));
    nav->CloseAllWindows();
    ASSERT_TRUE(StepUntil(60, [&] { return Settled(); }));
    OpenStore(vg::StoreWindowIntent::TabType::Blocks);
    ASSERT_TRUE(StepUntil(600, [&] {
        packs = rt.FindObjectOfType<vg::BlocksPackStoreController>();
        return packs && packs->_listController->Cells().size() == 2 && Settled();
    }));
    EXPECT_TRUE(packs->_listController->Cells()[0]->ShowsOwned());
    EXPECT_FALSE(packs->_listController->Cells()[1]->ShowsOwned());
}

TEST_F(LiveStore, TryingACharacterTakesThePlayerIntoTheTryWorldWearingIt) {
    ASSERT_NE(WaitForWorld(rt), nullptr);
    SignIn();
    auto* nav = vg::NavigationManager::Instance();
    vg::StoreServices::Installed().HasOpenedStoreOnceEver = [] { return true; };
    auto meadow = nav->GetSceneIntentFromStack<vg::BrimvalePlayerSceneIntent>();
    ASSERT_NE(meadow, nullptr);
    OpenStore();
    vg::StoreWindowCharacterListController* list = CharacterList();
    ASSERT_NE(list, nullptr);
    Screenshot(rt, "store_before_try.png");
    LetTheStoreRefresh();
    TapOn(*list->Cells()[1]);
    vg::CharacterDetailWindowController* detail = nullptr;
    ASSERT_TRUE(StepUntil(600, [&] { return (detail = rt.FindObjectOfType<vg::CharacterDetailWindowController>()) && Settled(); }));
    ASSERT_EQ(detail->Current()->Id, "initial_flyer_01");
    ASSERT_TRUE(detail->_tryButton->GetEntity().ActiveSelf());
    // The try world's record is read while the page is open.
    ASSERT_TRUE(StepUntil(300, [&] { return detail->_tryWorldSelectionConfig->Data != nullptr; }));
    Screenshot(rt, "character_detail_try.png");
    TapOn(*detail->_tryButton);
    ASSERT_TRUE(StepUntil(
        600, [&] { return vg::VoxelWorldController::WorldId() == vg::StoreDetailWindows::TryWorldId; }));
    ASSERT_NE(WaitForWorld(rt), nullptr);
    auto* model = rt.FindObjectOfType<vg::CharacterModelController>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->CurrentCharacterId(), "initial_flyer_01") << "the try world does not show the tried character";
    EXPECT_TRUE(meadow->OpenStoreOnStart) << "the store will not open again back in the meadow";
    EXPECT_NE(vg::PlayerDataManager::Instance()->GetEquippedCharacter(), "initial_flyer_01") << "trying bought it";
    Run(rt, 20);
    Screenshot(rt, "try_world_wearing_tried_character.png");
}

// The cards of the characters and block packs show the pictures the content generator drew from
// the game's models into the windows bundle, not the plain stand-in cards.
TEST_F(LiveStore, TheCharacterAndPackCardsShowTheGeneratedPictures) {
    ASSERT_NE(WaitForWorld(rt), nullptr);
    SignIn();
    vg::StoreServices::Installed().HasOpenedStoreOnceEver = [] { return true; };
    OpenStore();
    vg::StoreWindowCharacterListController* list = CharacterList();
    ASSERT_NE(list, nullptr);
    LetTheStoreRefresh();
    // A card's image is the bundle's picture of good `id`; the pictures shown gather in `shown`.
    const auto expectPicture = [](const std::string& id, const engine::Image* image,
                                  std::set<const engine::Texture2D*>& shown) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(image && image->sprite && image->sprite->texture);
        const auto& texture = image->sprite->texture;
        const auto generated = vg::Resources::Load<engine::Texture2D>("StoreThumb_" + id + ".png", "windows");
        ASSERT_TRUE(generated) << "the windows bundle has no picture of the good";
        EXPECT_EQ(texture->Pixels(), generated->Pixels()) << "the card does not show the generated picture";
        shown.insert(texture.get());
    };
    std::set<const engine::Texture2D*> shown;
    for (auto* cell : list->Cells()) {
        expectPicture(cell->Product().Id, cell->_characterImage.Get(), shown);
        if (HasFatalFailure()) return;
        const auto generated =
            vg::Resources::Load<engine::Texture2D>("StoreThumb_" + cell->Product().Id + ".png", "windows");
        EXPECT_EQ(cell->_characterImage->sprite->texture->Width(), generated->Width());
    }
    EXPECT_EQ(shown.size(), 3u) << "the characters share one picture";
    Run(rt, 5);
    Render();
    Screenshot(rt, "store_character_pictures.png");

    auto* store = rt.FindObjectOfType<vg::StoreWindowController>();
    TapOn(*store->_storeTabButtonsController->_buttonsList[1]);
    auto* packs = rt.FindObjectOfType<vg::BlocksPackStoreController>();
    ASSERT_TRUE(StepUntil(60, [&] { return packs->_listController->Cells().size() == 2 && Settled(); }));
    std::set<const engine::Texture2D*> packPictures;
    for (auto* cell : packs->_listController->Cells()) {
        expectPicture(cell->GetProduct().OfferId, cell->_thumb.Get(), packPictures);
        if (HasFatalFailure()) return;
    }
    Run(rt, 5);
    Render();
    Screenshot(rt, "store_pack_pictures.png");

    TapOn(*store->_storeTabButtonsController->_buttonsList[2]);
    auto* tools = rt.FindObjectOfType<vg::ToolsStoreController>();
    ASSERT_NE(tools, nullptr);
    ASSERT_TRUE(StepUntil(60, [&] { return !tools->_listController->Cells().empty() && Settled(); }));
    std::set<const engine::Texture2D*> toolPictures;
    for (auto* cell : tools->_listController->Cells()) {
        expectPicture(cell->GetProduct().RemoteOfferId, cell->_toolThumb.Get(), toolPictures);
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(toolPictures.size(), tools->_listController->Cells().size()) << "tools share a picture";
    Run(rt, 5);
    Render();
    Screenshot(rt, "store_tool_pictures.png");
    TapOn(*store->_storeTabButtonsController->_buttonsList[1]);
    ASSERT_TRUE(StepUntil(60, [&] { return packs->_listController->Cells().size() == 2 && Settled(); }));

    // The pack's page shows its blocks' generated icons, and its cube wears the generated atlas.
    LetTheStoreRefresh();
    TapOn(*packs->_listController->Cells()[0]);
    vg::BlocksPackDetailWindow* page = nullptr;
    ASSERT_TRUE(StepUntil(600, [&] { return (page = rt.FindObjectOfType<vg::BlocksPackDetailWindow>()) && Settled(); }));
    const auto& icons = page->_blocksPackThumbsHolder->blocksThumbsImage;
    ASSERT_EQ(page->_blocksPackThumbsHolder->ShownCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto generated =
            vg::Resources::Load<engine::Texture2D>("Store_Icon_PremiumBlock_" + std::to_string(i) + ".png", "windows");
        ASSERT_TRUE(generated);
        ASSERT_TRUE(icons[size_t(i)]->sprite && icons[size_t(i)]->sprite->texture);
        EXPECT_EQ(icons[size_t(i)]->sprite->texture->Pixels(), generated->Pixels());
    }
    const auto atlas = vg::Resources::Load<engine::Texture2D>("StoreAtlas.png", "windows");
    for (const auto& block : page->Current()->BlockItems) EXPECT_EQ(block.Texture, atlas) << block.Id;
    Run(rt, 20);
    Screenshot(rt, "blocks_pack_page_pictures.png");
}

// The tools page's Buy button against the service: a tool the coins cover is paid for and lands
// in the inventory; one they do not cover is refused with the not-enough-coins pop-up and the
// page keeps offering it. Either way the wallet ends at what the service's database holds.
TEST_F(LiveStore, TheToolsPagesBuyButtonSpendsWhatTheServiceHoldsAndNoMore) {
    ASSERT_NE(WaitForWorld(rt), nullptr);
    SignIn();
    auto* nav = vg::NavigationManager::Instance();
    auto* player = vg::PlayerDataManager::Instance();
    ASSERT_NE(player, nullptr);
    vg::StoreServices::Installed().HasOpenedStoreOnceEver = [] { return true; };
    const int seed = catalogue.Data()["startingCoins"].get<int>();
    ASSERT_EQ(seed, 150);
    struct Case {
        const char* tool;
        size_t cell;  // in the board's order: pickaxe, TNT, drill, multi-block, futuristic TNT, robot hand
        vg::ToolKind kind;
        int coinsAfter;  // in the service's database
        bool bought;
    };
    // The refusal first, while the starting coins are still all there.
    for (const Case& c : {Case{"tool_robot_hand", 5, vg::ToolKind::RobotHand, 150, false},
                          Case{"tool_tnt", 1, vg::ToolKind::TNT, 30, true}}) {
        SCOPED_TRACE(c.tool);
        OpenStore(vg::StoreWindowIntent::TabType::Tools);
        vg::ToolsStoreController* tools = nullptr;
        ASSERT_TRUE(StepUntil(600, [&] {
            tools = rt.FindObjectOfType<vg::ToolsStoreController>();
            return tools && tools->_listController->Cells().size() == 6 && Settled();
        }));
        LetTheStoreRefresh();
        TapOn(*tools->_listController->Cells()[c.cell]);
        vg::ToolsDetailWindowController* page = nullptr;
        ASSERT_TRUE(StepUntil(600, [&] {
            return (page = rt.FindObjectOfType<vg::ToolsDetailWindowController>()) && Settled();
        }));
        ASSERT_EQ(page->Current()->ToolType, c.kind);
        ASSERT_EQ(page->State(), vg::ToolsDetailWindowController::ToolStoreButtonType::Buy);
        // Every tool's page plays its demo clip.
        auto* video = rt.FindObjectOfType<vg::VideoController>();
        ASSERT_TRUE(video && video->_videoPlayer);
        EXPECT_TRUE(StepUntil(600, [&] { return video->_videoPlayer->FramesShown() >= 5; }))
            << "no demo clip plays";
        Screenshot(rt, std::string("tool_page_") + c.tool + ".png");

        TapOn(*page->_buyButton);
        if (c.bought) {
            vg::GenericModalController* celebration = nullptr;
            ASSERT_TRUE(StepUntil(3000, [&] {
                celebration = rt.FindObjectOfType<vg::GenericModalController>();
                return celebration && Settled();
            })) << "no purchase celebration";
            EXPECT_EQ(page->State(), vg::ToolsDetailWindowController::ToolStoreButtonType::Owned);
            EXPECT_TRUE(
                player->GetInventory().IsItemOwned(c.tool, vg::InventoryController::InventoryItemType::Tool));
            Screenshot(rt, std::string("tool_bought_") + c.tool + ".png");
            TapOn(*celebration->_firstButton);
        } else {
            vg::InsufficientBalancePopupController* refusal = nullptr;
            ASSERT_TRUE(StepUntil(3000, [&] {
                refusal = rt.FindObjectOfType<vg::InsufficientBalancePopupController>();
                return refusal && Settled();
            })) << "the refusal is not shown";
            EXPECT_NE(refusal->_text->text.find("150"), std::string::npos) << refusal->_text->text;
            EXPECT_NE(refusal->_text->text.find("600"), std::string::npos) << refusal->_text->text;
            EXPECT_EQ(page->State(), vg::ToolsDetailWindowController::ToolStoreButtonType::Buy);
            EXPECT_TRUE(page->_buyButton->GetEntity().ActiveInHierarchy());
            EXPECT_FALSE(
                player->GetInventory().IsItemOwned(c.tool, vg::InventoryController::InventoryItemType::Tool));
            Screenshot(rt, std::string("tool_refused_") + c.tool + ".png");
            TapOn(*refusal->_okButton);
        }
        ASSERT_TRUE(StepUntil(600, [&] {
            return !rt.FindObjectOfType<vg::InsufficientBalancePopupController>() &&
                   !rt.FindObjectOfType<vg::GenericModalController>() && Settled();
        })) << "the pop-up's button did not close it";
        EXPECT_EQ(ServerCoins(), c.coinsAfter);
        EXPECT_TRUE(StepUntil(600, [&] { return player->GetWallet().GetCoinsBalance() == ServerCoins(); }))
            << player->GetWallet().GetCoinsBalance() << " coins shown, the service holds " << ServerCoins();
        const auto& owned = vg::BrimbleCloudsManager::Instance()->GetLastUpdatedInventory().Tools;
        EXPECT_EQ(owned && std::count(owned->begin(), owned->end(), c.tool) == 1, c.bought);
        nav->CloseAllWindows();
        ASSERT_TRUE(StepUntil(60, [&] { return Settled(); }));
    }
}

// The title screen, with the store's button on it.
class LiveStoreButton : public LiveStore {
protected:
    std::string WorldId() const override { return ""; }
};

TEST_F(LiveStoreButton, OnAFreshInstallTheTitleScreensStoreButtonShowsItsDotAndOpensTheStore) {
    Run(rt, 10);
    auto* button = rt.FindObjectOfType<vg::StoreButtonViewController>();
    ASSERT_TRUE(button && button->_storeButton && button->_iconNotification)
        << "the title screen has no store button";
    ASSERT_TRUE(button->GetEntity().ActiveInHierarchy());
    EXPECT_TRUE(button->_iconNotification->ActiveInHierarchy()) << "a fresh install shows no dot";
    Render();
    Screenshot(rt, "title_store_button.png");
    SignIn();

    TapOn(*button->_storeButton);
    vg::StoreWindowController* store = nullptr;
    ASSERT_TRUE(StepUntil(600, [&] {
        return (store = rt.FindObjectOfType<vg::StoreWindowController>()) && Settled();
    })) << "the tap opened no store";
    auto opened = store->Intent();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Origin, vg::StoreWindowIntent::OriginType::MainMenu);
    EXPECT_EQ(opened->SelectedTab, vg::StoreWindowIntent::TabType::Characters);
    EXPECT_TRUE(opened->TrialEnabled);
    EXPECT_EQ(store->Origin(), vg::StoreWindowIntent::OriginType::MainMenu);
    EXPECT_FALSE(button->_iconNotification->ActiveSelf()) << "the dot stayed with the store open";
    Screenshot(rt, "title_store_opened.png");

    // Closed again, the title screen's button stays without its dot.
    vg::NavigationManager::Instance()->CloseAllWindows();
    ASSERT_TRUE(
        StepUntil(300, [&] { return !rt.FindObjectOfType<vg::StoreWindowController>() && Settled(); }));
    EXPECT_TRUE(button->GetEntity().ActiveInHierarchy());
    EXPECT_FALSE(button->_iconNotification->ActiveSelf());
}

}  // namespace
}  // namespace live

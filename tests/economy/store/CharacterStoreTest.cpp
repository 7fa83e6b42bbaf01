// The characters tab and the character detail window: card states and the "new" tag, paging,
// the action button, buying, equipping inside and outside a world, and trying a character.

#include <gtest/gtest.h>

#include "economy/store/StoreTryMode.h"
#include "world/data/WorldData.h"
#include "economy/store/StoreWindowController.h"
#include "economy/store/characters/CharacterDetailWindowController.h"
#include "economy/store/characters/CharacterSeenList.h"
#include "economy/store/characters/CharacterStoreController.h"
#include "tests/economy/store/StoreFixture.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg::testing {
namespace {

using Button = CharacterDetailWindowController::CharacterStoreButtonType;
using Status = CharacterUiCell::CardCharacterStatus;

// Three characters cover the states the tests need: "a" is owned and worn, "b" is for sale at 300
// and "c" at 150. Tests change characters, ownedCharacters and worn directly to stand for what the
// store's services would answer.
class CharacterStore : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        characters = {CharacterProduct("a", 0), CharacterProduct("b", 300), CharacterProduct("c", 150, true)};
        ownedCharacters = {"a"};
        worn = "a";
    }
    // Null when the characters tab is not open, so tests open the store before they use the
    // result.
    StoreWindowCharacterListController* List() {
        auto* tab = Find<CharacterStoreController>();
        return tab ? tab->_storeWindowCharacterListController.Get() : nullptr;
    }
    void OpenStoreSettled(bool trialEnabled = true) {
        OpenStore(StoreWindowIntent::TabType::Characters, trialEnabled);
        Settle();
    }
    // Opens the detail window on the listed character with this id, handing over the list as it
    // stands now. An id that is not listed leaves a default product as the chosen one, so a test
    // for an unlisted character opens the window itself. The result is null if the window did not
    // open.
    CharacterDetailWindowController* OpenDetail(const std::string& id) {
        StoreCharacterProduct chosen;
        for (auto& c : characters)
            if (c.Id == id) chosen = c;
        Open(std::make_shared<CharacterDetailWindowIntent>(chosen, characters));
        Settle();
        return Find<CharacterDetailWindowController>();
    }
    std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (auto& e : *analytics) names.push_back(e.name);
        return names;
    }
};

// "a" is both owned and worn, and worn wins: its card shows Equipped, not Owned.
TEST_F(CharacterStore, CardsShowPriceOwnedOrWorn) {
    ownedCharacters = {"a", "b"};
    OpenStoreSettled();
    auto cells = List()->Cells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->Status(), Status::Equipped);
    EXPECT_EQ(cells[1]->Status(), Status::Owned);
    EXPECT_EQ(cells[2]->Status(), Status::Price);
    // The tags are stored in the order of the status values, so the status doubles as the index of
    // the one tag that may be active.
    for (size_t i = 0; i < cells.size(); ++i)
        for (size_t tag = 0; tag < 3; ++tag)
            EXPECT_EQ(cells[i]->_bottomTagsList[tag]->ActiveSelf(), tag == static_cast<size_t>(cells[i]->Status()));
    EXPECT_EQ(cells[2]->_characterPrice->text, "150");
}

TEST_F(CharacterStore, TheNewTagGoesOnceTheCardIsTappedAndStaysGone) {
    OpenStoreSettled();
    auto cells = List()->Cells();
    EXPECT_FALSE(cells[0]->NewTagShown());
    ASSERT_TRUE(cells[2]->NewTagShown());
    cells[2]->OnClick();
    Frames(60);
    Settle();
    EXPECT_FALSE(cells[2]->NewTagShown());
    // The mark is kept in the settings under a key ending in the character's id, not in the card,
    // which is why a newly opened store can find it.
    EXPECT_EQ(engine::Settings::GetInt("StoreWindow.CharacterSeenList_c"), 1);
    EXPECT_EQ(nav->GetCurrentWindowIntentId(), WindowId::CharacterDetail);
    EXPECT_EQ(List()->CurrentSelectedIndex(), 2);
    // A new store (as after a restart) reads the mark back.
    nav->Back();
    // The detail window lies over the store, so it takes two steps back to close both.
    Settle();
    nav->Back();
    Settle();
    OpenStoreSettled();
    EXPECT_FALSE(List()->Cells()[2]->NewTagShown());
    // Three cards have indexes 0 to 2, so 3 is one past the end and is refused.
    EXPECT_FALSE(List()->SelectElement(3));
}

// With three characters the index wraps at both ends: left from 0 gives 2, right from 2 gives 0.
TEST_F(CharacterStore, ArrowsWrapAroundTheListedCharacters) {
    auto* detail = OpenDetail("a");
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->CurrentIndex(), 0);
    detail->GoLeft();
    EXPECT_EQ(detail->Current()->Id, "c");
    detail->GoRight();
    EXPECT_EQ(detail->Current()->Id, "a");
    detail->GoRight();
    detail->GoRight();
    EXPECT_EQ(detail->Current()->Id, "c");
    detail->GoRight();
    EXPECT_EQ(detail->Current()->Id, "a");
    EXPECT_EQ(detail->_nameText->text, "a_name");
}

// The action button depends on ownership and on what is worn, not on try mode. The try button
// needs both: the character is not owned and trials are enabled. That is why "b" never shows it
// and "c" shows it in just one of its two cases.
TEST_F(CharacterStore, TheActionButtonAndTryButtonFollowOwnershipAndTryMode) {
    struct Case {
        std::string id;
        bool trialEnabled;
        Button shown;
        bool tryShown;
    };
    ownedCharacters = {"a", "b"};
    for (const Case& c : {Case{"a", true, Button::Equipped, false}, Case{"b", true, Button::Equip, false},
                          Case{"c", true, Button::Buy, true}, Case{"c", false, Button::Buy, false},
                          Case{"b", false, Button::Equip, false}}) {
        // Set before the window opens, so that the window is built under this case's setting.
        StoreWindowController::TrialEnabled = c.trialEnabled;
        auto* detail = OpenDetail(c.id);
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->ShownActionButton(), static_cast<int>(c.shown)) << c.id << c.trialEnabled;
        EXPECT_EQ(detail->_tryButton->GetEntity().ActiveSelf(), c.tryShown) << c.id << c.trialEnabled;
        nav->Back();
        Settle();
    }
    // The flag is static and the last case leaves it false, so it is restored for later tests.
    StoreWindowController::TrialEnabled = true;
}

// Follows a purchase through its two stages. Pressing Buy only sends the offer; the character is
// worn and the events are reported once the purchase completes, with no press on Equip.
TEST_F(CharacterStore, ABoughtCharacterIsWornAndReported) {
    auto* detail = OpenDetail("c");
    detail->_buttons[static_cast<size_t>(Button::Buy)]->onClick.Invoke();
    ASSERT_EQ(purchases, (std::vector<std::string>{"offer_c"}));
    // In flight: still for sale, nothing reported.
    EXPECT_EQ(detail->ShownActionButton(), static_cast<int>(Button::Buy));
    // The callback grants ownership as part of the completion. Without it the character would be
    // paid for but not owned.
    CompletePurchase([&] { ownedCharacters.insert("c"); });
    EXPECT_EQ(worn, "c");
    EXPECT_EQ(detail->ShownActionButton(), static_cast<int>(Button::Equipped));
    // Further frames check that a later refresh does not bring back Buy or Equip.
    Frames(3);
    EXPECT_EQ(detail->ShownActionButton(), static_cast<int>(Button::Equipped));
    EXPECT_FALSE(detail->_tryButton->GetEntity().ActiveSelf());
    bool buy = false, transaction = false;
    for (auto& e : *analytics) {
        // The event must carry at least two data entries; with fewer, the test fails just as if it
        // had never been sent.
        if (e.name == "character_buy_event") buy = e.data.size() >= 2;
        if (e.name == "virtual_transaction") {
            transaction = true;
            EXPECT_EQ(e.Get("transactionSource"), "character_offer");
        }
    }
    EXPECT_TRUE(buy);
    EXPECT_TRUE(transaction);
}

TEST_F(CharacterStore, AFailedPurchaseLeavesTheBuyButtonAndReportsNothing) {
    auto* detail = OpenDetail("c");
    detail->_buttons[static_cast<size_t>(Button::Buy)]->onClick.Invoke();
    RefusePurchase();
    // Forces a refresh after the refusal, so the button is worked out again from ownership rather
    // than merely left as it was.
    MessageBroadcaster::Instance().BroadcastMessage(StoreNeedsUpdateMessage());
    Frames(3);
    EXPECT_EQ(detail->ShownActionButton(), static_cast<int>(Button::Buy));
    EXPECT_EQ(worn, "a");
    for (const std::string& name : EventNames()) {
        EXPECT_NE(name, "character_buy_event");
        EXPECT_NE(name, "virtual_transaction");
    }
}

// Wearing the bought character cannot depend on the detail window, which is gone by the time the
// purchase completes.
TEST_F(CharacterStore, APurchaseConfirmedAfterTheWindowClosedStillWearsTheCharacter) {
    auto* detail = OpenDetail("c");
    detail->_buttons[static_cast<size_t>(Button::Buy)]->onClick.Invoke();
    nav->Back();
    Settle();
    // From here on detail points to a destroyed controller and must not be used.
    ASSERT_EQ(Find<CharacterDetailWindowController>(), nullptr);
    CompletePurchase([&] { ownedCharacters.insert("c"); });
    EXPECT_EQ(worn, "c");
}

// No world has been opened here, and that is what keeps both windows open; the next test makes the
// same press with a world beneath them.
TEST_F(CharacterStore, EquippingFromTheMenusKeepsTheWindowsOpen) {
    ownedCharacters = {"a", "b"};
    OpenStoreSettled();
    auto* detail = OpenDetail("b");
    detail->_buttons[static_cast<size_t>(Button::Equip)]->onClick.Invoke();
    Settle();
    EXPECT_EQ(worn, "b");
    EXPECT_EQ(nav->GetCurrentWindowIntentId(), WindowId::CharacterDetail);
    EXPECT_EQ(detail->ShownActionButton(), static_cast<int>(Button::Equipped));
}

TEST_F(CharacterStore, EquippingInsideAWorldClosesTheDetailAndTheStore) {
    ownedCharacters = {"a", "b"};
    // The argument tells whether this world is the try world; false makes it an ordinary one. It
    // has to be opened before the store so that the windows lie over it.
    nav->NavigateToNextView(std::make_shared<FakeWorldIntent>(false), false, false);
    Settle();
    OpenStoreSettled();
    auto* detail = OpenDetail("b");
    detail->_buttons[static_cast<size_t>(Button::Equip)]->onClick.Invoke();
    Settle();
    Settle();
    EXPECT_EQ(worn, "b");
    EXPECT_FALSE(nav->HasSomeWindowOnStack());
}

// The window follows the shown id first and falls back on the position. When "c" at index 2 leaves
// a list cut to two, the index drops to 1, which is "b". When "a" moves from 0 to 2, the index
// moves with it.
TEST_F(CharacterStore, TheShownCharacterStaysValidWhenTheListChanges) {
    auto* detail = OpenDetail("c");
    ASSERT_EQ(detail->CurrentIndex(), 2);
    // The shown character leaves the list: the nearest page is shown.
    characters = {CharacterProduct("a", 0), CharacterProduct("b", 300)};
    // Changing the fixture's list does not tell the window anything; this message makes it read
    // the list again.
    MessageBroadcaster::Instance().BroadcastMessage(StoreNeedsUpdateMessage());
    Frames(2);
    ASSERT_NE(detail->Current(), nullptr);
    EXPECT_EQ(detail->Current()->Id, "b");
    detail->GoRight();
    EXPECT_EQ(detail->Current()->Id, "a");
    // The shown character moves: it stays shown at its new place.
    characters = {CharacterProduct("b", 300), CharacterProduct("x", 10), CharacterProduct("a", 0)};
    MessageBroadcaster::Instance().BroadcastMessage(StoreNeedsUpdateMessage());
    Frames(2);
    EXPECT_EQ(detail->CurrentIndex(), 2);
    EXPECT_EQ(detail->Current()->Id, "a");
}

// "z" is not in the list it is opened with, yet it is the current page. Going right reaches "a"
// whether "z" sits before the list or after it, so the test does not fix its place.
TEST_F(CharacterStore, ACharacterMissingFromTheListStillOpensItsPage) {
    Open(std::make_shared<CharacterDetailWindowIntent>(CharacterProduct("z", 5), characters));
    Settle();
    auto* detail = Find<CharacterDetailWindowController>();
    ASSERT_NE(detail->Current(), nullptr);
    EXPECT_EQ(detail->Current()->Id, "z");
    detail->GoRight();
    EXPECT_EQ(detail->Current()->Id, "a");
}

class CharacterTryOut : public CharacterStore {
protected:
    // A demo map with empty world data, enough for the try code to have a world to enter.
    std::shared_ptr<WorldSelectionConfig> TryWorld() {
        auto world = std::make_shared<WorldSelectionConfig>();
        world->IsDemoMap = true;
        world->WorldData.WorldId = "try";
        world->Data = std::make_shared<WorldData>();
        return world;
    }
};

// The scene stack holds no world to leave and no selector to start from, so there is no way into
// the try world.
TEST_F(CharacterTryOut, WithNeitherAWorldNorTheSelectorItLogsAndStaysInTheStore) {
    OpenStoreSettled();
    auto* detail = OpenDetail("c");
    detail->_tryWorldSelectionConfig = TryWorld();
    detail->OpenTryMode();
    Settle();
    EXPECT_TRUE(Logged(engine::LogType::Warning, "the store stays open"));
    EXPECT_EQ(nav->GetCurrentWindowIntentId(), WindowId::CharacterDetail);
    EXPECT_TRUE(trial.empty()) << "nothing was entered, so nothing is tried on";
}

TEST_F(CharacterTryOut, InsideTheTryWorldOnlyTheWindowsCloseAndTheCharacterChanges) {
    nav->NavigateToNextView(std::make_shared<FakeWorldIntent>(true), false, false);
    Settle();
    OpenStoreSettled();
    auto* detail = OpenDetail("c");
    // The world on the stack was built as the try world, so there is nothing to enter and the
    // outcome says so.
    EXPECT_EQ(StoreTryMode::TryCharacter(TryWorld(), "c"), StoreTryMode::Outcome::StayedInTryWorld);
    Settle();
    EXPECT_FALSE(nav->HasSomeWindowOnStack());
    EXPECT_EQ(trial, "c");
    // The count stays at two because no second world is pushed over the one already open.
    EXPECT_EQ(nav->SceneStack().size(), 2u);
    (void)detail;
}

TEST_F(CharacterTryOut, FromAnotherWorldTheTryWorldOpensAndTheStoreWaitsForTheWayBack) {
    auto world = std::make_shared<FakeWorldIntent>(false);
    nav->NavigateToNextView(world, false, false);
    Settle();
    OpenStoreSettled();
    OpenDetail("c");
    EXPECT_EQ(StoreTryMode::TryCharacter(TryWorld(), "c"), StoreTryMode::Outcome::EnteredTryWorld);
    // The mark is set on the world being left, so that it opens the store when the player returns.
    EXPECT_TRUE(world->OpenStoreOnStart);
    EXPECT_EQ(trial, "c");
    auto request = nav->GetSceneIntentFromStack<BrimvalePlayerSceneIntent>();
    ASSERT_NE(request, nullptr);
    // The topmost world request must be a new one; finding the old world here would mean the try
    // world was never pushed.
    EXPECT_NE(request, world);
    EXPECT_TRUE(request->NeedDeleteSave);
    EXPECT_TRUE(request->ShowInterstitialOnDestroy);
    // A character is being tried, so the request names no tool.
    EXPECT_EQ(request->ToolToTry, ToolKind::None);
    EXPECT_TRUE(world->WindowNavigationIntents().empty()) << "the world's windows were kept";
}

}  // namespace
}  // namespace vg::testing

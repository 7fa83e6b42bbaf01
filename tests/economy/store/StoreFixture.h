/*
 * Puts a test-owned store backend behind the navigation of the base fixture. SetUp points the
 * settings at a temporary folder, starts the navigation, installs the services as lambdas over the
 * fixture's own members, and opens a test scene for the store to lie over. The lambdas read those
 * members at call time, so a test may change goods or ownership while a window is open. A purchase
 * is only recorded and parked; the test ends it with CompletePurchase or RefusePurchase. TearDown
 * removes the lambdas before the fixture they point to goes away.
 */
#pragma once
// The shell's navigation with the store's templates, and store services answered by the test:
// the goods to list, what the player owns and wears, and purchases that the test completes.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/navigation/intents/BrimvalePlayerSceneIntent.h"
#include "app/navigation/intents/StoreWindowIntent.h"
#include "app/navigation/testviews/TestSceneIntent.h"
#include "economy/store/StoreServices.h"
#include "engine/storage/Settings.h"
#include "tests/app/navigation/NavigationFixture.h"
#include "tests/support/TempFolder.h"

namespace vg::testing {

// A player-scene request that opens the hand-driven test scene (no bundles, no world).
class FakeWorldIntent : public BrimvalePlayerSceneIntent {
public:
    explicit FakeWorldIntent(bool demoMap)
        : BrimvalePlayerSceneIntent(std::make_shared<vg::WorldSelectionConfig>(), nullptr, false, false) {
        // The config is created inside the base constructor call, so the flag can be set only
        // here, through the member that kept it.
        WorldSelectionConfig->IsDemoMap = demoMap;
    }
    std::string SceneName() const override { return "TestScene"; }
    engine::Routine PrepareToLoadScene() override { return Nothing(); }

private:
    static engine::Routine Nothing() { co_return; }
};

inline StoreCharacterProduct CharacterProduct(const std::string& id, int price, bool isNew = false) {
    StoreCharacterProduct p;
    p.Id = id;
    // The character id and the offer id differ on purpose: "flyer" is bought as "offer_flyer", so
    // a mix-up of the two shows in a test.
    p.OfferId = "offer_" + id;
    p.NameKey = id + "_name";
    p.Price = price;
    p.PriceText = std::to_string(price);
    p.IsNew = isNew;
    return p;
}

inline StoreToolProduct ToolProduct(const std::string& id, ToolKind kind, int price) {
    StoreToolProduct p;
    // For a tool one string serves as offer id and as ownership key: the tests buy "tool_drill"
    // and then put "tool_drill" into ownedTools.
    p.RemoteOfferId = id;
    p.ToolType = kind;
    p.Price = price;
    p.PriceText = std::to_string(price);
    return p;
}

inline StoreBlocksPackProduct PackProduct(const std::string& offerId, std::vector<std::string> blocks, int price) {
    StoreBlocksPackProduct p;
    p.OfferId = offerId;
    p.Price = price;
    p.PriceText = std::to_string(price);
    for (size_t i = 0; i < blocks.size(); ++i) {
        StoreBlockItem item;
        item.Id = blocks[i];
        // Each face carries the block's place in the pack as its x, so {"b1", "b2"} gives 0 and 1
        // and a test can read off which block a cube shows.
        item.FaceUVs.fill({static_cast<float>(i), 0});
        p.BlockItems.push_back(item);
    }
    // What the offer grants starts out equal to what the pack shows. A test may overwrite this
    // list alone to tell the two apart.
    p.OfferItemIds = blocks;
    return p;
}

class StoreFixture : public NavigationFixture {
protected:
    void SetUp() override {
        // Comes before the base setup, so that settings touched from there on land in the
        // temporary folder.
        engine::Settings::UseFolder(_folder.Path());
        NavigationFixture::SetUp();
        InstallFakes();
        // The store opens over a scene, as it does over the menus.
        nav->NavigateToNextView(std::make_shared<TestSceneIntent>(0), true, false);
        Settle();
    }
    void TearDown() override {
        // The installed lambdas hold this fixture's pointer and the services object outlives the
        // test, so they are dropped here, before the base teardown.
        StoreServices::Installed() = StoreServices{};
        NavigationFixture::TearDown();
        engine::Settings::UseFolder("");
    }

    void InstallFakes() {
        StoreServices& s = StoreServices::Installed();
        // Starts from empty services, so nothing set by an earlier test remains in an entry that
        // is not filled below.
        s = StoreServices{};
        s.FilteredCharacterProducts = [this] {
            calls.push_back("characters");
            // Shares its counter with FetchItemBoard, so a test that checks board fetches compares
            // with a count taken just before.
            ++boardFetches;
            return characters;
        };
        // Leaves no entry in calls, so reading this list does not disturb the recorded order in
        // which the tabs fill.
        s.FilteredCharactersList = [this] { return characters; };
        s.FilteredTools = [this] {
            calls.push_back("tools");
            return tools;
        };
        s.FilteredBlocksPacks = [this] {
            calls.push_back("packs");
            return packs;
        };
        s.IsBlocksPackOwned = [this](const std::string& id) { return ownedPacks.count(id) > 0; };
        s.IsCharacterOwned = [this](const std::string& id) { return ownedCharacters.count(id) > 0; };
        s.IsToolOwned = [this](const std::string& id) { return ownedTools.count(id) > 0; };
        s.OwnedToolIds = [this] { return std::vector<std::string>(ownedTools.begin(), ownedTools.end()); };
        s.EquippedCharacter = [this] { return worn; };
        // Wearing needs ownership: an id that is not owned leaves worn as it was. The forced
        // variant below skips that check.
        s.UpdateEquippedCharacter = [this](const std::string& id) {
            if (ownedCharacters.count(id)) worn = id;
        };
        s.ForceEquipAfterSuccessBuy = [this](const std::string& id) { worn = id; };
        s.UpdateTrialEquippedCharacter = [this](const std::string& id) { trial = id; };
        s.RegisterBlocksPurchased = [this](const std::vector<std::string>& ids) {
            // New blocks go to the front in their own order: {"b9"} with "b1", "b2" registered
            // becomes b1, b2, b9.
            premiumBlocks.insert(premiumBlocks.begin(), ids.begin(), ids.end());
        };
        // Neither callback runs here. Only the latest request is kept for completion, while
        // purchases remembers the offer of each one.
        s.Purchase = [this](const std::string& offerId, std::function<void()> onSuccess,
                            std::function<void()> onFailed) {
            purchases.push_back(offerId);
            pendingPurchase = std::move(onSuccess);
            pendingRefusal = std::move(onFailed);
        };
        s.FetchRemoteInventory = [this] { ++inventoryFetches; };
        s.FetchItemBoard = [this] { ++boardFetches; };
        s.HasOpenedStoreOnceEver = [this] { return storeOpenedOnce; };
        s.SetHasOpenedStoreOnceEver = [this](bool opened) { storeOpenedOnce = opened; };
    }

    // The backend confirms the purchase: the goods are owned, then the window is called back.
    void CompletePurchase(const std::function<void()>& grant) {
        // A failed assertion returns from this helper alone; the calling test carries on, with
        // nothing granted and no callback run.
        ASSERT_TRUE(pendingPurchase) << "no purchase was asked for";
        grant();
        // Both callbacks are cleared before this one runs, so a purchase started from inside it is
        // not wiped afterwards.
        auto done = std::move(pendingPurchase);
        pendingPurchase = pendingRefusal = nullptr;
        done();
    }
    // The purchase ends without buying.
    void RefusePurchase() {
        ASSERT_TRUE(pendingRefusal) << "no purchase was asked for";
        pendingPurchase = nullptr;
        // Taken out before the call for the same reason as in CompletePurchase.
        auto refused = std::move(pendingRefusal);
        pendingRefusal = nullptr;
        refused();
    }

    void OpenStore(StoreWindowIntent::TabType tab, bool trialEnabled = true) {
        nav->NavigateToNextView(
            std::make_shared<StoreWindowIntent>(StoreWindowIntent::OriginType::MainMenu, tab, -1, trialEnabled), false,
            false);
    }
    void Open(std::shared_ptr<NavigationIntent> intent) { nav->NavigateToNextView(std::move(intent), false, false); }
    template <class T>
    T* Find() {
        return rt.FindObjectOfType<T>();
    }

    std::vector<StoreCharacterProduct> characters;
    std::vector<StoreToolProduct> tools;
    std::vector<StoreBlocksPackProduct> packs;
    // Sets keep their ids sorted, so OwnedToolIds answers in alphabetical order, not in the order
    // of buying.
    std::set<std::string> ownedCharacters, ownedTools, ownedPacks;
    std::string worn, trial;
    std::vector<std::string> premiumBlocks;
    std::vector<std::string> purchases;
    std::function<void()> pendingPurchase, pendingRefusal;
    std::vector<std::string> calls;
    int inventoryFetches = 0, boardFetches = 0;
    // True by default, so that the greeting of the first visit does not cover the store in tests
    // about other things.
    bool storeOpenedOnce = true;

private:
    vgtest::TempFolder _folder{"economy-store"};
};

}  // namespace vg::testing

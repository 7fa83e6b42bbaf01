// The backend manager against the local service: the cache and what it announces, the start-up
// fetch, the shared token refresh, purchases and sign-out.

#include "tests/backend/BackendFixture.h"

namespace vgtest {
namespace {

using vg::BrimbleCloudsStatus;

using BackendManager = BackendFixture;

// The manager from SetUp covers the empty folder. The two broken caches are then written by hand
// and read through Deserialize directly, whose argument is the profile to fall back to.
TEST_F(BackendManager, TheFirstStartShowsTheEmbeddedProfileAndAnUnreadableStoredCacheFallsBackToIt) {
    EXPECT_EQ(manager->GetLastUpdatedCoinsBalance(), 0);
    // Must be fatal, since the next line dereferences the list. The embedded profile has the list
    // present but empty, which differs from having none.
    ASSERT_TRUE(manager->GetLastUpdatedInventory().Characters);
    EXPECT_TRUE(manager->GetLastUpdatedInventory().Characters->empty());

    // Cut off in the middle of a list, so parsing itself fails.
    engine::Settings::SetString(vg::BrimbleCloudsLocal::BrimbleCloudsLocalKey, "{\"Inventory\": [trunc");
    const auto local = vg::BrimbleCloudsLocal::Deserialize(vg::StartupScenes::EmbeddedBackendCache);
    EXPECT_EQ(local.CurrentCoinsBalance, 0);
    EXPECT_TRUE(local.Inventory.HasLists());
    // This one parses, but the balance is text where a number belongs; that has to fall back as
    // well rather than throw.
    engine::Settings::SetString(vg::BrimbleCloudsLocal::BrimbleCloudsLocalKey, "{\"CurrentCoinsBalance\": \"lots\"}");
    EXPECT_EQ(vg::BrimbleCloudsLocal::Deserialize(vg::StartupScenes::EmbeddedBackendCache).CurrentCoinsBalance, 0);
}

TEST_F(BackendManager, FetchesCacheWhatChangedAnnounceItAndSurviveARestart) {
    int done = 0;
    // Starts at -1 so that the 0 expected below proves the callback ran with the cached balance.
    int localCoins = -1;
    manager->FetchRemoteCoinsBalance([&](int32_t coins) { localCoins = coins; }, [&] { ++done; });
    manager->FetchRemoteInventory([&] { ++done; });
    manager->FetchItemBoard({}, [&] { ++done; });
    ASSERT_TRUE(Pump([&] { return done == 3; }));
    Settle();
    EXPECT_EQ(localCoins, 0) << "the cached balance first";
    // Exactly one announcement, for the step from the cached 0 to the service's 150.
    EXPECT_EQ(bus.balances, std::vector<int32_t>{150});
    EXPECT_EQ(bus.Count("Characters"), 1);
    EXPECT_EQ(bus.Count("Tools"), 1);
    EXPECT_EQ(bus.Count("Maps"), 1);
    EXPECT_EQ(bus.Count("Blocks"), 0) << "no block ids arrived";
    EXPECT_EQ(bus.Count("ItemBoard"), 1);

    // The same answers again change nothing and say nothing.
    bus.names.clear();
    // Only names was cleared; balances and tools still hold the entries of the first round.
    done = 0;
    manager->FetchRemoteCoinsBalance({}, [&] { ++done; });
    manager->FetchRemoteInventory([&] { ++done; });
    ASSERT_TRUE(Pump([&] { return done == 2; }));
    Settle();
    EXPECT_TRUE(bus.names.empty());

    // An extra tool: only the tools list, carrying the whole received list.
    database->Transaction([](vg::store::Connection& c) {
        // Both changes share one transaction, so the next fetch sees the added tool and the
        // removed map together.
        c.Exec("INSERT INTO inventory (account_id, item_id, item_type, acquired_at) VALUES (1, 'tool_drill', 'TOOL', 'x')");
        c.Exec("DELETE FROM inventory WHERE item_id = 'meadow'");
    });
    done = 0;
    manager->FetchRemoteInventory([&] { ++done; });
    ASSERT_TRUE(Pump([&] { return done == 1; }));
    Settle();
    // No Maps entry although the service now returns one map fewer: a removal neither shrinks the
    // cached list nor is announced.
    EXPECT_EQ(bus.names, std::vector<std::string>{"Tools"});
    EXPECT_EQ(bus.tools.back(), (std::vector<std::string>{"tool_pickaxe", "tool_drill"}));
    EXPECT_EQ(manager->GetLastUpdatedInventory().Maps->size(), 2u) << "a map taken away stays cached";

    // A new manager (the next start) reads the stored cache.
    engine::Runtime::Get().Destroy(&manager->GetEntity());
    // A frame between the two lets the old manager go before its successor is created.
    rt.Step(1 / 60.f);
    // The new manager gets no token and starts no fetch, so the values checked below can only come
    // from the stored cache.
    manager = MakeManager();
    EXPECT_EQ(manager->GetLastUpdatedCoinsBalance(), 150);
    EXPECT_EQ(manager->GetLastUpdatedItemBoard().characters.size(), 3u);
}

// The answer has status 200 and well-formed JSON, so it is refused for its content and not as a
// failed request.
TEST_F(BackendManager, ABoardWithoutTheStartingCharactersIsNotTakenAndTheLastOneStays) {
    vg::ServerFault fault;
    fault.status = 200;
    fault.contentType = "application/json";
    fault.body = R"({"characters":[{"itemId":"hero_01"}],"tools":[{"itemId":"tool_x"}]})";
    server.AddFault("/api/user/v1/item-board", fault);
    bool done = false;
    // The completion callback runs for a refused board too; without that a caller would wait
    // forever.
    manager->FetchItemBoard({}, [&] { done = true; });
    ASSERT_TRUE(Pump([&] { return done; }));
    Settle();
    EXPECT_EQ(bus.Count("ItemBoard"), 0);
    // The last board here is the embedded one, which has no tools. Finding tool_x would mean the
    // refused answer had been partly applied.
    EXPECT_TRUE(manager->GetLastUpdatedItemBoard().tools.empty());
}

TEST_F(BackendManager, TheStartUpFetchRunsOncePerSignInAndSignOutForgetsTheAccountOnDisk) {
    manager->OnSessionTokenCreated(token);
    // The same token a second time must not fetch again; the request counts of 1 below show it.
    manager->OnSessionTokenCreated(token);
    ASSERT_TRUE(Pump([&] { return bus.Count("Coins") == 1 && bus.Count("MissionBoard") == 1 && bus.Count("ItemBoard") == 1; }));
    Settle();
    EXPECT_EQ(server.RequestsFor("/api/economy/v1/user/coins").size(), 1u);
    EXPECT_EQ(server.RequestsFor("/api/user/v1/lootBoxProfile").size(), 1u);
    EXPECT_EQ(server.RequestsFor("/api/user/v1/eventBoard").size(), 1u);

    bus.names.clear();
    manager->SignOut();
    Settle();
    // The whole sequence is compared, so changing the order in which SignOut clears and announces
    // the parts fails here.
    EXPECT_EQ(bus.names, (std::vector<std::string>{"ItemBoard", "Maps", "Tools", "Characters", "Blocks", "Coins"}));
    EXPECT_EQ(manager->GetLastUpdatedCoinsBalance(), 0);
    EXPECT_EQ(manager->Api()->Token(), "");
    // The next start (no save in between) finds the cleared profile, not the old account's.
    engine::Settings::UseFolder(folder.Path());
    // The empty fallback can supply no coins itself, so a profile left on disk would show up as
    // 150.
    EXPECT_EQ(vg::BrimbleCloudsLocal::Deserialize("{}").CurrentCoinsBalance, 0);
    EXPECT_TRUE(vg::BrimbleCloudsLocal::Deserialize("{}").ItemBoard.characters.empty());

    // The very token used before starts a second fetch, which shows that SignOut also resets the
    // once-per-sign-in guard.
    manager->OnSessionTokenCreated(token);
    ASSERT_TRUE(Pump([&] { return server.RequestsFor("/api/economy/v1/user/coins").size() == 2; }));
}

// Each round sends three calls with a bad token, holds the refresh until all three wait on it, and
// then lets it succeed, fail or time out. Every call must end through exactly one of its
// callbacks.
TEST_F(BackendManager, CallsRefusedTogetherShareOneRefreshAndARefreshWithoutATokenEndsThemAll) {
    enum class Answer { Token, None, Never };
    // Short enough for the round without an answer to end inside Pump's ten seconds.
    manager->_authenticateTimeoutSeconds = 2;
    for (const Answer how : {Answer::Token, Answer::None, Answer::Never}) {
        const bool refreshWorks = how == Answer::Token;
        SCOPED_TRACE(how == Answer::Token ? "refresh gives a token"
                     : how == Answer::None ? "refresh gives none"
                                           : "the account side never answers");
        authentications = 0;
        // The account side answers once all three calls wait for it.
        std::function<void(std::optional<std::string>)> answer;
        // Replaces the fixture's automatic answer and keeps the callback, so the test decides
        // when, and whether, the refresh is answered.
        manager->_authenticate = [&](std::function<void(std::optional<std::string>)> a) {
            ++authentications;
            answer = std::move(a);
        };
        manager->Api()->UpdateVelkoToken("expired");
        int successes = 0;
        std::vector<BrimbleCloudsStatus> errors;
        auto onError = [&](BrimbleCloudsStatus s) { errors.push_back(s); };
        manager->FetchRemoteCoinsBalance({}, [&] { ++successes; }, onError);
        manager->FetchRemoteInventory([&] { ++successes; }, onError);
        manager->FetchRemoteLootBoxes([&](const auto&) { ++successes; }, onError);
        // Answering earlier could let a late call be refused after the refresh had ended and start
        // one of its own, which would blur the count of authentications.
        ASSERT_TRUE(Pump([&] { return manager->RefreshWaiters() == 3; }));
        if (how != Answer::Never) answer(refreshWorks ? std::optional<std::string>(token) : std::nullopt);
        ASSERT_TRUE(Pump([&] { return successes + static_cast<int>(errors.size()) == 3; }));
        // An answer after the time-out (or a second one) changes nothing.
        answer(std::optional<std::string>(token));
        // Gives a wrongly repeated callback time to arrive; it would push the sum below past 3.
        Settle();
        EXPECT_EQ(authentications, 1);
        EXPECT_EQ(successes + errors.size(), 3u) << "exactly one callback each";
        if (refreshWorks) {
            EXPECT_EQ(successes, 3);
        } else {
            EXPECT_EQ(errors, std::vector<BrimbleCloudsStatus>(3, BrimbleCloudsStatus::Unauthorized));
        }
        manager->Api()->UpdateVelkoToken(token);
    }
}

TEST_F(BackendManager, APurchaseAppliesBalanceAndInventoryAnnouncesInOrderAndTakesTheLoadingWindowDown) {
    std::vector<std::string> offered;
    manager->_onOfferPurchased = [&](const vg::BrimbleCloudsOffer& offer) { offered.push_back(offer.id); };
    // Fills the cached inventory first, so that the Tools message after the purchase stands for
    // the bought item alone.
    manager->FetchRemoteInventory();
    ASSERT_TRUE(Pump([&] { return bus.Count("Tools") == 1; }));
    bus.names.clear();

    std::optional<vg::BrimbleItemPurchaseWithSoftCurrencyResult> bought;
    std::vector<BrimbleCloudsStatus> errors;
    manager->PurchaseSoftCurrencyOffer("tool_tnt", [&](const auto& r) { bought = r; }, [&](auto s) { errors.push_back(s); });
    // Checked before any frame has run: the window blocks within the purchase call itself.
    EXPECT_TRUE(loading->Blocking());
    // The same purchase again while it runs is refused at once and sends nothing.
    manager->PurchaseSoftCurrencyOffer("tool_tnt", {}, [&](auto s) { errors.push_back(s); });
    // Still no frame since the first purchase, so this single error is the immediate refusal of
    // the second.
    EXPECT_EQ(errors, std::vector<BrimbleCloudsStatus>{BrimbleCloudsStatus::Unknown});
    ASSERT_TRUE(Pump([&] { return bought.has_value(); }));
    // A separate wait, because the result may reach the caller while the window is still up.
    ASSERT_TRUE(Pump([&] { return !loading->Blocking(); }));
    Settle();
    EXPECT_EQ(server.RequestsFor("/api/economy/v1/user/purchase").size(), 1u);
    EXPECT_EQ(ServerCoins(), 30);
    EXPECT_EQ(bought->SuccessResult->FinalBalance, 30);
    // StoreNeedsUpdate comes last, so whoever redraws on it has already been told the new balance
    // and tools.
    EXPECT_EQ(bus.names, (std::vector<std::string>{"Coins", "Tools", "StoreNeedsUpdate"}));
    EXPECT_EQ(offered, std::vector<std::string>{"tool_tnt"});
    EXPECT_EQ(manager->GetLastUpdatedCoinsBalance(), 30);

    // Too few coins: the notice carries the balance and the price.
    bus.names.clear();
    errors.clear();
    manager->PurchaseSoftCurrencyOffer("tool_robot_hand", {}, [&](auto s) { errors.push_back(s); });
    ASSERT_TRUE(Pump([&] { return !errors.empty(); }));
    ASSERT_TRUE(Pump([&] { return !loading->Blocking(); }));
    Settle();
    EXPECT_EQ(errors, std::vector<BrimbleCloudsStatus>{BrimbleCloudsStatus::InsufficientBalanceError});
    ASSERT_TRUE(bus.insufficient);
    // The 30 coins left from the 150 after the first purchase, against a price of 600.
    EXPECT_EQ(*bus.insufficient, std::make_pair(30, 600));
    // A refused purchase announces neither coins, tools nor a store update.
    EXPECT_EQ(bus.names, std::vector<std::string>{"InsufficientBalance"});
}

TEST_F(BackendManager, ABoughtOfferWithoutItemsSkipsTheItemStepButStillRefreshesTheStore) {
    int offered = 0;
    manager->_onOfferPurchased = [&](const vg::BrimbleCloudsOffer&) { ++offered; };
    vg::ServerFault empty;
    empty.status = 200;
    empty.contentType = "application/json";
    // A success whose offer lists no items. The hook for bought offers is therefore skipped, while
    // the caller's callback and the store update still happen.
    empty.body = R"({"finalBalance":150,"offer":{"id":"odd","items":[]},"inventory":{"characters":[]},"error":"SUCCESS"})";
    server.AddFault("/api/economy/v1/user/purchase", empty);
    bool bought = false;
    manager->PurchaseSoftCurrencyOffer("odd", [&](const auto&) { bought = true; });
    ASSERT_TRUE(Pump([&] { return bought && !loading->Blocking(); }));
    Settle();
    EXPECT_EQ(offered, 0);
    EXPECT_EQ(bus.Count("StoreNeedsUpdate"), 1);
}

TEST_F(BackendManager, LootBoxesAndRedemptionsReportTheirOutcomes) {
    std::optional<vg::BrimbleCloudsOpenLootBoxResult> opened;
    manager->OpenLootBox("box-1-1", vg::LootBoxPrizeType::DEFAULT, [&](const auto& r) { opened = r; });
    ASSERT_TRUE(Pump([&] { return opened.has_value(); }));
    ASSERT_TRUE(Pump([&] { return server.RequestsFor("/api/user/v1/lootBoxProfile").size() == 1; })) << "the profile refreshes";
    std::vector<BrimbleCloudsStatus> boxErrors;
    // The same box again: the service refuses it, and the count of one LootBoxOpened below shows
    // that the failed try announced nothing.
    manager->OpenLootBox("box-1-1", vg::LootBoxPrizeType::DEFAULT, {}, [&](auto s) { boxErrors.push_back(s); });
    ASSERT_TRUE(Pump([&] { return !boxErrors.empty(); }));
    EXPECT_EQ(boxErrors[0], BrimbleCloudsStatus::Unknown) << "an opened box";
    Settle();
    EXPECT_EQ(bus.Count("LootBoxOpened"), 1);

    std::vector<std::pair<int, std::string>> missionErrors;
    bool redeemed = false;
    // Used three times: a first redemption, a repeated one, and one refused for its token.
    auto redeemWelcome = [&] {
        manager->GetMissionReward([&](const auto&) { redeemed = true; },
                                  [&](int s, const std::string& t) { missionErrors.emplace_back(s, t); }, "WELCOME", "FREE",
                                  "", "");
    };
    redeemWelcome();
    ASSERT_TRUE(Pump([&] { return redeemed; }));
    redeemWelcome();
    ASSERT_TRUE(Pump([&] { return !missionErrors.empty(); }));
    EXPECT_EQ(missionErrors[0].first, 3);
    EXPECT_EQ(missionErrors[0].second, "the mission was already redeemed") << "the backend's own message";

    // A redeem refused twice for its token: one refresh, then the status and its name.
    vg::ServerFault refused;
    refused.status = 401;
    // Keeps the refusal in force for the retry after the refresh as well; with a single refusal
    // the retry would go through.
    refused.times = -1;
    server.AddFault("/api/mission/v1.1/redeem", refused);
    missionErrors.clear();
    authentications = 0;
    redeemWelcome();
    ASSERT_TRUE(Pump([&] { return !missionErrors.empty(); }));
    // This refusal carries no message from the backend, so the text is the name of the status,
    // unlike the backend's sentence above.
    EXPECT_EQ(missionErrors[0], std::make_pair(2, std::string("Unauthorized")));
    // The fixture's refresh succeeded, yet the second refusal did not trigger another one, so a
    // token the service keeps rejecting cannot loop.
    EXPECT_EQ(authentications, 1);
}

}  // namespace
}  // namespace vgtest

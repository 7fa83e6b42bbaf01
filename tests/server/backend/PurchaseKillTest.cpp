// A purchase whose process dies between taking the coins and granting the items: the next open
// of the database finds both changed or neither.

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "server/backend/BackendStore.h"
#include "server/store/Database.h"
#include "tests/support/TempFolder.h"

namespace {

using vg::store::Connection;
using vg::store::Database;

struct Profile {
    int64_t coins = -1;
    int64_t tntOwned = -1;
};

Profile Read(const std::string& path) {
    Database db(path);
    return db.Transaction([](Connection& c) {
        Profile p;
        auto coins = c.Prepare("SELECT balance FROM wallets WHERE account_id = 7");
        if (coins.Step()) p.coins = coins.Int(0);
        auto owned = c.Prepare("SELECT COUNT(*) FROM inventory WHERE account_id = 7 AND item_id = 'tool_tnt'");
        owned.Step();
        p.tntOwned = owned.Int(0);
        return p;
    });
}

// Runs the purchase of "tool_tnt" in a child process; `killHalfWay` ends the child from inside
// the transaction, after the coin write and before the grant. Returns the child's wait status.
int PurchaseInChild(const std::string& path, bool killHalfWay) {
    const pid_t child = fork();
    if (child == 0) {
        Database db(path);
        if (killHalfWay) vg::BackendStore::PurchaseHook() = [] { raise(SIGKILL); };
        db.Transaction([](Connection& c) { vg::BackendStore::Purchase(c, 7, "tool_tnt"); });
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST(PurchaseKill, APurchaseKilledHalfWayLeavesCoinsAndInventoryAsTheyWereAndAWholeOneChangesBoth) {
    vgtest::TempFolder folder("backend-service");
    const std::string path = folder / "service.db";
    {
        Database db(path);
        db.Transaction([](Connection& c) {
            vg::BackendStore::Prepare(c, vg::BackendCatalogue(nlohmann::ordered_json::parse(R"({
                "startingCoins": 150,
                "offers": [ { "id": "tool_tnt", "priceInCoins": 120, "items": [ { "id": "tool_tnt", "type": "TOOL" } ] } ]
            })")));
            vg::BackendStore::EnsurePlayer(c, 7);
        });
    }
    const int killed = PurchaseInChild(path, true);
    ASSERT_TRUE(WIFSIGNALED(killed));
    ASSERT_EQ(WTERMSIG(killed), SIGKILL);
    Profile after = Read(path);
    EXPECT_EQ(after.coins, 150);
    EXPECT_EQ(after.tntOwned, 0);

    const int whole = PurchaseInChild(path, false);
    ASSERT_TRUE(WIFEXITED(whole));
    after = Read(path);
    EXPECT_EQ(after.coins, 30);
    EXPECT_EQ(after.tntOwned, 1);
}

}  // namespace

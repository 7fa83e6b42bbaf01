/*
 * Exercises the store against real SQLite databases: one in a temporary file, where rollback and
 * persistence can be checked across a reopen, and two in memory. Work goes through a callback
 * given to Transaction, which commits when the callback returns and rolls back when it throws,
 * passing the exception on to the caller.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "server/store/Database.h"
#include "server/store/UserTokens.h"
#include "tests/support/TempFolder.h"

namespace {

using vg::store::Connection;
using vg::store::Database;

// Reads in a transaction of its own, so it sees what earlier ones left behind. A missing row gives
// -1, which the table's CHECK keeps from being a real balance.
int64_t Coins(Database& db) {
    return db.Transaction([](Connection& c) {
        auto q = c.Prepare("SELECT coins FROM wallet WHERE id = 1");
        return q.Step() ? q.Int(0) : -1;
    });
}

TEST(Database, ATransactionThatThrowsLeavesNothingBehindAndCommittedWorkSurvivesAReopen) {
    vgtest::TempFolder folder("server");
    const std::string path = folder / "service.db";
    {
        // The inner scope closes this database before the file is opened again, so the last check
        // reads from disk.
        Database db(path);
        db.Transaction([](Connection& c) {
            c.Exec("CREATE TABLE wallet (id INTEGER PRIMARY KEY, coins INTEGER NOT NULL CHECK (coins >= 0))");
            c.Prepare("INSERT INTO wallet (id, coins) VALUES (1, ?)").Bind(1, 100).Run();
        });
        // A purchase that fails half-way: the first write is rolled back with the second.
        EXPECT_THROW(db.Transaction([](Connection& c) {
            c.Exec("UPDATE wallet SET coins = coins - 30 WHERE id = 1");
            throw std::runtime_error("the grant failed");
        }),
                     std::runtime_error);
        EXPECT_EQ(Coins(db), 100);
        // The store's own rule refuses a negative balance, and the whole transaction goes.
        EXPECT_THROW(db.Transaction([](Connection& c) { c.Exec("UPDATE wallet SET coins = coins - 500 WHERE id = 1"); }),
                     vg::store::DatabaseError);
        // 100 - 500 would be -400, so the CHECK fails and the balance stays at 100.
        EXPECT_EQ(Coins(db), 100);
        db.Transaction([](Connection& c) { c.Exec("UPDATE wallet SET coins = coins - 30 WHERE id = 1"); });
    }
    Database reopened(path);
    // Only the committed purchase counts: 100 - 30 = 70, where 40 would mean the failed one had
    // survived too.
    EXPECT_EQ(Coins(reopened), 70);
}

TEST(Database, BadSqlAndAnUnopenableFileAreReportedWithTheirCause) {
    Database db(":memory:");
    try {
        // Preparing is enough to fail, as SQLite resolves table names when it compiles a
        // statement.
        db.Transaction([](Connection& c) { c.Prepare("SELECT coins FROM nowhere"); });
        FAIL() << "no error";
    } catch (const vg::store::DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("no such table: nowhere"), std::string::npos) << e.what();
    }
    // SQLite can create a missing file but not its missing folder, so the constructor throws.
    EXPECT_THROW(Database("/nonexistent-folder/service.db"), vg::store::DatabaseError);
}

TEST(UserTokens, IssuedTokensNameTheirAccountUntilRevoked) {
    Database db(":memory:");
    db.Transaction([](Connection& c) {
        vg::store::UserTokens::CreateTable(c);
        const std::string a = vg::store::UserTokens::Issue(c, 7);
        // A second token for account 7 shows that Revoke ends one token, while RevokeAll ends the
        // account's remaining ones and spares account 9.
        const std::string b = vg::store::UserTokens::Issue(c, 7);
        const std::string other = vg::store::UserTokens::Issue(c, 9);
        EXPECT_EQ(a.size(), 64u);
        EXPECT_NE(a, b);
        EXPECT_EQ(vg::store::UserTokens::AccountOf(c, a), 7);
        EXPECT_EQ(vg::store::UserTokens::AccountOf(c, other), 9);
        EXPECT_FALSE(vg::store::UserTokens::AccountOf(c, "not-a-token"));
        vg::store::UserTokens::Revoke(c, a);
        EXPECT_FALSE(vg::store::UserTokens::AccountOf(c, a));
        EXPECT_EQ(vg::store::UserTokens::AccountOf(c, b), 7);
        vg::store::UserTokens::RevokeAll(c, 7);
        EXPECT_FALSE(vg::store::UserTokens::AccountOf(c, b));
        EXPECT_EQ(vg::store::UserTokens::AccountOf(c, other), 9);
    });
}

}  // namespace

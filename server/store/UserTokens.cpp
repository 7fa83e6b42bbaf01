/*
 * Stores each token as a row naming its account, with one SQL statement per operation on the
 * caller's connection, so changes commit or roll back with the caller's transaction. CreateTable
 * must have run before the other methods.
 */
#include "server/store/UserTokens.h"

#include <ctime>
#include <random>

namespace vg::store {

std::string RandomToken() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device source;
    std::string token;
    token.reserve(64);
    for (int i = 0; i < 8; ++i) {
        uint32_t word = source();
        // Eight words of eight digits make 64. The lowest four bits come first, so the word
        // 0x1234abcd is written as "dcba4321".
        for (int nibble = 0; nibble < 8; ++nibble, word >>= 4) token.push_back(kHex[word & 0xF]);
    }
    return token;
}

void UserTokens::CreateTable(Connection& db) {
    db.Exec(
        "CREATE TABLE IF NOT EXISTS user_tokens ("
        " token TEXT PRIMARY KEY,"
        " account_id INTEGER NOT NULL,"
        " issued_at INTEGER NOT NULL)");
}

std::string UserTokens::Issue(Connection& db, int64_t accountId) {
    std::string token = RandomToken();
    // Earlier tokens of the account stay valid. A repeated token would break the primary key and
    // throw instead of replacing a row.
    db.Prepare("INSERT INTO user_tokens (token, account_id, issued_at) VALUES (?, ?, ?)")
        .Bind(1, token)
        .Bind(2, accountId)
        .Bind(3, static_cast<int64_t>(std::time(nullptr)))
        .Run();
    return token;
}

std::optional<int64_t> UserTokens::AccountOf(Connection& db, const std::string& token) {
    auto query = db.Prepare("SELECT account_id FROM user_tokens WHERE token = ?");
    query.Bind(1, token);
    if (!query.Step()) return std::nullopt;
    return query.Int(0);
}

void UserTokens::Revoke(Connection& db, const std::string& token) {
    // Deleting an unknown token changes nothing and raises no error.
    db.Prepare("DELETE FROM user_tokens WHERE token = ?").Bind(1, token).Run();
}

void UserTokens::RevokeAll(Connection& db, int64_t accountId) {
    db.Prepare("DELETE FROM user_tokens WHERE account_id = ?").Bind(1, accountId).Run();
}

}  // namespace vg::store

#pragma once
// The user tokens the account side issues and the game backend accepts as bearer tokens. Both
// sides of the local service share this one table, keyed by the account's row id.

#include <cstdint>
#include <optional>
#include <string>

#include "server/store/Database.h"

namespace vg::store {

class UserTokens {
public:
    // Creates the table when missing.
    static void CreateTable(Connection& db);
    // A new random token for the account.
    static std::string Issue(Connection& db, int64_t accountId);
    // The account a token was issued to; empty for an unknown or revoked token.
    static std::optional<int64_t> AccountOf(Connection& db, const std::string& token);
    static void Revoke(Connection& db, const std::string& token);
    static void RevokeAll(Connection& db, int64_t accountId);
};

// A random token of 32 bytes as 64 lowercase hex digits, from the system's random source.
std::string RandomToken();

}  // namespace vg::store

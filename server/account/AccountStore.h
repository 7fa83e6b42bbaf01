#pragma once
// The account service's tables: accounts, their identities (anonymous tokens and e-mail
// addresses with salted password hashes), auth sessions, user sessions and password-reset
// requests. Tokens are kept only as SHA-256 digests; the user tokens themselves live in the
// shared table of store/UserTokens.h, which the game backend reads. Every operation runs inside
// the caller's transaction and raises AccountRefusal for an answer the client must see.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "server/store/Database.h"

namespace vg {

struct AccountRefusal : std::runtime_error {
    AccountRefusal(int statusCode, std::string status, const std::string& description)
        : std::runtime_error(description), statusCode(statusCode), status(std::move(status)) {}
    int statusCode;
    std::string status;
};

struct AuthSession {
    std::string sessionId;
    int64_t accountId = 0;
    std::string userId;
    std::string identity;
    std::string identityType;
    std::string authToken;  // only when just issued
};

struct UserSession {
    std::string userId;
    std::string sessionId;
    std::string authSessionId;
    std::string userToken;
};

class AccountStore {
public:
    static void CreateTables(store::Connection& db);

    // A new account with an anonymous identity; the identity's token.
    static std::string CreateAnonymous(store::Connection& db, const std::string& deviceInfo);
    // Registers an e-mail identity that no account holds yet. False when the address is taken.
    static bool RegisterEmail(store::Connection& db, const std::string& email, const std::string& password);
    static AuthSession SessionForAnonymousToken(store::Connection& db, const std::string& token);
    static AuthSession SessionForEmail(store::Connection& db, const std::string& email,
                                       const std::string& password);
    static UserSession OpenUserSession(store::Connection& db, const std::string& authToken,
                                       const std::string& deviceInfo);
    // The account a user token was issued to, refused with 401 when unknown.
    static int64_t AccountOfUserToken(store::Connection& db, const std::string& userToken);
    static AuthSession LinkEmail(store::Connection& db, int64_t accountId, const std::string& email,
                                 const std::string& password);
    static AuthSession Describe(store::Connection& db, const std::string& authToken);
    // Replaces a valid auth token with a new one of the same session.
    static std::string Reissue(store::Connection& db, const std::string& authToken);
    static void RecordPasswordReset(store::Connection& db, const std::string& email);

    static int64_t AccountCount(store::Connection& db);
    static bool IsEmailValid(const std::string& email);
    static std::string Digest(const std::string& text);
};

}  // namespace vg

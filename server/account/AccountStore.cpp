/*
 * Turns a credential into a session in two steps: an anonymous token, or an e-mail with its
 * password, yields an auth session, and that session's token then opens user sessions carrying a
 * token for the game backend. An identity is found by type and key and points to its account, or
 * to none while an e-mail is registered but unused. Plain tokens go back to the caller when
 * issued; later lookups hash the presented token and search for the digest. CreateTables has to
 * run before the methods that query.
 */
#include "server/account/AccountStore.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <ctime>

#include "server/store/UserTokens.h"

namespace vg {

namespace {

using store::Connection;

// The count is not stored with the identity, so a different number here would make password hashes
// already in the table stop matching.
constexpr int kPbkdf2Rounds = 10000;

int64_t Now() {
    return static_cast<int64_t>(std::time(nullptr));
}

// Writes two lowercase digits per byte, high half first: 0xA3 becomes "a3".
std::string Hex(const unsigned char* bytes, std::size_t size) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out.push_back(kHex[bytes[i] >> 4]);
        out.push_back(kHex[bytes[i] & 0xF]);
    }
    return out;
}

// Derives 32 bytes, returned as 64 hex characters. The salt goes in as the characters of its
// stored text, not decoded to bytes.
std::string PasswordHash(const std::string& password, const std::string& salt) {
    unsigned char out[32];
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                           kPbkdf2Rounds, EVP_sha256(), sizeof out, out))
        throw std::runtime_error("password hashing failed");
    return Hex(out, sizeof out);
}

// tolower is undefined for negative values, hence the unsigned char parameter. E-mail keys pass
// through here on both insert and lookup, so spellings that differ in case meet in one identity.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

AccountRefusal Unauthorized(const std::string& description) {
    return AccountRefusal(401, "UNAUTHORIZED", description);
}

std::string UserIdOf(Connection& db, int64_t accountId) {
    auto s = db.Prepare("SELECT user_id FROM accounts WHERE id = ?");
    s.Bind(1, accountId);
    if (!s.Step()) throw Unauthorized("The account no longer exists");
    return s.Text(0);
}

// The account gets two ids: the row number returned here, which other tables refer to, and a
// random user_id of at most 32 characters, which sessions carry.
int64_t NewAccount(Connection& db, const std::string& deviceInfo) {
    const std::string userId = store::RandomToken().substr(0, 32);
    db.Prepare("INSERT INTO accounts (user_id, device_info, created_at) VALUES (?, ?, ?)")
        .Bind(1, userId)
        .Bind(2, deviceInfo)
        .Bind(3, Now())
        .Run();
    return db.LastInsertId();
}

// The row gets just the token's digest, so the plain token exists in the returned value alone; a
// caller that drops it needs a new session.
AuthSession NewAuthSession(Connection& db, int64_t accountId, int64_t identityId, const std::string& identity,
                           const std::string& identityType) {
    AuthSession session;
    session.sessionId = store::RandomToken().substr(0, 32);
    session.accountId = accountId;
    session.userId = UserIdOf(db, accountId);
    session.identity = identity;
    session.identityType = identityType;
    session.authToken = store::RandomToken();
    db.Prepare(
          "INSERT INTO auth_sessions (id, account_id, identity_id, token_digest, revoked, created_at)"
          " VALUES (?, ?, ?, ?, 0, ?)")
        .Bind(1, session.sessionId)
        .Bind(2, accountId)
        .Bind(3, identityId)
        .Bind(4, AccountStore::Digest(session.authToken))
        .Bind(5, Now())
        .Run();
    return session;
}

struct Identity {
    int64_t id = 0;
    // Empty for an e-mail that was registered but has not yet signed in or been linked to an
    // account.
    std::optional<int64_t> accountId;
    std::string type, key, passwordHash, salt;
};

// The key must come in its stored form: the token's digest for ANONYMOUS, the lowercased address
// for EMAIL. UNIQUE (type, key) allows one match at most.
std::optional<Identity> FindIdentity(Connection& db, const std::string& type, const std::string& key) {
    auto s = db.Prepare(
        "SELECT id, account_id, type, key, password_hash, salt FROM identities WHERE type = ? AND key = ?");
    s.Bind(1, type).Bind(2, key);
    if (!s.Step()) return std::nullopt;
    Identity identity{s.Int(0), std::nullopt, s.Text(2), s.Text(3), s.Text(4), s.Text(5)};
    if (!s.IsNull(1)) identity.accountId = s.Int(1);
    return identity;
}

// Without a password both hash and salt are stored empty, which PasswordMatches treats as no
// match. A duplicate would break UNIQUE (type, key), so e-mail callers look the key up first.
int64_t InsertIdentity(Connection& db, std::optional<int64_t> accountId, const std::string& type,
                       const std::string& key, const std::string& password) {
    const std::string salt = password.empty() ? std::string() : store::RandomToken().substr(0, 32);
    auto s = db.Prepare(
        "INSERT INTO identities (account_id, type, key, password_hash, salt, created_at) VALUES (?, ?, ?, ?, "
        "?, ?)");
    if (accountId)
        s.Bind(1, *accountId);
    else
        s.BindNull(1);
    s.Bind(2, type).Bind(3, key).Bind(4, password.empty() ? std::string() : PasswordHash(password, salt));
    s.Bind(5, salt).Bind(6, Now());
    s.Run();
    return db.LastInsertId();
}

bool PasswordMatches(const Identity& identity, const std::string& password) {
    return !identity.salt.empty() && PasswordHash(password, identity.salt) == identity.passwordHash;
}

}  // namespace

// No salt is mixed in, so the same token gives the same 64 characters each time and can be found
// with an equality search.
std::string AccountStore::Digest(const std::string& text) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!EVP_Digest(text.data(), text.size(), out, &size, EVP_sha256(), nullptr))
        throw std::runtime_error("digest failed");
    return Hex(out, size);
}

// Checks the form alone: exactly one @ with text on both sides, no space, and a dot after the @.
// With the @ at index 3, a text of length 4 fails because 3 + 1 < 4 is false.
bool AccountStore::IsEmailValid(const std::string& email) {
    const auto at = email.find('@');
    return at != std::string::npos && at > 0 && at + 1 < email.size() &&
           email.find('@', at + 1) == std::string::npos && email.find(' ') == std::string::npos &&
           email.find('.', at) != std::string::npos;
}

// Referenced tables come before those that refer to them, and IF NOT EXISTS keeps the rows of a
// filled database. An identity's account_id may be NULL, an auth session's may not.
void AccountStore::CreateTables(Connection& db) {
    db.Exec(
        "CREATE TABLE IF NOT EXISTS accounts ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL UNIQUE, device_info TEXT,"
        " created_at INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS identities ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER REFERENCES accounts(id),"
        " type TEXT NOT NULL, key TEXT NOT NULL, password_hash TEXT NOT NULL, salt TEXT NOT NULL,"
        " created_at INTEGER NOT NULL, UNIQUE (type, key));"
        "CREATE TABLE IF NOT EXISTS auth_sessions ("
        " id TEXT PRIMARY KEY, account_id INTEGER NOT NULL REFERENCES accounts(id),"
        " identity_id INTEGER NOT NULL REFERENCES identities(id), token_digest TEXT NOT NULL UNIQUE,"
        " revoked INTEGER NOT NULL, created_at INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS user_sessions ("
        " id TEXT PRIMARY KEY, auth_session_id TEXT NOT NULL REFERENCES auth_sessions(id),"
        " account_id INTEGER NOT NULL, device_info TEXT, created_at INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS password_resets ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT, email TEXT NOT NULL, known INTEGER NOT NULL,"
        " requested_at INTEGER NOT NULL)");
    store::UserTokens::CreateTable(db);
}

// The token's digest becomes the key that SessionForAnonymousToken searches for. The caller must
// hand the token on, as this identity cannot be used without it.
std::string AccountStore::CreateAnonymous(Connection& db, const std::string& deviceInfo) {
    const int64_t account = NewAccount(db, deviceInfo);
    const std::string token = store::RandomToken();
    InsertIdentity(db, account, "ANONYMOUS", Digest(token), "");
    return token;
}

// The identity starts with no account. SessionForEmail creates one at the first sign-in, or
// LinkEmail attaches the identity to an existing account.
bool AccountStore::RegisterEmail(Connection& db, const std::string& email, const std::string& password) {
    if (FindIdentity(db, "EMAIL", Lower(email))) return false;
    InsertIdentity(db, std::nullopt, "EMAIL", Lower(email), password);
    return true;
}

// The user id is passed as the session's identity, because the stored key is a digest. An unknown
// token and an identity without an account give the same refusal.
AuthSession AccountStore::SessionForAnonymousToken(Connection& db, const std::string& token) {
    auto identity = FindIdentity(db, "ANONYMOUS", Digest(token));
    if (!identity || !identity->accountId) throw Unauthorized("The identity token is not valid");
    return NewAuthSession(db, *identity->accountId, identity->id, UserIdOf(db, *identity->accountId),
                          "ANONYMOUS");
}

AuthSession AccountStore::SessionForEmail(Connection& db, const std::string& email,
                                          const std::string& password) {
    auto identity = FindIdentity(db, "EMAIL", Lower(email));
    if (!identity) throw Unauthorized("No account is registered with this email");
    if (!PasswordMatches(*identity, password)) throw Unauthorized("The password is wrong");
    if (!identity->accountId) {
        // Signed up without a device session to link to: the first sign-in makes its account.
        identity->accountId = NewAccount(db, "");
        // Stored at once so that the next sign-in finds this account instead of creating a second
        // one.
        db.Prepare("UPDATE identities SET account_id = ? WHERE id = ?")
            .Bind(1, *identity->accountId)
            .Bind(2, identity->id)
            .Run();
    }
    return NewAuthSession(db, *identity->accountId, identity->id, identity->key, "EMAIL");
}

// Each call adds a user session under the same auth session and leaves the auth token as it was. A
// revoked session is refused like an unknown token.
UserSession AccountStore::OpenUserSession(Connection& db, const std::string& authToken,
                                          const std::string& deviceInfo) {
    auto s = db.Prepare("SELECT id, account_id FROM auth_sessions WHERE token_digest = ? AND revoked = 0");
    s.Bind(1, Digest(authToken));
    if (authToken.empty() || !s.Step()) throw Unauthorized("The auth token is not valid");
    UserSession session;
    session.authSessionId = s.Text(0);
    const int64_t account = s.Int(1);
    session.userId = UserIdOf(db, account);
    session.sessionId = store::RandomToken().substr(0, 32);
    session.userToken = store::UserTokens::Issue(db, account);
    db.Prepare(
          "INSERT INTO user_sessions (id, auth_session_id, account_id, device_info, created_at) VALUES (?, "
          "?, ?, ?, ?)")
        .Bind(1, session.sessionId)
        .Bind(2, session.authSessionId)
        .Bind(3, account)
        .Bind(4, deviceInfo)
        .Bind(5, Now())
        .Run();
    return session;
}

int64_t AccountStore::AccountOfUserToken(Connection& db, const std::string& userToken) {
    auto account = userToken.empty() ? std::nullopt : store::UserTokens::AccountOf(db, userToken);
    if (!account) throw Unauthorized("The user token is not valid");
    return *account;
}

// An unknown address becomes a new identity of this account. One registered without an account is
// taken over if the password fits, and one that has an account is refused.
AuthSession AccountStore::LinkEmail(Connection& db, int64_t accountId, const std::string& email,
                                    const std::string& password) {
    if (!IsEmailValid(email)) throw AccountRefusal(422, "INVALID_EMAIL", "The email address is not valid");
    {
        // The table itself allows several e-mails per account, so this query is what keeps it to
        // one. The braces end the statement before the writes that follow.
        auto s = db.Prepare("SELECT key FROM identities WHERE account_id = ? AND type = 'EMAIL'");
        s.Bind(1, accountId);
        if (s.Step())
            throw AccountRefusal(422, "ACCOUNT_HAS_EMAIL", "This account already has an email address");
    }
    auto identity = FindIdentity(db, "EMAIL", Lower(email));
    int64_t identityId = 0;
    if (identity) {
        if (identity->accountId)
            throw AccountRefusal(422, "EMAIL_ALREADY_REGISTERED", "This email is already registered");
        // The matching password ties the link to the earlier sign-up; without this test an account
        // could take an address someone else registered.
        if (!PasswordMatches(*identity, password))
            throw AccountRefusal(422, "WRONG_PASSWORD", "The password does not match the one signed up with");
        db.Prepare("UPDATE identities SET account_id = ? WHERE id = ?")
            .Bind(1, accountId)
            .Bind(2, identity->id)
            .Run();
        identityId = identity->id;
    } else {
        identityId = InsertIdentity(db, accountId, "EMAIL", Lower(email), password);
    }
    return NewAuthSession(db, accountId, identityId, Lower(email), "EMAIL");
}

// authToken stays empty in the result, since the table holds just its digest. An unknown or
// revoked token gives 404 here, not 401.
AuthSession AccountStore::Describe(Connection& db, const std::string& authToken) {
    auto s = db.Prepare(
        "SELECT a.id, a.account_id, i.type, i.key FROM auth_sessions a JOIN identities i ON i.id = "
        "a.identity_id"
        " WHERE a.token_digest = ? AND a.revoked = 0");
    s.Bind(1, Digest(authToken));
    if (!s.Step()) throw AccountRefusal(404, "NOT_FOUND", "No such auth session");
    AuthSession session;
    session.sessionId = s.Text(0);
    session.accountId = s.Int(1);
    session.userId = UserIdOf(db, session.accountId);
    session.identityType = s.Text(2);
    // An anonymous identity's key is its token's digest: the user id stands in for it.
    session.identity = session.identityType == "ANONYMOUS" ? session.userId : s.Text(3);
    return session;
}

// Overwriting the digest makes the old token stop working at once, while the session id, and the
// user sessions that refer to it, stay the same.
std::string AccountStore::Reissue(Connection& db, const std::string& authToken) {
    auto s = db.Prepare("SELECT id FROM auth_sessions WHERE token_digest = ? AND revoked = 0");
    s.Bind(1, Digest(authToken));
    if (authToken.empty() || !s.Step()) throw Unauthorized("The auth token is not valid");
    const std::string id = s.Text(0);
    const std::string token = store::RandomToken();
    db.Prepare("UPDATE auth_sessions SET token_digest = ? WHERE id = ?")
        .Bind(1, Digest(token))
        .Bind(2, id)
        .Run();
    return token;
}

// Unknown addresses are recorded too, with known set to 0, and the caller is not told which case
// it was.
void AccountStore::RecordPasswordReset(Connection& db, const std::string& email) {
    const bool known = FindIdentity(db, "EMAIL", Lower(email)).has_value();
    db.Prepare("INSERT INTO password_resets (email, known, requested_at) VALUES (?, ?, ?)")
        .Bind(1, Lower(email))
        .Bind(2, known ? 1 : 0)
        .Bind(3, Now())
        .Run();
}

int64_t AccountStore::AccountCount(Connection& db) {
    auto s = db.Prepare("SELECT COUNT(*) FROM accounts");
    // COUNT(*) yields one row even for an empty table, so the result of Step needs no test.
    s.Step();
    return s.Int(0);
}

}  // namespace vg

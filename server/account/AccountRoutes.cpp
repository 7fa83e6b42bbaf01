#include "server/account/AccountRoutes.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "server/account/AccountStore.h"
#include "server/account/RequestSignatureCheck.h"

namespace vg {

namespace {

// Members in the order written, as the error record lists them.
using json = nlohmann::ordered_json;

ServerResponse Json(int status, const json& body) {
    ServerResponse response;
    response.status = status;
    response.contentType = "application/json";
    response.body = body.dump();
    return response;
}

ServerResponse Error(int statusCode, const std::string& status, const std::string& description) {
    return Json(statusCode, {{"statusCode", statusCode}, {"status", status}, {"description", description}});
}

std::string Text(const json& body, const char* key) {
    auto it = body.find(key);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

json Member(const json& body, const char* key) {
    auto it = body.find(key);
    return it != body.end() && it->is_object() ? *it : json::object();
}

std::string BearerToken(const ServerRequest& request) {
    const std::string header = request.Header("Authorization");
    const std::string prefix = "Bearer ";
    return header.rfind(prefix, 0) == 0 ? header.substr(prefix.size()) : std::string();
}

json SessionReply(const AuthSession& session) {
    return {{"userId", session.userId},
            {"sessionId", session.sessionId},
            {"identity", session.identity},
            {"identityType", session.identityType},
            {"authToken", session.authToken}};
}

// What every route does before its own work: the application key, the signature over the raw
// bytes as they arrived, then the body as JSON.
class Guarded {
public:
    using Work = std::function<ServerResponse(store::Connection&, const ServerRequest&, const json&)>;

    Guarded(store::Database& database, const AccountServiceKeys& keys, bool needsBody, Work work)
        : _database(database), _keys(keys), _needsBody(needsBody), _work(std::move(work)) {}

    ServerResponse operator()(const ServerRequest& request) const {
        const std::string key = request.Header(AccountRoutes::ApplicationKeyHeader);
        if (key.empty() || key != _keys.applicationKey)
            return Error(401, "UNAUTHORIZED", "The application key is not known");
        if (!RequestSignatureCheck::Matches(request.Header(AccountRoutes::SignatureHeader),
                                            _keys.applicationSecret, request.method, request.rawPath,
                                            request.query, request.body))
            return Error(401, "UNAUTHORIZED", "The request signature does not match");
        json body = json::object();
        if (_needsBody) {
            body = json::parse(request.body, nullptr, false);
            if (!body.is_object()) return Error(400, "BAD_REQUEST", "The request body is not a JSON object");
        }
        try {
            return _database.Transaction([&](store::Connection& db) { return _work(db, request, body); });
        } catch (const AccountRefusal& refusal) {
            return Error(refusal.statusCode, refusal.status, refusal.what());
        } catch (const std::exception& e) {
            return Error(500, "INTERNAL_ERROR", fmt::format("The service failed: {}", e.what()));
        }
    }

private:
    store::Database& _database;
    const AccountServiceKeys& _keys;
    bool _needsBody;
    Work _work;
};

std::string DeviceInfoText(const json& body) {
    return Member(body, "deviceInfo").dump();
}

}  // namespace

void AccountRoutes::Mount(LocalServer& server, store::Database& database, AccountServiceKeys keys) {
    database.Transaction([](store::Connection& db) { AccountStore::CreateTables(db); });
    // The routes share one copy of the keys, kept as long as the routes.
    auto shared = std::make_shared<AccountServiceKeys>(std::move(keys));
    auto post = [&](const std::string& path, Guarded::Work work) {
        server.Route("POST", path,
                     [shared, g = Guarded(database, *shared, true, std::move(work))](
                         const ServerRequest& request) { return g(request); });
    };

    post("/v1/identity/anonymous/sign-up", [](store::Connection& db, const ServerRequest&, const json& body) {
        return Json(200, {{"token", AccountStore::CreateAnonymous(db, DeviceInfoText(body))}});
    });

    post("/v1/identity/email/sign-up", [](store::Connection& db, const ServerRequest&, const json& body) {
        const std::string email = Text(body, "email");
        const std::string password = Text(body, "password");
        if (!AccountStore::IsEmailValid(email))
            return Error(422, "INVALID_EMAIL", "The email address is not valid");
        if (password.size() < 6)
            return Error(422, "INVALID_PASSWORD", "The password must have at least 6 characters");
        if (!AccountStore::RegisterEmail(db, email, password))
            return Json(200, {{"success", false},
                              {"status", "EMAIL_ALREADY_REGISTERED"},
                              {"description", "This email is already registered"}});
        return Json(200,
                    {{"success", true}, {"status", "OK"}, {"description", "A confirmation email was sent"}});
    });

    post("/v1/identity/email/sign-in", [](store::Connection& db, const ServerRequest&, const json& body) {
        try {
            const AuthSession session =
                AccountStore::SessionForEmail(db, Text(body, "email"), Text(body, "password"));
            return Json(
                200,
                {{"success", true}, {"token", session.authToken}, {"status", "OK"}, {"description", ""}});
        } catch (const AccountRefusal& refusal) {
            return Json(200, {{"success", false},
                              {"token", ""},
                              {"status", refusal.status},
                              {"description", refusal.what()}});
        }
    });

    post("/v1/identity/email/reset-password",
         [](store::Connection& db, const ServerRequest&, const json& body) {
             const std::string email = Text(body, "email");
             if (!AccountStore::IsEmailValid(email))
                 return Json(200, {{"error", "The email address is not valid"}});
             // The same answer for known and unknown addresses: nobody learns who has an account.
             AccountStore::RecordPasswordReset(db, email);
             return Json(200, {{"error", ""}});
         });

    post("/v1/users/credentials/link", [](store::Connection& db, const ServerRequest& request,
                                          const json& body) {
        const int64_t account = AccountStore::AccountOfUserToken(db, BearerToken(request));
        const json credentials = Member(body, "credentials");
        if (Text(credentials, "type") != "EMAIL")
            return Error(422, "UNKNOWN_CREDENTIAL_TYPE", "Only email credentials can be linked");
        const std::string password = Text(credentials, "password");
        if (password.size() < 6)
            return Error(422, "INVALID_PASSWORD", "The password must have at least 6 characters");
        return Json(200,
                    SessionReply(AccountStore::LinkEmail(db, account, Text(credentials, "email"), password)));
    });

    post("/v1/auth/sessions/tzorb/token", [](store::Connection& db, const ServerRequest&, const json& body) {
        return Json(200, {{"authToken", AccountStore::Reissue(db, Text(body, "authToken"))}});
    });

    post("/v1/auth/sessions", [](store::Connection& db, const ServerRequest&, const json& body) {
        const json credentials = Member(body, "credentials");
        const std::string type = Text(credentials, "type");
        if (type == "TOKEN")
            return Json(200,
                        SessionReply(AccountStore::SessionForAnonymousToken(db, Text(credentials, "token"))));
        if (type == "EMAIL")
            return Json(200, SessionReply(AccountStore::SessionForEmail(db, Text(credentials, "email"),
                                                                        Text(credentials, "password"))));
        return Error(422, "UNKNOWN_CREDENTIAL_TYPE", "The credential type is not known");
    });

    post("/v1/users/sessions", [](store::Connection& db, const ServerRequest&, const json& body) {
        const UserSession session =
            AccountStore::OpenUserSession(db, Text(body, "authToken"), DeviceInfoText(body));
        return Json(200, {{"userId", session.userId},
                          {"sessionId", session.sessionId},
                          {"authSessionId", session.authSessionId},
                          {"userToken", session.userToken}});
    });

    server.Route("GET", "/v1/auth/sessions/([^/]+)",
                 [shared, g = Guarded(database, *shared, false,
                                      [](store::Connection& db, const ServerRequest& request, const json&) {
                                          const AuthSession s =
                                              AccountStore::Describe(db, request.matches[1]);
                                          return Json(200, {{"userId", s.userId},
                                                            {"identityType", s.identityType},
                                                            {"identityKey", s.identity}});
                                      })](const ServerRequest& request) { return g(request); });
}

}  // namespace vg

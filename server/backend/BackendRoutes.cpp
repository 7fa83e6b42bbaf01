/*
 * Registers the backend's HTTP routes and turns requests into store calls and JSON answers. A
 * request passes through the get or post wrapper into Authorized, which resolves the bearer token
 * to an account and runs the handler inside a transaction; the handler picks its arguments out of
 * the path, query or body and calls BackendStore. Mount creates the tables before it adds a route,
 * so a handler finds them in place.
 */
#include "server/backend/BackendRoutes.h"

#include <optional>

#include "server/backend/BackendStore.h"
#include "server/backend/MissionsRoutes.h"
#include "server/store/UserTokens.h"

namespace vg {

namespace {

using Json = BackendStore::Json;
using store::Connection;
using store::Database;

ServerResponse JsonResponse(int status, const Json& body) {
    ServerResponse response;
    response.status = status;
    response.contentType = "application/json; charset=utf-8";
    response.body = body.dump();
    return response;
}

// The scheme must match "Bearer " exactly, case and space included. A header shorter than that
// compares unequal, and an empty token counts as none, so no lookup is made for it.
std::optional<std::string> BearerToken(const ServerRequest& request) {
    const std::string header = request.Header("Authorization");
    static const std::string kScheme = "Bearer ";
    if (header.compare(0, kScheme.size(), kScheme) != 0) return std::nullopt;
    std::string token = header.substr(kScheme.size());
    if (token.empty()) return std::nullopt;
    return token;
}

// Runs `work(connection, account)` in one transaction for the request's account; 401 when the
// bearer token is missing or was not issued, 400 when the body is not a JSON object.
template <class Work>
ServerResponse Authorized(Database& database, const ServerRequest& request, bool wantsBody, Work work) {
    const auto token = BearerToken(request);
    Json body = Json::object();
    if (wantsBody) {
        body = Json::parse(request.body, nullptr, false);
        // A bad body becomes JSON null instead of an early answer, so the token is judged first: a
        // request with both faults gets 401, not 400.
        if (body.is_discarded() || !body.is_object()) body = Json();
    }
    return database.Transaction([&](Connection& db) {
        const auto account = token ? store::UserTokens::AccountOf(db, *token) : std::nullopt;
        if (!account) return JsonResponse(401, {{"message", "Unauthorized"}});
        if (wantsBody && !body.is_object()) return JsonResponse(400, {{"message", "the body is not a JSON object"}});
        return work(db, *account, body);
    });
}

ServerResponse FromReply(const BackendReply& reply) {
    return JsonResponse(reply.status, reply.body);
}

}  // namespace

void BackendRoutes::Mount(LocalServer& server, Database& database, const BackendCatalogue& catalogue,
                          const std::string& prefix) {
    database.Transaction([&](Connection& db) {
        store::UserTokens::CreateTable(db);
        BackendStore::Prepare(db, catalogue);
    });
    // Handlers run after Mount has returned, so they copy this pointer and the work function. The
    // prefix is read by reference only while the routes are being added.
    Database* db = &database;
    auto get = [&server, db, &prefix](const std::string& path, auto work) {
        server.Route("GET", prefix + path, [db, work](const ServerRequest& request) {
            return Authorized(*db, request, false,
                              [&](Connection& c, int64_t account, const Json&) { return work(c, account, request); });
        });
    };
    // Unlike get, this demands a JSON object as the body, so the handlers below can call find on
    // it directly.
    auto post = [&server, db, &prefix](const std::string& path, auto work) {
        server.Route("POST", prefix + path, [db, work](const ServerRequest& request) {
            return Authorized(*db, request, true, [&](Connection& c, int64_t account, const Json& body) {
                return work(c, account, request, body);
            });
        });
    };

    get("/economy/v1/user/coins", [](Connection& c, int64_t a, const ServerRequest&) {
        return JsonResponse(200, BackendStore::CoinsBalance(c, a));
    });
    get("/user/v1/inventory", [](Connection& c, int64_t a, const ServerRequest&) {
        return JsonResponse(200, BackendStore::Inventory(c, a));
    });
    get("/user/v1/item-board", [](Connection& c, int64_t a, const ServerRequest&) {
        return JsonResponse(200, BackendStore::ItemBoard(c, a));
    });
    get("/user/v1/lootBoxProfile", [](Connection& c, int64_t a, const ServerRequest&) {
        return JsonResponse(200, BackendStore::LootBoxProfile(c, a));
    });
    get("/lootBox/v1/box/([^/]+)", [](Connection& c, int64_t a, const ServerRequest& r) {
        return FromReply(BackendStore::LootBoxInfo(c, a, r.matches[1]));
    });
    // An absent or non-string option is replaced by a fallback text here; OpenLootBox accepts
    // nothing but DEFAULT and FALLBACK.
    post("/lootBox/v1/box/([^/]+)/open", [](Connection& c, int64_t a, const ServerRequest& r, const Json& body) {
        const auto option = body.find("prizeOption");
        return FromReply(BackendStore::OpenLootBox(c, a, r.matches[1],
                                                   option != body.end() && option->is_string() ? option->get<std::string>() : ""));
    });
    get("/economy/v1/store/offers(?:/(asc|desc))?", [](Connection& c, int64_t, const ServerRequest& r) {
        // The order part of the path is optional; Offers sorts by catalogue position when it gets
        // neither asc nor desc.
        return JsonResponse(200, BackendStore::Offers(c, r.matches.size() > 1 ? r.matches[1] : ""));
    });
    post("/economy/v1/user/purchase", [](Connection& c, int64_t a, const ServerRequest&, const Json& body) {
        const auto offer = body.find("offerId");
        return FromReply(BackendStore::Purchase(c, a, offer != body.end() && offer->is_string() ? offer->get<std::string>() : ""));
    });
    // Passing the two wrappers on puts the routes added through them behind the same token check
    // and transaction.
    MissionsRoutes::Mount(get, post, FromReply);
    get("/user/v1/eventBoard", [](Connection& c, int64_t a, const ServerRequest&) {
        return JsonResponse(200, BackendStore::EventsBoard(c, a));
    });
    // Registered before the event type route so that "redeem" is never read as a type.
    post("/game/event/v1/redeem", [](Connection& c, int64_t a, const ServerRequest&, const Json& body) {
        return FromReply(BackendStore::RedeemStarHunt(c, a, body));
    });
    get("/game/event/v1/STAR_HUNT", [](Connection& c, int64_t, const ServerRequest& r) {
        // The account is not used for this answer, but the token is still required.
        return FromReply(BackendStore::StarHuntInfo(c, r.Param("date")));
    });
}

}  // namespace vg

/*
 * Runs the backend routes on a loopback port for each test and turns HTTP answers into Reply
 * values that tests compare field by field. SetUp opens a database in a temporary folder, mounts
 * the routes on it, starts the server, issues account 1's token and then points the client at the
 * server's port. Get and Post add "/api/" and a bearer token, and hand the result to Read. Tests
 * may also write to the same database directly.
 */
#pragma once
// The local game backend on a loopback port with its own database, the catalogue the game ships
// and one player who holds an issued token.

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>

#include "server/LocalServer.h"
#include "server/backend/BackendRoutes.h"
#include "server/backend/BackendStore.h"
#include "server/store/Database.h"
#include "server/store/UserTokens.h"
#include "tests/support/TempFolder.h"

namespace vgtest {

using Json = nlohmann::ordered_json;

struct Reply {
    int status = 0;
    std::string contentType;
    Json body;
};

class BackendServiceFixture : public ::testing::Test {
public:
    void SetUp() override {
        database = std::make_unique<vg::store::Database>(folder / "service.db");
        vg::BackendRoutes::Mount(server, *database, vg::BackendCatalogue::Load(VG_BACKEND_CATALOGUE));
        ASSERT_TRUE(server.Start());
        token = IssueToken(1);
        client = std::make_unique<httplib::Client>("127.0.0.1", server.Port());
    }
    void TearDown() override { server.Stop(); }

    std::string IssueToken(int64_t account) {
        return database->Transaction([&](vg::store::Connection& c) { return vg::store::UserTokens::Issue(c, account); });
    }

    // Never throws on a bad answer: no response gives status 0 and a null body, and text that is
    // not JSON gives a discarded body.
    Reply Read(const httplib::Result& result) {
        Reply reply;
        if (!result) return reply;
        reply.status = result->status;
        reply.contentType = result->get_header_value("Content-Type");
        reply.body = Json::parse(result->body, nullptr, false);
        return reply;
    }
    Reply Get(const std::string& path, const std::string& bearer) {
        return Read(client->Get(("/api/" + path).c_str(), {{"Authorization", "Bearer " + bearer}}));
    }
    Reply Get(const std::string& path) { return Get(path, token); }
    Reply Post(const std::string& path, const Json& body, const std::string& bearer) {
        return Read(client->Post(("/api/" + path).c_str(), {{"Authorization", "Bearer " + bearer}}, body.dump(),
                                 "application/json; charset=utf-8"));
    }
    Reply Post(const std::string& path, const Json& body) { return Post(path, body, token); }

    // Declared first so that it is destroyed last, after the database inside it has closed.
    TempFolder folder{"backend-service"};
    std::unique_ptr<vg::store::Database> database;
    vg::LocalServer server;
    std::unique_ptr<httplib::Client> client;
    std::string token;
};

}  // namespace vgtest

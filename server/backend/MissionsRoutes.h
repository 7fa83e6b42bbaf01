#pragma once
// The mission routes of the local game backend, mounted by BackendRoutes with its own route
// makers (`get(path, work)`, `post(path, work)`, each run for an authorised account inside one
// transaction).

#include "server/backend/MissionsStore.h"

namespace vg {

struct MissionsRoutes {
    template <class Get, class Post, class Respond>
    static void Mount(Get& get, Post& post, Respond respond) {
        get("/user/v1/missionBoard", [respond](store::Connection& c, int64_t a, const auto&) {
            return respond(BackendReply{200, MissionsStore::MissionBoard(c, a)});
        });
        post("/mission/v1\\.1/redeem", [respond](store::Connection& c, int64_t a, const auto&, const auto& body) {
            return respond(MissionsStore::RedeemMission(c, a, body));
        });
        get("/catalog/v1/mission/([^/]+)", [respond](store::Connection& c, int64_t, const auto& r) {
            return respond(MissionsStore::MissionConfiguration(c, r.matches[1]));
        });
    }
};

}  // namespace vg

#pragma once
// The game backend's routes on the local service, under "/api": coins, inventory, item board,
// offers and purchases, loot boxes, missions and their configurations, the events board and the
// star hunt. Every route wants "Authorization: Bearer <user token>" with a token the account
// side issued (UserTokens) and answers 401 without one; refusals are 422 with their code text.

#include <string>

#include "server/LocalServer.h"
#include "server/backend/BackendCatalogue.h"
#include "server/store/Database.h"

namespace vg {

class BackendRoutes {
public:
    // Prepares the tables (seeding the catalogue) and adds the routes. `database` must outlive
    // the server's run.
    static void Mount(LocalServer& server, store::Database& database, const BackendCatalogue& catalogue,
                      const std::string& prefix = "/api");
};

}  // namespace vg

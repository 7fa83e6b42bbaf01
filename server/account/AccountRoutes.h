#pragma once
// The account service's routes: anonymous and e-mail identities, auth sessions (the device's
// long-lived credential), user sessions (the token the game backend accepts), credential links,
// password-reset requests and the one-time reissue of an older install's token. Every request
// must carry the application key and a signature over its method, path, query and raw body;
// failures answer the error record {statusCode, status, description}.

#include <string>

#include "server/LocalServer.h"
#include "server/store/Database.h"

namespace vg {

struct AccountServiceKeys {
    std::string applicationKey;
    // The signature's key; never sent, never logged.
    std::string applicationSecret;
};

class AccountRoutes {
public:
    static constexpr const char* ApplicationKeyHeader = "x-vlko-application-key";
    static constexpr const char* SignatureHeader = "x-vlko-signature";

    // Creates the tables when missing and adds the routes; `database` and the keys must outlive
    // the server's requests.
    static void Mount(LocalServer& server, store::Database& database, AccountServiceKeys keys);
};

}  // namespace vg

#pragma once
// The account session as start-up sees it. Until the account subsystem arrives, authentication
// goes to a replaceable handler.

#include <functional>

namespace vg {

class AccountManager {
public:
    // Renews the session from the stored token; `callback` (may be empty) runs when done. Until
    // the account subsystem arrives it goes to a replaceable handler.
    static void Authenticate(std::function<void()> callback) {
        if (AuthenticateHandler())
            AuthenticateHandler()(std::move(callback));
        else if (callback)
            callback();
    }
    static std::function<void(std::function<void()>)>& AuthenticateHandler() {
        static std::function<void(std::function<void()>)> handler;
        return handler;
    }
};

}  // namespace vg

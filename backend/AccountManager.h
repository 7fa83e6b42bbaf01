#pragma once
// The account session as the shell sees it. The account subsystem replaces the login-state
// source; until then nobody is signed in by e-mail.

#include <functional>

namespace vg {

class AccountManager {
public:
    static bool IsEmailLoggedIn() { return EmailLoginSource() ? EmailLoginSource()() : false; }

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

    static std::function<bool()>& EmailLoginSource() {
        static std::function<bool()> source;
        return source;
    }
};

}  // namespace vg

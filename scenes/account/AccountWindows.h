#pragma once
// The templates of the account windows: login ("Login"), sign-up ("Signup") and password
// recovery ("PasswordRecover"), opened through navigation with their window intents.

namespace engine {
class Runtime;
}

namespace vg {

struct AccountWindows {
    static constexpr const char* LoginTemplate = "Login";
    static constexpr const char* SignupTemplate = "Signup";
    static constexpr const char* RecoverTemplate = "PasswordRecover";

    static void Register(engine::Runtime& runtime);
};

}  // namespace vg

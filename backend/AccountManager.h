#pragma once
// The game's view of the account service: runs the account flows on the client, keeps the
// current session's user id and user token in memory (never stored), remembers whether the
// player is signed in with an e-mail account, and announces every new session token with
// SessionTokenCreatedMessage. A scene singleton; it reaches the client through VelkoApi::Instance
// with the account settings at every use.
//
// Each flow runs as a frame-stepped routine of the manager (so a window that closes does not cut
// it short) and ends by calling exactly one of its callbacks; failures arrive as the service's
// description text, or a readable text of our own when the service gave none.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"

namespace vg {

class VelkoApi;

class AccountManager : public SceneSingleton<AccountManager> {
public:
    static constexpr std::string_view kTypeName = "TZCore.Velko.Account.AccountManager";
    static constexpr const char* LogTag = "[AccountManager]";
    static constexpr const char* LoginTypeKey = "LoginTypeKey";
    static constexpr const char* UserEmailKey = "UserEmailKey";
    static constexpr const char* UnknownFailureText = "Something went wrong. Please try again.";

    enum class LoginType { Anonymous = 0, Email = 1 };

    using ResultCallback = std::function<void(const std::string& userToken)>;
    using SuccessCallback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& description)>;

    // Configured: how long the service gets to settle between the steps of sign-up and sign-in.
    float signUpSettleSeconds = 1.0f;
    float signInSettleSeconds = 3.0f;
    // Installed by the builders: redeems the sign-up mission once an e-mail was linked.
    std::function<void()> redeemSignUpMission;

    const std::string& UserId() const { return _userId; }
    const std::string& UserToken() const { return _userToken; }
    static std::string UserEmail();
    static void SetUserEmail(const std::string& email);
    static bool IsEmailLoggedIn();
    static LoginType GetLoginType();
    static void SaveLoginType(LoginType type);

    // Forgets the stored auth token and the session in memory.
    void SignOut();

    // The device's session. `onResult` gets the new user token, or "" when the flow failed (so a
    // caller waiting for a refreshed token never waits for ever). A call while one runs joins it:
    // one refresh at a time, every caller told its outcome.
    engine::RoutineHandle Authenticate(ResultCallback onResult);
    bool IsAuthenticating() const { return _authenticating; }
    engine::RoutineHandle SignUp(SuccessCallback onSuccess, ErrorCallback onError, std::string email,
                                 std::string password);
    engine::RoutineHandle SignIn(SuccessCallback onSuccess, ErrorCallback onError, std::string email,
                                 std::string password);
    engine::RoutineHandle AddNewCredentialToAnon(SuccessCallback onSuccess, ErrorCallback onError,
                                                 std::string email, std::string password);
    engine::RoutineHandle SendRecoverEmail(SuccessCallback onSent, ErrorCallback onError, std::string email);

    void OnCreate() override;

private:
    static VelkoApi& Api();
    engine::Routine AuthenticateRoutine();
    engine::Routine SignUpRoutine(SuccessCallback onSuccess, ErrorCallback onError, std::string email,
                                  std::string password);
    engine::Routine SignInRoutine(SuccessCallback onSuccess, ErrorCallback onError, std::string email,
                                  std::string password);
    engine::Routine LinkRoutine(SuccessCallback onSuccess, ErrorCallback onError, std::string email,
                                std::string password);
    engine::Routine RecoverRoutine(SuccessCallback onSent, ErrorCallback onError, std::string email);
    static std::string Describe(const std::exception_ptr& error);
    // Tells `onError` of `error`, if any; whether there was one.
    static bool ReportFailure(const std::exception_ptr& error, const ErrorCallback& onError);

    std::string _userId;
    std::string _userToken;
    bool _authenticating = false;
    std::vector<ResultCallback> _authWaiters;
    engine::RoutineHandle _authRoutine;
};

}  // namespace vg

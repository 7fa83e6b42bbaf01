/*
 * Runs the account flows as routines against the service client and keeps the resulting session in
 * `_userId` and `_userToken`, with the login type and e-mail in the stored settings. The public
 * calls hand their arguments to a routine, which awaits the client inside a try block, holds any
 * exception in an `exception_ptr` and acts on it after the block. Sign-up registers and then
 * continues into sign-in or linking, depending on whether a session token is in memory.
 * Authentication is shared between callers: later calls join the running routine through
 * `_authenticating` and `_authWaiters`.
 */
#include "backend/AccountManager.h"

#include <exception>

#include "backend/VelkoApi.h"
#include "backend/account/AccountServiceSettings.h"
#include "engine/storage/Settings.h"
#include "services/events/LibraryEvents.h"
#include "vocabulary/Logger.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/AccountMessages.h"

namespace vg {

namespace {

// Waits real time (the game may run slowed down); nothing when `seconds` is 0.
engine::Routine Settle(float seconds) {
    if (seconds > 0) co_await engine::WaitForSecondsRealtime(seconds);
}

}  // namespace

VelkoApi& AccountManager::Api() {
    const AccountServiceSettings settings = AccountServiceSettings::FromStoredSettings();
    return VelkoApi::Instance(settings.baseUrl, settings.applicationKey, settings.applicationSecret);
}

void AccountManager::OnCreate() {
    SceneSingleton::OnCreate();
}

bool AccountManager::ReportFailure(const std::exception_ptr& error, const ErrorCallback& onError) {
    if (!error) return false;
    // The text is built before `onError` is looked at because `Describe` also writes the log,
    // which is wanted even when the caller gave no callback.
    const std::string text = Describe(error);
    if (onError) onError(text);
    return true;
}

// Needs a non-null `error`, since rethrowing a null one is undefined; both callers test it first.
// Rethrowing is how the stored exception gets its type back, so that the handlers can tell a
// service refusal from other failures.
std::string AccountManager::Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const VelkoClientException& e) {
        Logger::Log(LogTag, e.Description());
        return e.Description().empty() ? std::string(UnknownFailureText) : e.Description();
    } catch (const std::exception& e) {
        // Not the service's refusal (our own fault, or the platform's): the player still hears of it.
        Logger::Log(LogTag, std::string("Account flow failed: ") + e.what());
        // The technical reason goes to the log only; the player gets the general text.
        return UnknownFailureText;
    } catch (...) {
        return UnknownFailureText;
    }
}

std::string AccountManager::UserEmail() {
    return engine::Settings::GetString(UserEmailKey);
}

void AccountManager::SetUserEmail(const std::string& email) {
    engine::Settings::SetString(UserEmailKey, email);
    engine::Settings::Save();
}

AccountManager::LoginType AccountManager::GetLoginType() {
    // Any stored number other than 1 reads as anonymous, as does a missing one.
    return engine::Settings::GetInt(LoginTypeKey, 0) == 1 ? LoginType::Email : LoginType::Anonymous;
}

void AccountManager::SaveLoginType(LoginType type) {
    // Sets the value without calling `Settings::Save`; in the sign-in and link flows the
    // `SetUserEmail` that follows does the saving.
    engine::Settings::SetInt(LoginTypeKey, static_cast<int>(type));
}

bool AccountManager::IsEmailLoggedIn() {
    // Both conditions count: the stored type alone can outlast the auth token.
    return Api().HasAuthToken() && GetLoginType() == LoginType::Email;
}

// The stored e-mail address is left in the settings; only the login type, the client's sign-in and
// the session in memory are reset.
void AccountManager::SignOut() {
    SaveLoginType(LoginType::Anonymous);
    Api().SignOut();
    // The old account's session must not go on serving the next one.
    _userId.clear();
    _userToken.clear();
}

engine::RoutineHandle AccountManager::Authenticate(ResultCallback onResult) {
    // Queued before the running check, so a caller that joins a running authentication is told its
    // outcome too.
    if (onResult) _authWaiters.push_back(std::move(onResult));
    if (_authenticating) return _authRoutine;
    _authenticating = true;
    _authRoutine = StartRoutine(AuthenticateRoutine(), "Authenticate");
    return _authRoutine;
}

engine::Routine AccountManager::AuthenticateRoutine() {
    // Brings the stored type in line with the token: a stored e-mail type without an auth token is
    // put back to anonymous.
    SaveLoginType(IsEmailLoggedIn() ? LoginType::Email : LoginType::Anonymous);
    // Read before the wait, because another flow may change the stored type while the request is
    // under way.
    const LoginType initialLoginType = GetLoginType();
    std::string token;
    std::exception_ptr error;
    try {
        // Calls are kept out of co_await expressions: GCC 12 mishandles temporaries there.
        auto task = Api().Authenticate();
        VelkoCreateUserSessionResponse response = co_await task;
        _userId = response.userId;
        _userToken = response.userToken;
        token = _userToken;
    } catch (...) {
        error = std::current_exception();
    }
    // Called for its log line; the waiters learn of the failure from the empty `token`. The
    // members `_userId` and `_userToken` keep their earlier values when the request itself fails.
    if (error) Describe(error);
    // Cleared before the waiters run, so one that calls `Authenticate` again starts a new run
    // instead of joining this finished one.
    _authenticating = false;
    std::vector<ResultCallback> waiters;
    // The list is emptied by the swap before any callback runs. A waiter that asks again is then
    // added to the fresh member list, and the loop below does not iterate over a vector that is
    // growing.
    waiters.swap(_authWaiters);
    for (auto& waiter : waiters) waiter(token);
    if (error) co_return;
    MessageBroadcaster::Instance().BroadcastMessage(SessionTokenCreatedMessage(_userToken));
    if (initialLoginType == LoginType::Anonymous)
        AccountCreatedEvent(_userId, true, AccountFailure::Reason::None).Send();
}

engine::RoutineHandle AccountManager::SignUp(SuccessCallback onSuccess, ErrorCallback onError,
                                             std::string email, std::string password) {
    return StartRoutine(
        SignUpRoutine(std::move(onSuccess), std::move(onError), std::move(email), std::move(password)),
        "SignUp");
}

engine::RoutineHandle AccountManager::SignIn(SuccessCallback onSuccess, ErrorCallback onError,
                                             std::string email, std::string password) {
    return StartRoutine(SignInRoutine(std::move(onSuccess), std::move(onError), std::move(email),
                                      std::move(password)),
                        "SignIn");
}

engine::RoutineHandle AccountManager::AddNewCredentialToAnon(SuccessCallback onSuccess, ErrorCallback onError,
                                                             std::string email, std::string password) {
    return StartRoutine(
        LinkRoutine(std::move(onSuccess), std::move(onError), std::move(email), std::move(password)),
        "AddNewCredentialToAnon");
}

engine::RoutineHandle AccountManager::SendRecoverEmail(SuccessCallback onSent, ErrorCallback onError,
                                                       std::string email) {
    return StartRoutine(RecoverRoutine(std::move(onSent), std::move(onError), std::move(email)),
                        "SendRecoverEmail");
}

// The routines take their strings and callbacks by value because they outlive the call that
// started them; references could dangle after the first suspension.
engine::Routine AccountManager::SignUpRoutine(SuccessCallback onSuccess, ErrorCallback onError,
                                              std::string email, std::string password) {
    std::exception_ptr error;
    VelkoEmailSignUpResponse reply;
    try {
        auto task = Api().EmailSignUp(email, password);
        reply = co_await task;
    } catch (...) {
        error = std::current_exception();
    }
    // Callbacks run outside the try block, so an exception thrown by one is not mistaken for a
    // service failure.
    if (ReportFailure(error, onError)) co_return;
    // The service may answer 200 and still say no: then nothing was registered to link.
    if (!reply.success) {
        Logger::Log(LogTag, reply.description);
        if (onError) onError(reply.description.empty() ? std::string(UnknownFailureText) : reply.description);
        co_return;
    }
    engine::Routine settle = Settle(signUpSettleSeconds);
    co_await settle;
    // Once the e-mail belongs to an account the gift is asked for, before the caller hears of
    // the success: its reward pop-up then waits on that redemption.
    SuccessCallback linked = [this, onSuccess] {
        if (redeemSignUpMission) redeemSignUpMission();
        if (onSuccess) onSuccess();
    };
    // Without a session token in memory the new credentials are used to sign in; with one, they
    // are linked to the account already in use. Either routine reports its own failure through
    // `onError`, so nothing is reported again after the wait, and the gift is asked for only
    // through `linked`, on success.
    engine::Routine next = _userToken.empty() ? SignInRoutine(linked, onError, email, password)
                                              : LinkRoutine(linked, onError, email, password);
    co_await next;
}

// Works in two requests with a pause between: the credentials give an auth token, and that token
// opens a user session. If either request fails, the stored token, the ids in memory and the login
// type stay as they were.
engine::Routine AccountManager::SignInRoutine(SuccessCallback onSuccess, ErrorCallback onError,
                                              std::string email, std::string password) {
    std::exception_ptr error;
    try {
        auto authTask = Api().CreateEmailAuthSessionAsync(email, password);
        const std::string authToken = co_await authTask;
        engine::Routine settle = Settle(signInSettleSeconds);
        co_await settle;
        auto sessionTask = Api().CreateUserSessionAsync(authToken);
        VelkoCreateUserSessionResponse response = co_await sessionTask;
        // Only a token that opened a session replaces the device's account.
        Api().StoreAuthToken(authToken);
        _userId = response.userId;
        _userToken = response.userToken;
    } catch (...) {
        error = std::current_exception();
    }
    if (ReportFailure(error, onError)) co_return;
    // Reached only when both requests succeeded, so `_userToken` is the new session's token here.
    MessageBroadcaster::Instance().BroadcastMessage(SessionTokenCreatedMessage(_userToken));
    SaveLoginType(LoginType::Email);
    SetUserEmail(email);
    SignInEvent(CredentialType::Type::Email, true, AccountFailure::Reason::None).Send();
    if (onSuccess) onSuccess();
}

// Attaches an e-mail credential to the current account. The session opened here serves the linking
// call alone: its token is not copied to `_userToken`, and no new-token message is sent.
engine::Routine AccountManager::LinkRoutine(SuccessCallback onSuccess, ErrorCallback onError,
                                            std::string email, std::string password) {
    std::exception_ptr error;
    try {
        auto sessionTask = Api().CreateUserSessionAsync("");
        VelkoCreateUserSessionResponse session = co_await sessionTask;
        auto linkTask = Api().AddNewEmailCredential(email, password, session.userToken);
        co_await linkTask;
    } catch (...) {
        error = std::current_exception();
    }
    if (ReportFailure(error, onError)) co_return;
    // The type and e-mail change only after the service accepted the link, so a failed attempt
    // leaves the player's stored state untouched.
    SaveLoginType(LoginType::Email);
    SetUserEmail(email);
    LinkCredentialsEvent(CredentialType::Type::Email, true, AccountFailure::Reason::None).Send();
    if (onSuccess) onSuccess();
}

engine::Routine AccountManager::RecoverRoutine(SuccessCallback onSent, ErrorCallback onError,
                                               std::string email) {
    std::exception_ptr error;
    VelkoResetEmailResponse reply;
    try {
        auto task = Api().ResetPassword(email);
        reply = co_await task;
    } catch (...) {
        error = std::current_exception();
    }
    if (ReportFailure(error, onError)) co_return;
    // A request can complete and still carry a refusal in `error`; that text goes to the caller
    // unchanged, and `onSent` is not called.
    if (!reply.error.empty()) {
        if (onError) onError(reply.error);
        co_return;
    }
    if (onSent) onSent();
}

}  // namespace vg

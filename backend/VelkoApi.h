#pragma once
// The game's one account-service client: runs each account operation through VelkoClient and
// keeps the device's long-lived auth token in secure storage ("VLKO_ACCOUNT_AUTH_TOKEN"; empty
// means the device has no account). The user (session) token is never stored here.
//
// A stored token the service refuses (401) is not thrown away on the first refusal, which may
// be the service's glitch: it is kept and tried again at the next start. Only when starts on
// RejectedStartsBeforeReset different sessions in a row were all refused is it dropped, and the
// next authentication makes a new anonymous account. Any accepted use clears the count.
//
// Main thread only, but for Instance. No token or secret is ever written to a log.

#include <memory>
#include <mutex>
#include <string>

#include "backend/account/VelkoClient.h"
#include "engine/core/Task.h"
#include "services/device/SecureStorage.h"
#include "services/device/VelkoDeviceInfo.h"

namespace vg {

class VelkoApi : public std::enable_shared_from_this<VelkoApi> {
public:
    static constexpr const char* Tag = "[VelkoApi] ";
    static constexpr const char* AuthTokenKey = "VLKO_ACCOUNT_AUTH_TOKEN";
    static constexpr const char* VelkoAuthTokenMigratedKey = "VelkoAuthTokenMigratedKey";
    // Refusals of the stored token: how many sessions in a row, and the last one's number.
    static constexpr const char* RejectedStartsKey = "VelkoAuthTokenRejectedStarts";
    static constexpr const char* RejectedSessionKey = "VelkoAuthTokenRejectedSession";
    static constexpr int RejectedStartsBeforeReset = 3;

    // The single instance: the first call makes it from the arguments; later calls (also one
    // that loses a race with the first) return that instance and ignore theirs.
    static VelkoApi& Instance(const std::string& baseUrl, const std::string& applicationKey,
                              const std::string& applicationSecret);
    // Drops the instance, so the next Instance call makes a new one (a new data folder or service
    // address in tests). Operations in flight keep the old one alive until they end.
    static void ReleaseInstance();

    VelkoApi(std::unique_ptr<VelkoClient> client, std::unique_ptr<IVelkoDeviceInfoExtractor> deviceInfo,
             std::unique_ptr<ISecureStorage> storage);

    VelkoClient& Client() { return *_client; }

    bool HasAuthToken();
    // Removes the stored auth token.
    void SignOut();

    // The device's user session: from the stored auth token, or from a new anonymous account
    // when there is none.
    engine::Task<VelkoCreateUserSessionResponse> Authenticate();
    // An auth session from an anonymous identity token; stores and returns the auth token.
    engine::Task<std::string> CreateAuthSessionAsync(std::string token);
    // An auth session for an e-mail account; returns the auth token WITHOUT storing it: sign-in
    // keeps it only once a user session from it succeeded (StoreAuthToken).
    engine::Task<std::string> CreateEmailAuthSessionAsync(std::string email, std::string password);
    // Empty `authToken`: the stored one (reissued first when it is an older install's).
    engine::Task<VelkoCreateUserSessionResponse> CreateUserSessionAsync(std::string authToken);
    engine::Task<VelkoEmailSignUpResponse> EmailSignUp(std::string email, std::string password);
    engine::Task<VelkoResetEmailResponse> ResetPassword(std::string email);
    engine::Task<VelkoAddNewEmailCredentialResponse> AddNewEmailCredential(std::string email,
                                                                           std::string password,
                                                                           std::string sessionToken);
    engine::Task<VelkoGetAuthSessionResponse> GetAuthSession(std::string authToken);
    engine::Task<std::string> GetAndRefreshAuthTokenIfNeeded();

    bool IsAuthTokenMigrated() const;
    void MarkAuthTokenMigrated();
    void StoreAuthToken(const std::string& authToken);
    void ResetAuthToken();
    void ResetAccount() { ResetAuthToken(); }

    VelkoDeviceInfo DeviceInfo();
    std::string GetVelkoLocale();

private:
    std::string StoredAuthToken();
    // A 401 for the stored token: counted once per session; dropped after the limit.
    void NoteStoredTokenRefused();
    void NoteStoredTokenAccepted();

    std::unique_ptr<VelkoClient> _client;
    std::unique_ptr<IVelkoDeviceInfoExtractor> _deviceInfoExtractor;
    std::unique_ptr<ISecureStorage> _storage;

    static std::mutex _instanceMutex;
    static std::shared_ptr<VelkoApi> _instance;
};

}  // namespace vg

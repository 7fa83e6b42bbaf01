#include "backend/VelkoApi.h"

#include "engine/storage/Settings.h"
#include "services/UserStatistics.h"
#include "vocabulary/Logger.h"

namespace vg {

namespace {

// A 2xx reply without the one thing it is for is a failure, never a success without a value.
const std::string& Required(const std::string& value, const char* what) {
    if (value.empty())
        throw VelkoClientException("EMPTY_REPLY", std::string("The account service gave no ") + what + ".",
                                   200);
    return value;
}

}  // namespace

std::mutex VelkoApi::_instanceMutex;
std::shared_ptr<VelkoApi> VelkoApi::_instance;

VelkoApi& VelkoApi::Instance(const std::string& baseUrl, const std::string& applicationKey,
                             const std::string& applicationSecret) {
    std::lock_guard lock(_instanceMutex);
    if (!_instance)
        _instance = std::make_shared<VelkoApi>(
            std::make_unique<VelkoClient>(baseUrl, applicationKey, applicationSecret),
            VelkoDeviceInfoExtractorFactory::CreateVelkoDeviceInfoExtractor(),
            SecureStorageFactory::CreateSecureStorage());
    return *_instance;
}

void VelkoApi::ReleaseInstance() {
    std::lock_guard lock(_instanceMutex);
    _instance.reset();
}

VelkoApi::VelkoApi(std::unique_ptr<VelkoClient> client, std::unique_ptr<IVelkoDeviceInfoExtractor> deviceInfo,
                   std::unique_ptr<ISecureStorage> storage)
    : _client(std::move(client)), _deviceInfoExtractor(std::move(deviceInfo)), _storage(std::move(storage)) {}

std::string VelkoApi::StoredAuthToken() {
    return _storage->Get(AuthTokenKey);
}

bool VelkoApi::HasAuthToken() {
    return !StoredAuthToken().empty();
}

void VelkoApi::SignOut() {
    _storage->Remove(AuthTokenKey);
    _storage->Sync();
}

VelkoDeviceInfo VelkoApi::DeviceInfo() {
    return _deviceInfoExtractor->Extract();
}

std::string VelkoApi::GetVelkoLocale() {
    return DeviceInfo().language;
}

bool VelkoApi::IsAuthTokenMigrated() const {
    return engine::Settings::GetInt(VelkoAuthTokenMigratedKey, 0) == 1;
}

void VelkoApi::MarkAuthTokenMigrated() {
    engine::Settings::SetInt(VelkoAuthTokenMigratedKey, 1);
    engine::Settings::Save();
}

void VelkoApi::StoreAuthToken(const std::string& authToken) {
    _storage->Set(AuthTokenKey, authToken);
    _storage->Sync();
    NoteStoredTokenAccepted();
    MarkAuthTokenMigrated();
}

void VelkoApi::ResetAuthToken() {
    _storage->Set(AuthTokenKey, "");
    _storage->Sync();
}

void VelkoApi::NoteStoredTokenRefused() {
    const int session = UserStatistics::NumberOfDeviceSessions();
    if (engine::Settings::HasKey(RejectedSessionKey) &&
        engine::Settings::GetInt(RejectedSessionKey) == session)
        return;  // this start already counted
    const int starts = engine::Settings::GetInt(RejectedStartsKey, 0) + 1;
    if (starts >= RejectedStartsBeforeReset) {
        Logger::Log(Tag, "The stored account was refused at several starts in a row; it is dropped");
        ResetAuthToken();
        engine::Settings::DeleteKey(RejectedStartsKey);
        engine::Settings::DeleteKey(RejectedSessionKey);
    } else {
        Logger::Log(Tag, "The stored account was refused; it is kept and tried again at the next start");
        engine::Settings::SetInt(RejectedStartsKey, starts);
        engine::Settings::SetInt(RejectedSessionKey, session);
    }
    engine::Settings::Save();
}

void VelkoApi::NoteStoredTokenAccepted() {
    if (!engine::Settings::HasKey(RejectedStartsKey)) return;
    engine::Settings::DeleteKey(RejectedStartsKey);
    engine::Settings::DeleteKey(RejectedSessionKey);
    engine::Settings::Save();
}

engine::Task<std::string> VelkoApi::GetAndRefreshAuthTokenIfNeeded() {
    // Kept alive while suspended, also when the instance is released meanwhile.
    const auto self = shared_from_this();
    const std::string stored = StoredAuthToken();
    if (stored.empty() || IsAuthTokenMigrated()) co_return stored;
    bool refused = false;
    try {
        // Calls are kept out of co_await expressions: GCC 12 mishandles temporaries there.
        auto task = _client->ReissueAuthSessionTokenAsync(VelkoReissueAuthSessionTokenRequest{stored});
        VelkoReissueAuthSessionTokenResponse reply = co_await task;
        if (!reply.authToken.empty()) {
            StoreAuthToken(reply.authToken);
            co_return reply.authToken;
        }
    } catch (const VelkoClientUnauthorizedException&) {
        refused = true;
    } catch (const VelkoClientException&) {
        // Tried again next time.
    }
    if (refused) NoteStoredTokenRefused();
    co_return StoredAuthToken();
}

engine::Task<VelkoCreateUserSessionResponse> VelkoApi::Authenticate() {
    // Kept alive while suspended, also when the instance is released meanwhile.
    const auto self = shared_from_this();
    _storage->Sync();
    auto tokenTask = GetAndRefreshAuthTokenIfNeeded();
    const std::string token = co_await tokenTask;
    if (!token.empty()) {
        auto sessionTask = CreateUserSessionAsync(token);
        co_return co_await sessionTask;
    }
    // A new device, or an account that was reset.
    auto signUpTask = _client->AnonymousSignUpAsync(VelkoAnonymousSignUpRequest{DeviceInfo()});
    VelkoAnonymousSignUpResponse signUp = co_await signUpTask;
    auto authTask = CreateAuthSessionAsync(Required(signUp.token, "identity token"));
    const std::string authToken = co_await authTask;
    auto sessionTask = CreateUserSessionAsync(authToken);
    co_return co_await sessionTask;
}

engine::Task<std::string> VelkoApi::CreateAuthSessionAsync(std::string token) {
    // Kept alive while suspended, also when the instance is released meanwhile.
    const auto self = shared_from_this();
    VelkoCreateAuthSessionRequest request;
    request.credentials.token = std::move(token);
    request.deviceInfo = DeviceInfo();
    auto task = _client->CreateAuthSessionAsync(std::move(request));
    VelkoCreateAuthSessionResponse reply = co_await task;
    StoreAuthToken(Required(reply.authToken, "auth token"));
    co_return reply.authToken;
}

engine::Task<std::string> VelkoApi::CreateEmailAuthSessionAsync(std::string email, std::string password) {
    // Kept alive while suspended, also when the instance is released meanwhile.
    const auto self = shared_from_this();
    VelkoCreateAuthWithEmailSessionRequest request;
    request.credentials.email = std::move(email);
    request.credentials.password = std::move(password);
    request.deviceInfo = DeviceInfo();
    auto task = _client->CreateAuthWithEmailSessionAsync(std::move(request));
    VelkoCreateAuthSessionResponse reply = co_await task;
    co_return Required(reply.authToken, "auth token");
}

engine::Task<VelkoCreateUserSessionResponse> VelkoApi::CreateUserSessionAsync(std::string authToken) {
    // Kept alive while suspended, also when the instance is released meanwhile.
    const auto self = shared_from_this();
    VelkoDeviceInfo info = DeviceInfo();
    if (authToken.empty()) {
        auto tokenTask = GetAndRefreshAuthTokenIfNeeded();
        authToken = co_await tokenTask;
    }
    const bool isStored = !authToken.empty() && authToken == StoredAuthToken();
    std::exception_ptr refusal;
    try {
        auto task = _client->CreateUserSessionAsync(VelkoCreateUserSessionRequest{authToken, info});
        VelkoCreateUserSessionResponse reply = co_await task;
        Required(reply.userToken, "session token");
        if (isStored) NoteStoredTokenAccepted();
        Logger::SensitiveLog(Tag, "User ID: " + reply.userId);
        co_return reply;
    } catch (const VelkoClientUnauthorizedException&) {
        if (!isStored) throw;
        refusal = std::current_exception();
    }
    // Outside the handler: the policy may write settings and log.
    NoteStoredTokenRefused();
    std::rethrow_exception(refusal);
}

engine::Task<VelkoEmailSignUpResponse> VelkoApi::EmailSignUp(std::string email, std::string password) {
    return _client->EmailSignUpAsync(
        VelkoEmailSignUpRequest{DeviceInfo(), std::move(email), std::move(password)});
}

engine::Task<VelkoResetEmailResponse> VelkoApi::ResetPassword(std::string email) {
    // The reset form carries no device description.
    return _client->ResetEmailAsync(VelkoResetEmailRequest{VelkoDeviceInfo{}, std::move(email)});
}

engine::Task<VelkoAddNewEmailCredentialResponse> VelkoApi::AddNewEmailCredential(std::string email,
                                                                                 std::string password,
                                                                                 std::string sessionToken) {
    VelkoAddNewEmailCredentialRequest request;
    request.credentials.email = std::move(email);
    request.credentials.password = std::move(password);
    return _client->AddNewEmailCredentialAsync(std::move(request), std::move(sessionToken));
}

engine::Task<VelkoGetAuthSessionResponse> VelkoApi::GetAuthSession(std::string authToken) {
    return _client->GetUserSessionAsync(std::move(authToken));
}

}  // namespace vg

#pragma once
// The account service's transport: every operation is one signed request with a JSON body,
// sent asynchronously, whose answer becomes a reply record or a VelkoClientException.
//
// Rules every request keeps: a time-out (no answer in time is status 0, read as 408); a 2xx
// answer without a readable JSON body is a failure; a request that reached no server puts
// BrimbleCloudsConnectionError on the bus and fails with a readable description.

#include <string>
#include <string_view>

#include "backend/account/VelkoClientException.h"
#include "backend/account/VelkoModels.h"
#include "engine/core/Task.h"
#include "engine/crypto/Hmac.h"
#include "engine/net/HttpClient.h"

namespace vg {

class VelkoClient {
public:
    enum class RequestType { POST = 0, GET = 1 };
    static constexpr const char* SignatureHeader = "x-vlko-signature";
    static constexpr const char* ApplicationKeyHeader = "x-vlko-application-key";
    static constexpr int DefaultTimeoutMs = 15000;
    // Shown when no answer came.
    static constexpr const char* ConnectionFailedText =
        "The account service could not be reached. Check the connection and try again.";

    VelkoClient(std::string baseUrl, std::string applicationKey, std::string applicationSecret,
                int timeoutMs = DefaultTimeoutMs);

    engine::Task<VelkoAnonymousSignUpResponse> AnonymousSignUpAsync(VelkoAnonymousSignUpRequest request);
    engine::Task<VelkoEmailSignUpResponse> EmailSignUpAsync(VelkoEmailSignUpRequest request);
    engine::Task<VelkoEmailSignInResponse> EmailSignInAsync(VelkoEmailSignInRequest request);
    engine::Task<VelkoResetEmailResponse> ResetEmailAsync(VelkoResetEmailRequest request);
    engine::Task<VelkoAddNewEmailCredentialResponse> AddNewEmailCredentialAsync(
        VelkoAddNewEmailCredentialRequest request, std::string sessionToken);
    engine::Task<VelkoCreateAuthSessionResponse> CreateAuthWithEmailSessionAsync(
        VelkoCreateAuthWithEmailSessionRequest request);
    engine::Task<VelkoCreateAuthSessionResponse> CreateAuthSessionAsync(
        VelkoCreateAuthSessionRequest request);
    engine::Task<VelkoCreateUserSessionResponse> CreateUserSessionAsync(
        VelkoCreateUserSessionRequest request);
    engine::Task<VelkoGetAuthSessionResponse> GetUserSessionAsync(std::string authSession);
    engine::Task<VelkoReissueAuthSessionTokenResponse> ReissueAuthSessionTokenAsync(
        VelkoReissueAuthSessionTokenRequest request);

    // The one request pipeline: the body text of a 2xx answer, parsed as JSON.
    engine::Task<VelkoJson> DoRequest(std::string path, std::string query, std::string body,
                                      RequestType requestType, std::string sessionToken);

    // The signature header's value: five chained HMAC-SHA256 steps, the first keyed by the
    // application secret, each later one by the digest before it, over the method, the path, the
    // query, the body bytes and the header's own name; the last digest in Base64.
    std::string GenerateRequestSignature(std::string_view method, std::string_view path,
                                         std::string_view query, std::string_view bodyBytes) const;
    static engine::crypto::Digest256 HmacSha256(std::string_view key, std::string_view valueToDigest);

    const std::string& BaseUrl() const { return _baseUrl; }
    int TimeoutMs() const { return _timeoutMs; }

private:
    template <class Response>
    engine::Task<Response> Call(std::string path, VelkoJson body, std::string sessionToken = {});

    std::string _baseUrl;
    std::string _applicationKey;
    std::string _applicationSecret;
    int _timeoutMs;
};

}  // namespace vg
